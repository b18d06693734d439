#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDMyBookmarks/Utils/VDMyBookmarksItemUtils.h"
#include "VDMyBookmarks/Utils/VDMyBookmarksSupport.h"
#include "VDMyBookmarks/ViewControllers/VDMyBookmarksViewController.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDRegistration/Flow/VDRegistrationFlowConfiguration.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;
using Json = platform::json::Value;
const std::string kList = VDMyBookmarksService::kPath;

Json entry(int number) {
  return {{"id", "VDA" + std::to_string(number)}, {"title", "Favourite " + std::to_string(number)},
          {"price", 1000 + number}, {"currency_id", "ARS"}, {"vertical", "CORE"}, {"buying_mode", "buy_it_now"}};
}

std::string page(int total, int from, int count) {
  platform::json::Array results;
  for (int i = from; i < from + count; ++i) results.push_back(entry(i));
  return platform::json::stringify(Json{{"paging", {{"total", total}}}, {"results", results}});
}

platform::Ref<VDMyBookmarksItem> item(const std::string& json) {
  auto value = platform::json::parse(json);
  return std::make_shared<VDMyBookmarksItem>(value ? platform::json::asObject(*value) : nullptr);
}

class MyBookmarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  }
  bool settle() {
    bool ok = platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5);
    if (driver) driver->settle();
    return ok;
  }
  static void signIn() {
    VDSession::Values values;
    values.accessToken = "token-5";
    values.userId = "5";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
  void show() {
    screen = std::make_shared<VDMyBookmarksViewController>();
    navigation = platform::NavigationController::withRoot(screen);
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
  }

  testserver::TestServer server;
  platform::Ref<VDMyBookmarksViewController> screen;
  platform::Ref<platform::NavigationController> navigation;
  std::optional<platform::testing::UIDriver> driver;
};

TEST_F(MyBookmarksTest, PagesFromTheNumberHeldAndDeletesWithItsEvent) {
  signIn();
  VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->setEventTracking(true);
  VDAnalyticsFacade::sharedInstance()->setTrackingKeys({{"VDA", "UA-1"}});
  server.route("GET", kList, Answer::json(page(25, 1, 20)));
  server.route("GET", kList + "?offset=20", Answer::json(page(25, 21, 5)));
  server.route("DELETE", "/users/me/bookmarks/*", Answer::empty(204));
  show();
  ASSERT_TRUE(settle());
  auto first = server.requests().front();
  EXPECT_EQ(first.path, kList);
  EXPECT_EQ(first.query, "");
  EXPECT_EQ(screen->strategy()->numberOfFavoritesItems(), 20u);
  EXPECT_EQ(screen->bookmarksInformation()->totalOfFavorites, 25);

  auto table = screen->tableView();
  table->scrollToRow(platform::IndexPath{0, 18}, platform::ScrollPosition::Bottom);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.lastRequest()->query, "offset=20");
  EXPECT_EQ(screen->strategy()->numberOfFavoritesItems(), 25u);

  VDAnalyticsHits::sharedInstance()->clearSentHits();
  ASSERT_TRUE(table->simulateCommitEditing(platform::IndexPath{0, 0}));
  EXPECT_EQ(screen->strategy()->numberOfFavoritesItems(), 24u);
  EXPECT_EQ(screen->bookmarksInformation()->totalOfFavorites, 24);
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.lastRequest()->method, "DELETE");
  EXPECT_EQ(server.lastRequest()->path, "/users/me/bookmarks/VDA1");
  auto hits = VDAnalyticsHits::sharedInstance()->sentHits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitEventAction), "DELETE_FAVORITE");
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitEventCategory), "ITEM");
  EXPECT_EQ(hits[0].field("&cd8"), "CORE");
  EXPECT_EQ(hits[0].field("&cd7"), "MARKETPLACE");
  EXPECT_EQ(hits[0].field("&cd9"), "(none)");
  EXPECT_FALSE(hits[0].hasField("&cd35"));

  // A tap opens the item link of the row's id.
  ASSERT_TRUE(driver->selectRow("Bookmarks list", platform::IndexPath{0, 0}));
  driver->settle();
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(MyBookmarksTest, SignedOutTheLoginButtonPostsTheSignUpContextThenAsksForALogin) {
  VDRegistrationFlowConfiguration::load();
  std::vector<std::string> posted;
  auto token = std::make_shared<platform::Object>();
  for (const auto& name : {kVDRegistrationFlowConfigurationNotification, VDRestClientNeedsLoginNotification}) {
    platform::NotificationCenter::defaultCenter()->addObserver(
        token, name, [&posted](const platform::Notification& n) { posted.push_back(n.name); });
  }
  show();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(screen->loginView());
  EXPECT_TRUE(screen->loginView()->superview());
  EXPECT_EQ(server.requestCount(), 0u);
  ASSERT_TRUE(screen->loginView()->enterButton()->simulateTap());
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(posted, (std::vector<std::string>{kVDRegistrationFlowConfigurationNotification,
                                              VDRestClientNeedsLoginNotification}));
  auto configuration = VDRegistrationFlowConfiguration::sharedConfiguration();
  EXPECT_EQ(configuration->registrationFlow(), "normal");
  EXPECT_EQ(configuration->registrationOrigin(), "SHOW_FAVORITE");
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(MyBookmarksTest, ChangesMadeElsewhereAreAppliedWhenTheTabShowsAgain) {
  signIn();
  server.route("GET", kList, {Answer::json(page(2, 1, 2)), Answer::json(page(3, 1, 3))});
  server.route("POST", "/users/me/bookmarks", Answer::json("{}", 201));
  server.route("DELETE", "/users/me/bookmarks/*", Answer::empty(204));
  show();
  ASSERT_TRUE(settle());
  auto bookmarks = VDBookmarksManager::sharedBookmarksInstance();
  // Held and removed elsewhere: it leaves at once.
  bookmarks->removeFavoriteWithId("VDA2");
  EXPECT_EQ(screen->strategy()->numberOfFavoritesItems(), 1u);
  // Added and removed again before the next appearance: nothing pending.
  bookmarks->addFavoriteWithItemId("VDA9");
  bookmarks->removeFavoriteWithId("VDA9");
  EXPECT_TRUE(screen->addedBookmarks().empty() && screen->deletedBookmarks().empty());
  bookmarks->addFavoriteWithItemId("VDA3");
  ASSERT_TRUE(settle());
  screen->checkBookmarksChanges();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kList), 2u);  // an addition reloads the whole list
  EXPECT_EQ(screen->strategy()->numberOfFavoritesItems(), 3u);
}

TEST_F(MyBookmarksTest, AFailedPageShowsTheErrorAndALogoutShowsTheLoginView) {
  signIn();
  server.route("GET", kList, {Answer::text("down", 500), Answer::json(page(0, 1, 0))});
  show();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(screen->errorView());
  EXPECT_TRUE(screen->errorView()->superview());
  auto error = std::dynamic_pointer_cast<VDGenericErrorView>(screen->errorView());
  ASSERT_TRUE(error && error->actionBlock());
  error->actionBlock()();
  ASSERT_TRUE(settle());
  EXPECT_FALSE(screen->errorView()->superview());
  EXPECT_EQ(screen->tableView()->backgroundView(), screen->emptyView());  // no favourites

  VDRestClientManager::sharedInstance()->setSession(nullptr);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientDidUserLogoutNotification);
  ASSERT_TRUE(screen->loginView() && screen->loginView()->superview());
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  platform::MainLoop::main().advanceBy(0.7);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(screen->loginView()->superview());
}

TEST_F(MyBookmarksTest, AddToCartShowsARetrySnackbarThatAddsTheSameItem) {
  signIn();
  Json withCart = entry(7);
  withCart.as_object()["actions"] = {{"add_to_cart", {{"label", "Agregar"}}}};
  server.route("GET", kList,
               Answer::json(platform::json::stringify(Json{{"paging", {{"total", 1}}}, {"results", {withCart}}})));
  server.route("POST", "/carts/items", {Answer::json(R"({"display_message": "Sin stock"})", 409),
                                        Answer::json(R"({"info": {"badge_icon": {"label": "1"}}})")});
  server.route("GET", "/carts/info", Answer::json(R"({"badge_icon": {"label": "0"}})"));
  show();
  ASSERT_TRUE(settle());
  auto cell = std::dynamic_pointer_cast<VDMyBookmarksCell>(screen->tableView()->cellForRowAt({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->buttonActions()->title(), "Agregar");
  ASSERT_TRUE(cell->buttonActions()->simulateTap());
  EXPECT_FALSE(cell->buttonActions()->isEnabled());  // once per tap until the answer
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cell->buttonActions()->isEnabled());
  auto snackbar = VDSnackbar::currentSnackbar();
  ASSERT_TRUE(snackbar);
  EXPECT_EQ(snackbar->title(), "Sin stock");
  snackbar->actionButtonBlock()();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("POST", "/carts/items"), 2u);
  EXPECT_EQ(server.lastRequest()->body, R"({"item_id":"VDA7","quantity":1})");
}

TEST(MyBookmarksItem, ReadsTheEntryAndItsEnumerations) {
  auto empty = item("{}");
  EXPECT_FALSE(empty->itemId || empty->price || empty->bids);
  EXPECT_EQ(empty->vertical, -1);
  EXPECT_EQ(empty->buyingMode, -1);
  EXPECT_EQ(empty->itemListingType, -1);
  EXPECT_TRUE(empty->attributes.empty());
  EXPECT_FALSE(empty->isFromOfficialStore());

  auto full = item(R"({"id": "VDA1", "vertical": "Unknown", "buying_mode": "classified", "listing_type_id": "gold",
      "sold_quantity": 0, "official_store_id": 0, "shipping": {}, "seller": {"car_dealer": true},
      "attributes": [{"id": "VDA-KMTS", "value_name": "12.500 km", "attribute_group_id": "MAIN"},
                     {"id": "VDA-KMTS", "value_name": "about"}, {"id": "VDAKMTS", "value_name": "12.500 km"},
                     {"id": "X"}]})");
  EXPECT_EQ(full->vertical, 0);
  EXPECT_TRUE(full->isClassified());
  EXPECT_EQ(full->itemListingType, 3);
  EXPECT_EQ(full->bids, "0");
  EXPECT_TRUE(full->isFromOfficialStore());
  EXPECT_FALSE(full->freeShipping);
  EXPECT_TRUE(full->isCarDealer);
  ASSERT_EQ(full->attributes.size(), 4u);
  EXPECT_EQ(full->attributes[0]->valueName, "12");
  EXPECT_EQ(full->attributes[0]->attributeGroup, "Main");
  EXPECT_EQ(full->attributes[1]->valueName, "0");
  EXPECT_EQ(full->attributes[2]->valueName, "12.500 km");
  EXPECT_FALSE(full->attributes[3]->valueName);
  EXPECT_EQ(item(R"({"vertical": "mot"})")->vertical, -1);
}

TEST(MyBookmarksAnalytics, DimensionsDescribeTheItem) {
  using D = VDAnalyticsCustomDimensions;
  EXPECT_EQ(VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(*item(R"({"vertical": "CORE"})")),
            (D{{8, "CORE"}, {7, "MARKETPLACE"}, {9, "(none)"}}));
  EXPECT_EQ(VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(
                *item(R"({"vertical": "MOT", "buying_mode": "classified", "listing_type_id": "gold",
                          "listing_source": "src", "seller": {"car_dealer": true, "real_estate_agency": true}})")),
            (D{{8, "MOTORS"}, {7, "CLASSIFIED"}, {20, "src"}, {19, "gold"}, {35, "car_dealer"}, {9, "(none)"}}));
  EXPECT_EQ(VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(
                *item(R"({"vertical": "Unknown", "official_store_id": 7, "brand_name": "Acme"})")),
            (D{{7, "CLASSIFIED"}, {9, "ACME"}}));
  EXPECT_EQ(VDMyBookmarksAnalyticsDimensionsBuilder::customDimensionsForItem(*item(R"({"official_store_id": 7})")),
            (D{{7, "CLASSIFIED"}}));
}

TEST(MyBookmarksStrategy, KeepsOneItemPerIdAndChecksIndexes) {
  auto strategy = VDMyBookmarksStrategy::favoriteStrategy();
  strategy->addItemToFavoritesItems(item(R"({"id": "A"})"));
  strategy->addItemToFavoritesItems(item(R"({"id": "A", "title": "again"})"));
  strategy->addItemToFavoritesItems(item("{}"));
  strategy->addItemToFavoritesItems(item("{}"));
  EXPECT_EQ(strategy->numberOfFavoritesItems(), 3u);
  EXPECT_FALSE(strategy->itemForId("A")->itemTitle);
  EXPECT_FALSE(strategy->itemForIndex(3));
  EXPECT_FALSE(strategy->itemForIndex(-1));
  strategy->removeItemForIndex(3);
  EXPECT_EQ(strategy->numberOfFavoritesItems(), 3u);
  strategy->removeFavoritesFromItemsIdArray({"A", "B"});
  EXPECT_EQ(strategy->numberOfFavoritesItems(), 2u);
}

}  // namespace

namespace {

TEST(MyBookmarksItemUtils, SubtitlesByVertical) {
  auto entry = [](const char* json) { return VDMyBookmarksItem(platform::json::parse(json).value()); };
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  const auto motors = entry(R"({"vertical": "MOT", "attributes": [{"id": "VDA-YEAR", "value_name": "2015"},
      {"id": "VDA-KMTS", "value_name": "5000 km"}, {"id": "X-YEAR", "value_name": "2016"}]})");
  EXPECT_EQ(VDMyBookmarksItemUtils::extraInfoForItem(motors), "2016 | 5.000 Km");
  EXPECT_FALSE(VDMyBookmarksItemUtils::extraInfoForItem(entry(R"({"vertical": "MOT",
      "attributes": [{"id": "VDA-KMTS", "value_name": "5000"}]})")));
  const auto estate = entry(R"({"vertical": "RES", "attributes": [{"id": "VDA-MTRS", "value_name": "80.5"},
      {"id": "VDA-AMBQTY", "value_name": "3"}, {"id": "VDA-OPERACION", "value_name": "Venta"}]})");
  EXPECT_EQ(VDMyBookmarksItemUtils::extraInfoForItem(estate), "80 m² | 3 amb | Venta");
  EXPECT_FALSE(VDMyBookmarksItemUtils::extraInfoForItem(entry(R"({"vertical": "RES",
      "attributes": [{"id": "VDA-MTRS", "value_name": "80"}, {"id": "VDA-OPERACION", "value_name": "Venta"}]})")));
  EXPECT_FALSE(VDMyBookmarksItemUtils::extraInfoForItem(entry(R"({"vertical": "SRV"})")));
  auto sold = [&](const char* bids) {
    return VDMyBookmarksItemUtils::extraInfoForCoreItem(
        entry((std::string(R"({"vertical": "CORE", "sold_quantity": )") + bids + "}").c_str()));
  };
  EXPECT_EQ(sold("1"), "1 " + VDMyBookmarksStringProvider::localizedString("ItemUtilsVendido"));
  EXPECT_EQ(sold("2"), "2 " + VDMyBookmarksStringProvider::localizedString("ItemUtilsVendidos"));
  EXPECT_EQ(VDMyBookmarksItemUtils::extraInfoForItem(entry(R"({"vertical": "CORE", "buying_mode": "auction"})")),
            VDMyBookmarksStringProvider::localizedString("Subasta"));
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDV");
  EXPECT_EQ(VDMyBookmarksItemUtils::extraInfoForItem(motors), "2015");  // the first year alone
}

}  // namespace
