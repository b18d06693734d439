#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "UI/Screens/NavigationItem.h"
#include "UI/SystemScreens/ActivityViewController.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Routing/VDVIPRouteHandler.h"
#include "VDVIP/Screen/Description/VDVIPFullDescriptionViewController.h"
#include "VDVIP/Screen/VDVIPOptionScreens.h"
#include "VIPTestSupport.h"

using testserver::Answer;
using viptest::VIPServerTest;

namespace {

std::vector<std::string> classNames(const VDVIPCards& cards) {
  std::vector<std::string> names;
  for (const auto& card : cards) names.push_back(card->className());
  return names;
}

class VIPScreenTest : public VIPServerTest {
 protected:
  void routePage(int delayMs = 0) {
    server.route("GET", "/vips/VDA123", Answer::json(viptest::fixtureText("vip_VDA123.json")).withDelay(delayMs));
  }
  void routeSections(Answer answer) { server.route("GET", "/vips/VDA123/sections", std::move(answer)); }
};

const std::vector<std::string> kPageCards = {
    "VDVIPBasicInfoView",          "VDVIPPurchaseInfoSectionView", "VDVIPReputationCardSectionView",
    "VDVIPDescriptionSectionView", "VDVIPQuestionsView",           "VDVIPRelatedAdsView",
    "VDVIPRecommendationView"};

TEST_F(VIPScreenTest, ShortLinkLoadsThePageThenTheDeferredCardsThenTheDenounceCard) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  routePage(150);
  routeSections(Answer::json(viptest::fixtureText("vip_VDA123_sections.json")));
  auto screen = open("kelto://item?id=VDA123");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(driver->showsText("Cargando")) << driver->screenText();
  EXPECT_TRUE(screen->views().empty());
  EXPECT_TRUE(screen->imageGallery()->isHidden());

  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  auto pageRequest = server.requests().front();
  EXPECT_EQ(pageRequest.path, "/vips/VDA123");
  EXPECT_EQ(pageRequest.query, "");
  ASSERT_EQ(server.requestCount("GET", "/vips/VDA123/sections"), 1u);
  EXPECT_EQ(server.lastRequest()->param("ids"), "s7,s9");

  auto expected = kPageCards;
  expected.insert(expected.end(),
                  {"VDVIPReviewCardView", "VDVIPTechSpecsSectionView", "VDVIPDenounceButtonSectionView"});
  EXPECT_EQ(classNames(screen->views()), expected);
  EXPECT_EQ(screen->views().back()->accessibilityIdentifier(), "Denounce Section view");
  EXPECT_FALSE(driver->showsText("Cargando"));
  EXPECT_FALSE(screen->imageGallery()->isHidden());
  EXPECT_EQ(screen->purchaseSectionReference(), screen->views()[1]);

  // The item track: the page track builder, path "/vip", with the item's data.
  auto tracks = viptest::storedTracks();
  const auto* item = viptest::trackWithPath(tracks, "/vip");
  ASSERT_TRUE(item);
  const auto& data = *platform::json::objectFor(*item, "event_data");
  EXPECT_EQ(platform::json::stringFor(data, "item_id"), "VDA123");
  EXPECT_EQ(platform::json::stringFor(data, "page_vertical"), "CORE");
  EXPECT_EQ(platform::json::stringFor(data, "item_status"), "active");
  EXPECT_EQ(platform::json::stringFor(data, "buying_mode"), "buy_it_now");
  EXPECT_EQ(platform::json::boolFor(data, "cart_content"), true);
  EXPECT_EQ(platform::json::boolFor(data, "free_shipping_benefit"), false);
  EXPECT_EQ(platform::json::stringFor(data, "category_id"), "VDA1051");
  EXPECT_FALSE(data.contains("billboard_clicked_position"));
}

TEST_F(VIPScreenTest, DenounceCardStillComesWhenTheDeferredRequestFailsButNeverForTheSeller) {
  routePage();
  routeSections(Answer::json("{}", 500));
  auto screen = open("kelto://item?id=VDA123");
  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  auto expected = kPageCards;
  expected.push_back("VDVIPDenounceButtonSectionView");
  EXPECT_EQ(classNames(screen->views()), expected);

  viptest::signIn("77");  // the seller
  auto own = open("kelto://item?id=VDA123");
  ASSERT_TRUE(waitFor([&] {
    auto service = own->vipService();
    return service && service->isFinished() && server.requestCount("GET", "/vips/VDA123/sections") == 2;
  }));
  EXPECT_FALSE(own->denounceButtonAdded());
  EXPECT_EQ(own->views().size(), kPageCards.size());
}

TEST_F(VIPScreenTest, SignedInRequestCarriesTheDestinationAndALinkWithoutPaymentChoices) {
  server.route("GET", "/vips/VDA1", Answer::json(viptest::fixtureText("vip_VDA123.json")));
  VDCoreUserDefaults::coreUserDefaults()->setShippingDestination(VDShippingDestination::initWithZipCode("1000"));
  const std::string link = "kelto://item?id=VDA1&payment_method_id=visa&source=search";

  viptest::signIn();
  open(link);
  ASSERT_TRUE(server.waitForRequests(1));
  auto request = server.requests().front();
  EXPECT_EQ(request.param("destination_key"), "1000");
  EXPECT_EQ(request.param("destination_key_type"), "zip_code");
  EXPECT_EQ(request.param("source"), "search");
  EXPECT_EQ(request.header("X-Deeplink"), "kelto://item?id=VDA1&source=search");

  VDRestClientManager::sharedInstance()->setSession(nullptr);
  auto signedOut = open(link);
  ASSERT_TRUE(waitFor([&] { return signedOut->vipService() && signedOut->vipService()->isFinished(); }));
  auto pages = server.requests();
  std::erase_if(pages, [](const auto& r) { return r.path != "/vips/VDA1"; });
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].header("X-Deeplink"), "kelto://item?id=VDA1&payment_method_id=visa&source=search");
}

TEST_F(VIPScreenTest, FailedPagesShowTheErrorViewWithARetryOnlyWhenOneCanHelp) {
  server.route("GET", "/vips/VDA404", Answer::json(viptest::fixtureText("vip_not_found.json"), 404));
  server.route("GET", "/vips/VDA500",
               {Answer::json(viptest::fixtureText("vip_server_error.json"), 500),
                Answer::json(viptest::fixtureText("vip_VDA123.json"))});
  server.route("GET", "/vips/VDA7", Answer::json(R"({"sections": []})"));

  auto missing = open("kelto://item?id=VDA404");
  ASSERT_TRUE(waitFor([&] { return missing->errorView() != nullptr; }));
  auto notFound = std::dynamic_pointer_cast<VDFullScreenGenericErrorView>(missing->errorView());
  ASSERT_TRUE(notFound);
  EXPECT_TRUE(notFound->actionButton()->isHidden());

  auto broken = open("kelto://item?id=VDA500");
  ASSERT_TRUE(waitFor([&] { return broken->errorView() != nullptr; }));
  auto retry = std::dynamic_pointer_cast<VDFullScreenGenericErrorView>(broken->errorView());
  ASSERT_TRUE(retry);
  EXPECT_FALSE(retry->actionButton()->isHidden());
  retry->actionButtonTapped();
  EXPECT_TRUE(driver->showsText("Cargando"));
  ASSERT_TRUE(waitFor([&] { return !broken->views().empty(); }));
  EXPECT_EQ(server.requestCount("GET", "/vips/VDA500"), 2u);

  auto empty = open("kelto://item?id=VDA7");  // an answer without main info is a failure, not a blank page
  ASSERT_TRUE(waitFor([&] { return empty->errorView() != nullptr; }));
  EXPECT_TRUE(empty->views().empty());
}

TEST_F(VIPScreenTest, ALinkWithoutAValidItemIdSendsNothing) {
  for (const char* link : {"kelto://item?id=..%2Fadmin", "kelto://item?id=VDA12x", "kelto://item?source=home"}) {
    server.clearRequests();
    auto screen = open(link);
    ASSERT_TRUE(screen) << link;
    EXPECT_TRUE(screen->errorView()) << link;
    EXPECT_FALSE(screen->vipService()) << link;  // no request was made
    EXPECT_EQ(server.requestCount(), 0u) << link;
  }
}

TEST_F(VIPScreenTest, CompleteLinkShowsItsCardsAtOnceAndRefillsThemInPlace) {
  routePage(100);
  routeSections(Answer::json("[]"));
  auto screen = open(
      "kelto://item?id=VDA123&title=Auriculares&price=1500.50&buying_mode=buy_it_now&vertical=CORE&status=active"
      "&seller_id=77");
  ASSERT_TRUE(screen);
  EXPECT_EQ(classNames(screen->views()),
            (std::vector<std::string>{"VDVIPBasicInfoView", "VDVIPPurchaseInfoSectionView",
                                      "VDVIPDescriptionSectionView", "VDVIPQuestionsView"}));
  auto questions = screen->views()[3];
  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  auto cards = screen->views();
  EXPECT_NE(std::find(cards.begin(), cards.end(), questions), cards.end());  // the same card, refilled
  EXPECT_EQ(questions->vipSection()->url, "kelto://item/VDA123/questions?seller_id=77");
  EXPECT_TRUE(questions->interactionBlock());
}

}  // namespace

namespace {

std::vector<std::string> rightItems(const platform::Ref<VDVIPViewController>& screen) {
  std::vector<std::string> names;
  for (const auto& item : screen->navigationItem()->rightBarButtonItems()) {
    auto view = item->customView();
    names.push_back(
        view ? (view->accessibilityIdentifier().empty() ? view->className() : view->accessibilityIdentifier()) : "?");
  }
  return names;
}

TEST_F(VIPScreenTest, BarItemsFollowTheCartAndTheFavouriteFollowsTheStore) {
  routePage();
  routeSections(Answer::json("[]"));
  auto screen = open("kelto://item?id=VDA123");
  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  EXPECT_EQ(rightItems(screen),
            (std::vector<std::string>{"VDVIPSearch_ico", "VDVIPShareIcon", "VDVIPNavigationBookmark"}));
  VDCartManager::sharedVDCartManagerInstance()->setCartEnable(true);
  EXPECT_EQ(rightItems(screen).size(), 3u);
  EXPECT_NE(rightItems(screen)[1], "VDVIPShareIcon");
  EXPECT_EQ(rightItems(screen).back(), "VDVIPNavigationBookmark");
  VDCartManager::sharedVDCartManagerInstance()->setCartEnable(false);
  EXPECT_EQ(rightItems(screen)[1], "VDVIPShareIcon");

  auto buyBox = screen->purchaseSectionReference();
  ASSERT_TRUE(buyBox);
  screen->bookmarkButton()->sendActions(platform::ControlEvent::TouchUpInside);
  EXPECT_TRUE(buyBox->favoriteSelected);  // the card turns on at once
  bool before = screen->bookmarkSelected();
  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(VDBookmarksManager::kFavoriteAddedSuccessfullyNotification);
  EXPECT_NE(screen->bookmarkSelected(), before);  // every outcome of the store flips the bar button
  center->postNotificationName(VDBookmarksManager::kFavoriteFailToAddNotification);
  EXPECT_FALSE(screen->bookmarkSelected());
  EXPECT_FALSE(buyBox->favoriteSelected);
  ASSERT_TRUE(VDSnackbar::currentSnackbar());

  screen->share();
  driver->settle();
  auto sheet = std::dynamic_pointer_cast<platform::ActivityViewController>(driver->topScreen());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->activityItems().size(), 2u);
}

}  // namespace

namespace {

TEST_F(VIPScreenTest, ClassifiedLinksGetTheItemsContactDataEncoded) {
  server.route("GET", "/vips/VDA200", Answer::json(viptest::fixtureText("vip_VDA200.json")));
  auto screen = open("kelto://item?id=VDA200&source=a%26b");
  ASSERT_TRUE(waitFor([&] { return !screen->views().empty() && screen->vipInfo()->mainInfo->itemTitle; }));
  screen->vipInfo()->mainInfo->questionTemplate = "Hola, ¿sigue disponible?";
  EXPECT_EQ(
      screen->prepareURLWithParametersWithQuestionTemplate("kelto://contact", true),
      "kelto://contact?sellerId=88&questionTemplate=Hola,%20%C2%BFsigue%20disponible?&phone=%2B54%2011%205555-0100"
      "&source=a%26b&vertical=4&isTransactional=0");
  EXPECT_EQ(screen->prepareURLWithParametersWithQuestionTemplate("kelto://contact?x=1", false),
            "kelto://contact?x=1&sellerId=88&phone=%2B54%2011%205555-0100&source=a%26b&vertical=4&isTransactional=0");
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPClassifiedBasicInfoView>(screen->views()[1]));
}

}  // namespace

namespace {

class VIPClassifiedTest : public VIPScreenTest {
 protected:
  platform::Ref<VDVIPViewController> openEstate() {
    server.route("GET", "/vips/VDA200", Answer::json(viptest::fixtureText("vip_VDA200.json")));
    auto screen = open("kelto://item?id=VDA200&source=home");
    EXPECT_TRUE(waitFor([&] { return screen && screen->denounceButtonAdded(); }));
    return screen;
  }
};

TEST_F(VIPClassifiedTest, CardsOfARealEstateItemAndTheirTaps) {
  auto screen = openEstate();
  EXPECT_EQ(
      classNames(screen->views()),
      (std::vector<std::string>{"VDVIPBasicInfoView", "VDVIPClassifiedBasicInfoView", "VDVIPMapCardView",
                                "VDVIPSellerCardView", "VDVIPDescriptionSectionView", "VDVIPReservationSectionView",
                                "VDVIPDescriptionSectionView", "VDVIPDenounceButtonSectionView"}));
  auto strategy = std::dynamic_pointer_cast<VDVIPClassifiedSectionsStrategy>(screen->sectionsStrategy());
  ASSERT_TRUE(strategy);
  EXPECT_FALSE(strategy->actionSelectorForType(std::string("seller_info")));
  EXPECT_FALSE(strategy->actionSelectorForType(std::nullopt));
  EXPECT_FALSE(screen->views()[3]->interactionBlock());  // the seller card does nothing on a tap

  screen->views()[4]->viewTapped();  // the description opens its link completed with the item's data
  driver->settle();
  auto description = std::dynamic_pointer_cast<VDVIPFullDescriptionViewController>(driver->topScreen());
  ASSERT_TRUE(description);
  EXPECT_EQ(description->sellerId(), "88");
  EXPECT_EQ(description->phone(), "+541155550100");  // only what a phone number can hold
  EXPECT_EQ(description->vertical(), 4);
}

TEST_F(VIPClassifiedTest, ReservationAndContractOpenThePaymentOnlyCheckoutWithTheSource) {
  auto screen = openEstate();
  auto strategy = std::dynamic_pointer_cast<VDVIPClassifiedSectionsStrategy>(screen->sectionsStrategy());
  ASSERT_TRUE(strategy);
  struct Recorder : VDVIPClassifiedSectionsStrategyDelegate {
    std::vector<std::string> opened;
    std::string prepareURLWithParametersWithQuestionTemplate(const std::string& link, bool) const override {
      return link;
    }
    void sectionsStrategyWantsToOpenDeeplink(const platform::Url& url) override {
      opened.push_back(url.absoluteString());
    }
  };
  auto recorder = std::make_shared<Recorder>();
  strategy->delegate = recorder;
  strategy->basicInfoView()->reservationButtonBlock();
  strategy->basicInfoView()->contractButtonBlock();
  EXPECT_EQ(recorder->opened,
            (std::vector<std::string>{"kelto://checkout_payment_only/VDA200?flow_type=reservation&source=home",
                                      "kelto://checkout_payment_only/VDA200?flow_type=contract&source=home"}));
  strategy->basicInfoView()->actionButtonBlock();  // main action "contact": the ask screen
  driver->settle();
  auto ask = std::dynamic_pointer_cast<VDVIPNewQuestionViewController>(driver->topScreen());
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->vertical, VDVIPVerticalRealEstate);
  EXPECT_EQ(ask->phones, std::vector<std::string>{"+54 11 5555-0100"});
  strategy->basicInfoView()->favoritesBlock(1);
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      VDBookmarksManager::kFavoriteFailToAddNotification);
  EXPECT_FALSE(strategy->basicInfoView()->favoriteSelected);
}

}  // namespace

namespace {

TEST_F(VIPScreenTest, CardsStackUnderTheGalleryWhichFollowsTheScroll) {
  routePage();
  routeSections(Answer::json("[]"));
  auto screen = open("kelto://item?id=VDA123");
  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  // 0.52 × 667 − 20 − 44 on a portrait 375 × 667 screen.
  EXPECT_DOUBLE_EQ(screen->initialGalleryHeight(), 0.52 * 667 - 64);
  const auto& cards = screen->views();
  EXPECT_DOUBLE_EQ(cards.front()->frame().y(), 44 + screen->initialGalleryHeight());
  for (size_t i = 1; i < cards.size(); ++i) {
    EXPECT_DOUBLE_EQ(cards[i]->frame().y(), cards[i - 1]->frame().maxY() + cards[i]->margins().top) << i;
  }
  auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(cards.front()->superview());
  ASSERT_TRUE(scroll);
  EXPECT_DOUBLE_EQ(scroll->contentSize().height, cards.back()->frame().maxY() + 10);
  size_t horizontal = 0;
  for (const auto& c : scroll->constraints()) {
    if (c->firstAttribute() == platform::LayoutAttribute::Leading) ++horizontal;
  }
  EXPECT_EQ(horizontal, cards.size());  // one leading edge per card, none left from earlier places

  scroll->setContentOffset({0, 100});
  EXPECT_DOUBLE_EQ(screen->galleryTop(), 100);
  EXPECT_DOUBLE_EQ(screen->galleryHeight(), screen->initialGalleryHeight() - 100 + 44);
  scroll->setContentOffset({0, -50});
  EXPECT_DOUBLE_EQ(screen->galleryHeight(), screen->initialGalleryHeight() + 50);
  EXPECT_FALSE(screen->fullscreenGalleryRequested());
  scroll->setContentOffset({0, -130});
  EXPECT_TRUE(screen->fullscreenGalleryRequested());
  EXPECT_FALSE(screen->banner());  // active, no official store
}

TEST_F(VIPScreenTest, APausedItemLosesItsCardsGetsItsBannerAndADimmedGallery) {
  auto paused = viptest::fixtureText("vip_VDA123.json");
  paused.replace(paused.find("\"status\": \"active\""), 18, "\"status\": \"paused\"");
  server.route("GET", "/vips/VDA123", Answer::json(paused));
  auto screen =
      open("kelto://item?id=VDA123&title=Auriculares&price=1500.50&buying_mode=buy_it_now&vertical=CORE&status=active");
  ASSERT_TRUE(waitFor([&] { return screen->vipInfo()->trackingInfo != nullptr; }));
  EXPECT_EQ(classNames(screen->views()).front(), "VDVIPBasicInfoView");
  for (const auto& card : screen->views()) EXPECT_NE(card->className(), "VDVIPPurchaseInfoSectionView");
  EXPECT_FALSE(screen->denounceButtonAdded());
  ASSERT_TRUE(screen->banner());
  EXPECT_EQ(screen->imageGallery()->layer()->opacity(), 0.83);
}

}  // namespace

namespace {

TEST_F(VIPScreenTest, AskingFromTheQuestionsCardOrItsScreenShowsThePostedQuestionOnTheCard) {
  routePage();
  routeSections(Answer::json("[]"));
  auto screen = open("kelto://item?id=VDA123");
  ASSERT_TRUE(waitFor([&] { return screen->denounceButtonAdded(); }));
  platform::Ref<VDVIPQuestionsView> questions;
  for (const auto& card : screen->views()) {
    if (auto q = std::dynamic_pointer_cast<VDVIPQuestionsView>(card)) questions = q;
  }
  ASSERT_TRUE(questions);
  questions->askBlock();
  driver->settle();
  auto ask = std::dynamic_pointer_cast<VDVIPNewQuestionViewController>(driver->topScreen());
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->itemId, "VDA123");
  ask->post("¿Tiene garantía?");
  driver->settle();
  EXPECT_EQ(questions->lastQuestion, "¿Tiene garantía?");
  EXPECT_EQ(driver->topScreen(), screen);

  questions->viewTapped();
  driver->settle();
  auto list = std::dynamic_pointer_cast<VDVIPQuestionsViewController>(driver->topScreen());
  ASSERT_TRUE(list);
  EXPECT_EQ(platform::json::stringFor(list->routeParameters(), "url"),
            "kelto://item/VDA123/questions?seller_id=77&seller_country=AR");
  list->didMakeQuestionBlock("¿Envían a Córdoba?");
  EXPECT_EQ(questions->lastQuestion, "¿Envían a Córdoba?");
}

}  // namespace
