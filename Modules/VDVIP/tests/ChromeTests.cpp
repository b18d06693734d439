#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "UI/Gestures/GestureSimulation.h"
#include "UI/Text/AttributedText.h"
#include "UI/Views/Window.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Questions/VDVIPQuestionsHelper.h"
#include "VDVIP/Tooltips/VDVIPModalTooltipView.h"
#include "VDVIP/Tooltips/VDVIPTooltipManager.h"
#include "VDVIP/Tooltips/VDVIPTooltipView.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

using testserver::Answer;
using viptest::VIPServerTest;

namespace {

void storeCounts(const boost::json::object& counts) {
  platform::UserDefaults::standard()->set(kVDVIPTooltipsDefaultsKey, counts);
}

TEST(VIPTooltipStoreTest, CountsArePerUserAndOnlyTheUsersOwnKeysAreReported) {
  auto store = VDVIPTooltipManager::sharedManager();
  EXPECT_EQ(store->getFormatedStringTooltipsFromLocalStorageForCurrentUser(), std::nullopt);
  store->saveTooltipLocalStorage("promo");
  EXPECT_EQ(store->getTooltipsFromLocalStorage(), (boost::json::object{{"(null).promo", 1}}));

  viptest::signIn("7");
  store->saveTooltipLocalStorage("shipping_tip");
  store->saveTooltipLocalStorage("shipping_tip");
  EXPECT_EQ(store->getTooltipFromLocalStorage("shipping_tip"), 2);
  EXPECT_EQ(store->getTooltipFromLocalStorage("promo"), 0);
  auto counts = *store->getTooltipsFromLocalStorage();
  counts["70.promo"] = 2;  // another user whose id merely contains 7
  counts["17.7.x"] = 4;
  storeCounts(counts);
  EXPECT_EQ(store->getFormatedStringTooltipsFromLocalStorageForCurrentUser(), "shipping_tip:2");

  viptest::signIn("70");
  EXPECT_EQ(store->getFormatedStringTooltipsFromLocalStorageForCurrentUser(), "promo:2");
  store->removeTooltipByIdFromLocalStorage("promo");
  EXPECT_EQ(store->getFormatedStringTooltipsFromLocalStorageForCurrentUser(), "");
  EXPECT_EQ(store->getTooltipsFromLocalStorage()->size(), 3u);
  store->removeAllTooltipsFromLocalStorage();
  EXPECT_TRUE(store->getTooltipsFromLocalStorage()->empty());
}

TEST(VIPTooltipStoreTest, DisplayMarksAndAStoredValueOfTheWrongShape) {
  auto store = VDVIPTooltipManager::sharedManager();
  EXPECT_FALSE(store->tooltipHasDisplayed("t1"));
  store->resetTooltipHasDisplayed("t1");
  EXPECT_FALSE(store->tooltipHasDisplayed("t1"));
  store->setTooltipHasDisplayed("t1");
  EXPECT_TRUE(store->tooltipHasDisplayed("t1"));
  store->resetTooltipHasDisplayed("t1");
  EXPECT_FALSE(store->tooltipHasDisplayed("t1"));

  platform::UserDefaults::standard()->set(kVDVIPTooltipsDefaultsKey, "not a dictionary");
  viptest::signIn("5");
  EXPECT_EQ(store->getTooltipFromLocalStorage("t1"), 0);
  store->saveTooltipLocalStorage("t1");
  EXPECT_EQ(store->getTooltipsFromLocalStorage(), (boost::json::object{{"5.t1", 1}}));
}

TEST(VIPTooltipModelTest, IconResourceTableAndFlags) {
  struct Case {
    const char* record;
    std::optional<std::string> resource;
    bool showIcon;
    bool showArrow;
  };
  const Case cases[] = {
      {R"({"id":"t","resource_name":"vip_tooltip_loyalty_cup","thumbnail":"https://img.vendaro.com/i.png",
           "show_icon":true,"show_arrow":true})",
       "VDVIPLoyaltyTooltipIcon", true, true},
      {R"({"id":"t","resource_name":"vip_tooltip_shipping_truck"})", "VDVIShippingTooltipIcon", false, false},
      {R"({"id":"t","resource_name":"../../etc"})", std::nullopt, false, false},
      {R"({"id":"t","resource_name":""})", std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    auto record = platform::json::parse(c.record);
    ASSERT_TRUE(record.ok());
    VDVIPTooltipModel model(*record);
    EXPECT_EQ(model.tooltipId, "t");
    EXPECT_EQ(model.resourceName, c.resource) << c.record;
    EXPECT_EQ(model.showIcon, c.showIcon) << c.record;
    EXPECT_EQ(model.showArrow, c.showArrow) << c.record;
  }
}

TEST(VIPTooltipViewTest, TheModelDecidesIconArrowColoursAndRoom) {
  auto view = VDVIPTooltipView::instance();
  VDVIPTooltipModel plain(*platform::json::parse(
      R"({"id": "t", "text": "Llega <b>gratis</b>", "thumbnail": "https://img.vendaro.com/t.png"})"));
  view->initWithTooltipModel(plain);
  EXPECT_EQ(view->textLabel->text(), "Llega gratis");
  EXPECT_TRUE(view->tooltipCorner->isHidden());          // no "show_arrow"
  EXPECT_EQ(view->imageWidthConstraint->constant(), 0);  // no "show_icon": no icon and no spacing
  EXPECT_EQ(view->imageTextSpacingConstraint->constant(), 0);
  EXPECT_EQ(view->heightConstraint->constant(), VDVIPTooltipView::kShownHeight);

  auto full = VDVIPTooltipView::instance();
  VDVIPTooltipModel loyalty(*platform::json::parse(
      R"({"id": "t", "text": "x", "resource_name": "vip_tooltip_loyalty_cup", "thumbnail": "https://img.vendaro.com/t.png",
          "show_icon": true, "show_arrow": true, "tooltip_background": "#00FF00", "close_color": "#FF0000"})"));
  full->initWithTooltipModel(loyalty);
  EXPECT_FALSE(full->tooltipCorner->isHidden());
  EXPECT_EQ(full->imageContainer->imageName(), "VDVIPLoyaltyTooltipIcon");
  EXPECT_EQ(full->imageContainer->imageURL(), "");  // the resource wins over the address
  EXPECT_EQ(full->container->backgroundColor(), platform::Color::rgb255(0, 255, 0));
  EXPECT_EQ(full->crossImageView->tintColor(), platform::Color::rgb255(255, 0, 0));

  full->setTooltipHidden(true);
  EXPECT_TRUE(full->isHidden());
  EXPECT_EQ(full->heightConstraint->constant(), 0);
  full->setTooltipHidden(false);
  EXPECT_EQ(full->heightConstraint->constant(), VDVIPTooltipView::kShownHeight);
  int closed = 0;
  full->onTouchClose = [&] { ++closed; };
  full->onTapCloseIcon();
  EXPECT_EQ(closed, 1);
}

// The page answer of VDA123 with changes to its main info.
std::string pageWith(const boost::json::object& mainInfoChanges) {
  auto page = viptest::fixtureJson("vip_VDA123.json");
  auto& info = page.as_object()["main_info"].as_object();
  for (const auto& entry : mainInfoChanges) info[entry.key()] = entry.value();
  return platform::json::stringify(page);
}

class VIPChromeTest : public VIPServerTest {
 protected:
  platform::Ref<VDVIPViewController> openPage(const boost::json::object& changes = {}) {
    server.route("GET", "/vips/VDA123", Answer::json(pageWith(changes)));
    server.route("GET", "/vips/VDA123/sections", Answer::json("[]"));
    auto screen = open("kelto://item?id=VDA123");
    EXPECT_TRUE(screen && waitFor([&] { return screen->denounceButtonAdded(); }));
    return screen;
  }
};

TEST_F(VIPChromeTest, ThePageRequestReportsTheUsersTooltipsAndTheAnswerCanDeleteThem) {
  storeCounts({{"42.shipping_tip", 3}, {"43.promo", 1}, {"(null).promo", 2}});
  auto screen = openPage();  // nobody signed in
  EXPECT_FALSE(server.requests().front().param("showed_tooltips"));
  EXPECT_EQ(VDVIPTooltipManager::sharedManager()->getTooltipsFromLocalStorage()->size(), 3u);

  viptest::signIn("42");
  screen = openPage({{"delete_tooltip_entry", "shipping_tip"}});
  auto request = server.requests();
  ASSERT_GE(request.size(), 3u);
  EXPECT_EQ(request[2].param("showed_tooltips"), "shipping_tip:3");
  EXPECT_EQ(VDVIPTooltipManager::sharedManager()->getTooltipsFromLocalStorage(),
            (boost::json::object{{"43.promo", 1}, {"(null).promo", 2}}));

  // No counts of this user while others have some: sent empty. Deleting everything wins over one entry.
  server.clearRequests();
  screen = openPage({{"delete_tooltip_prefs", true}, {"delete_tooltip_entry", "promo"}});
  EXPECT_EQ(server.requests().front().param("showed_tooltips"), "");
  EXPECT_TRUE(VDVIPTooltipManager::sharedManager()->getTooltipsFromLocalStorage()->empty());
}

TEST_F(VIPChromeTest, TheBuyBoxTooltipCountsOneDisplayPerPageLoadAndItsCrossHidesIt) {
  viptest::signIn("42");
  const boost::json::object tooltip{{"tooltip", {{"id", "tip1"}, {"text", "Sumá puntos"}, {"show_arrow", true}}}};
  auto screen = openPage(tooltip);
  auto store = VDVIPTooltipManager::sharedManager();
  auto buyBox = screen->purchaseSectionReference();
  ASSERT_TRUE(buyBox && buyBox->tooltipView);
  EXPECT_FALSE(buyBox->tooltipView->isHidden());
  EXPECT_EQ(buyBox->loyaltyTooltipActionContainerBottomContraint, 6);
  screen->scrollViewDidScroll();
  EXPECT_EQ(store->getTooltipFromLocalStorage("tip1"), 1);
  for (int i = 0; i < 3; ++i) screen->scrollViewDidScroll();
  EXPECT_EQ(store->getTooltipFromLocalStorage("tip1"), 1);  // once per page load

  buyBox->tooltipView->onTapCloseIcon();
  platform::MainLoop::main().advanceBy(0.3);
  driver->settle();
  EXPECT_TRUE(buyBox->tooltipView->isHidden());
  EXPECT_EQ(buyBox->tooltipView->alpha(), 1);
  EXPECT_EQ(buyBox->loyaltyTooltipActionContainerBottomContraint, 0);

  screen = openPage(tooltip);  // a new load resets the mark: the next scroll counts again
  screen->scrollViewDidScroll();
  EXPECT_EQ(store->getTooltipFromLocalStorage("tip1"), 2);
  EXPECT_EQ(server.requests().back().path, "/vips/VDA123/sections");
  auto pageRequests = server.requests();
  EXPECT_EQ(pageRequests[pageRequests.size() - 2].param("showed_tooltips"), "tip1:1");
}

TEST_F(VIPChromeTest, TheBubblePointsAtItsTargetFromBelowOrAboveAndGoesWithTheScreen) {
  auto screen = openPage();
  auto window = platform::Window::keyWindow();
  ASSERT_TRUE(window);
  const double height = window->bounds().height();
  auto near = std::make_shared<platform::View>(platform::Rect(100, 80, 60, 20));
  auto low = std::make_shared<platform::View>(platform::Rect(200, height - 30, 40, 20));
  window->addSubview(near);
  window->addSubview(low);

  screen->showModalTooltipWithTargetViewMessage(near, "Llega <b>mañana</b>");
  auto first = screen->modalTooltip();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->superview(), window);
  EXPECT_EQ(first->frame(), window->bounds());
  EXPECT_EQ(first->message->text(), "Llega mañana");
  EXPECT_EQ(first->footerTopConstraint->constant(), 0);  // no footer, no gap
  EXPECT_EQ(first->topMarginConstraint->constant(), 100);
  EXPECT_FALSE(first->topArrowImageView->isHidden());
  EXPECT_TRUE(first->bottomArrowImageView->isHidden());
  EXPECT_EQ(first->topArrowImageView->center().x, 130);
  EXPECT_TRUE(first->hasPendingAnimation());  // the fade in
  platform::MainLoop::main().advanceBy(0.1);
  driver->settle();
  EXPECT_FALSE(first->hasPendingAnimation());
  EXPECT_EQ(first->alpha(), 1);

  screen->showModalTooltipWithTargetViewMessage(low, "Abajo");
  auto second = screen->modalTooltip();
  ASSERT_TRUE(second);
  EXPECT_FALSE(first->superview());  // replaced at once
  EXPECT_TRUE(second->topArrowImageView->isHidden());
  EXPECT_FALSE(second->bottomArrowImageView->isHidden());
  EXPECT_EQ(second->topMarginConstraint->constant(), height - 30 - second->bubbleHeight());
  EXPECT_EQ(second->bottomArrowImageView->center().x, 220);

  navigation->popViewController(false);
  driver->settle();
  EXPECT_FALSE(second->superview());
  EXPECT_FALSE(screen->modalTooltip());
}

TEST_F(VIPChromeTest, TheBubbleWithoutATargetHasNoArrowsAndItsCloseFadesItOut) {
  auto bubble = VDVIPModalTooltipView::showTooltipForViewMessageFooter(nullptr, "Hola", std::string("Pie"));
  EXPECT_FALSE(bubble);  // no window yet
  auto screen = openPage();
  bubble = VDVIPModalTooltipView::showTooltipForViewMessageFooter(nullptr, "Hola", std::string("<i>Pie</i>"));
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->topArrowImageView->isHidden());
  EXPECT_TRUE(bubble->bottomArrowImageView->isHidden());
  EXPECT_EQ(bubble->footer->text(), "Pie");
  EXPECT_GT(bubble->footerTopConstraint->constant(), 0);
  EXPECT_GT(bubble->footer->frame().y(), bubble->message->frame().maxY());
  bubble->closeButton->sendActions(platform::ControlEvent::TouchUpInside);
  platform::MainLoop::main().advanceBy(0.05);
  driver->settle();
  EXPECT_TRUE(bubble->superview());
  platform::MainLoop::main().advanceBy(0.05);
  driver->settle();
  EXPECT_FALSE(bubble->superview());
}

TEST_F(VIPChromeTest, TheBannerOpensTheOfficialStoreOnlyWhenItHasAPage) {
  auto screen = openPage({{"official_store", {{"official_store_id", 9}, {"fantasy_name", "Sonora"}}}});
  ASSERT_TRUE(screen->banner());
  screen->tapOnBanner();
  driver->settle();
  EXPECT_EQ(driver->topScreen(), screen);

  screen = openPage(
      {{"official_store", {{"official_store_id", 9}, {"fantasy_name", "Sonora"}, {"url", "kelto://item?id=VDA200"}}}});
  ASSERT_TRUE(screen->banner());
  EXPECT_EQ(platform::simulateTap(screen->banner()), 1);
  driver->settle();
  auto opened = std::dynamic_pointer_cast<VDVIPViewController>(driver->topScreen());
  ASSERT_TRUE(opened);
  EXPECT_NE(opened, screen);
}

TEST_F(VIPChromeTest, QuestionOutcomesShowTheirMessagesAndARetryOnlyWhenItCanHelp) {
  viptest::signIn();
  auto screen = openPage();
  screen->didPostFinishWithQuestion(platform::json::Value());
  auto snackbar = VDSnackbar::currentSnackbar();
  ASSERT_TRUE(snackbar);
  EXPECT_EQ(snackbar->title(), VDVIPUtils::vipLocalizedString("question_success_message"));
  EXPECT_EQ(snackbar->duration(), kVDSnackbarDurationShort);

  struct Case {
    int64_t status;
    bool retry;
  };
  for (auto c : {Case{399, true}, Case{400, false}, Case{499, false}, Case{500, true}}) {
    platform::Error error("VDNetworking", c.status, "failed");
    error.userInfo[VDNetworkingOperationErrorStatusCode] = c.status;
    screen->didFailPostWithQuestionError("¿Tiene garantía?", error);
    snackbar = VDSnackbar::currentSnackbar();
    ASSERT_TRUE(snackbar);
    EXPECT_EQ(snackbar->title(), VDVIPUtils::vipLocalizedString("question_failure_message"));
    EXPECT_EQ(snackbar->duration(), c.retry ? kVDSnackbarDurationIndefinite : 2) << c.status;
    EXPECT_EQ(bool(snackbar->actionButtonBlock()), c.retry) << c.status;
  }

  std::vector<boost::json::object> announced;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      "VDRegistrationFlowConfiguration", nullptr,
      [&](const platform::Notification& note) { announced.push_back(note.userInfo); });
  server.route("POST", "/vips/VDA123/questions", Answer::json(R"({"id": 5, "text": "¿Tiene garantía?"})", 201));
  ASSERT_TRUE(driver->tap(VDVIPUtils::vipLocalizedString("VDVIP_connection_error")).ok()) << driver->screenText();
  ASSERT_TRUE(waitFor([&] { return server.requestCount("POST", "/vips/VDA123/questions") == 1; }));
  ASSERT_TRUE(waitFor([&] {
    auto shown = VDSnackbar::currentSnackbar();
    return shown && shown->title() == VDVIPUtils::vipLocalizedString("question_success_message");
  }));
  EXPECT_EQ(server.lastRequest()->body, R"({"text":"¿Tiene garantía?"})");
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], (boost::json::object{{"registrationFlow", "question"},
                                               {"registrationOrigin", "VDVIP_NEW_QUESTION"},
                                               {"registrationItemId", "VDA123"},
                                               {"registrationQuery", "¿Tiene garantía?"}}));
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST(VIPPriceTextTest, DecimalsAreRaisedInASmallerFont) {
  platform::NumberFormatter formatter;
  formatter.setNumberStyle(platform::NumberStyle::Decimal);
  formatter.setCurrencySymbol("$");
  formatter.setDecimalSeparator(",");
  formatter.setGroupingSeparator(".");
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(3);
  formatter.setMinimumFractionDigits(2);
  formatter.setMaximumFractionDigits(2);
  auto font = platform::Font::system(20);
  auto text = VDVIPUtils::attributedStringForPriceNumberWithFormatterWithFont(
      platform::Decimal::fromString("1234.5").value(), formatter, font);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].text, "$ 1.234");
  EXPECT_EQ(text[0].font, font);
  EXPECT_EQ(text[1].text, "50");
  EXPECT_EQ(text[1].font, platform::Font::system(12));
  EXPECT_DOUBLE_EQ(text[1].baselineOffset, 20 * 0.7 - 12 * 0.7);

  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  text = VDVIPUtils::attributedStringForPriceNumberWithFormatterWithFont(platform::Decimal::fromString("1234").value(),
                                                                         formatter, font);
  EXPECT_EQ(platform::plainText(text), "$ 1.234");
  EXPECT_EQ(text.size(), 1u);
}

}  // namespace
