#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDCart/Manager/VDCartRouteHandler.h"
#include "VDCart/Services/VDCartService.h"
#include "VDCart/Views/Main/VDCartViewController.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

class CartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  static void signIn(std::optional<std::string> siteId = "VDA") {
    VDSession::Values values;
    values.accessToken = "token-7";
    values.userId = "7";
    values.siteId = std::move(siteId);
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
  static void flag(bool on) { VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{kVDCartFeatureFlag, on}}); }
  // Runs the main loop until every request has reported.
  static bool settle() {
    bool ok = platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5);
    platform::MainLoop::main().runUntilIdle();
    return ok;
  }

  testserver::TestServer server;
  platform::Ref<VDCartManager> cart = VDCartManager::sharedVDCartManagerInstance();
};

struct AvailabilityCase {
  const char* label;
  bool flag;
  std::optional<std::string> storedSite;
  bool signedIn;
  std::optional<std::string> sessionSite;
  bool enabled;
};

TEST_F(CartTest, AvailabilityNeedsTheFlagAndTheSessionsSite) {
  const AvailabilityCase cases[] = {
      {"signed out, flag on", true, "VDB", false, std::nullopt, true},
      {"signed out, no site", true, std::nullopt, false, std::nullopt, true},
      {"session without a site", true, "VDA", true, std::nullopt, true},
      {"same site", true, "VDA", true, "VDA", true},
      {"other site", true, "VDB", true, "VDA", false},
      {"session site, none stored", true, std::nullopt, true, "VDA", false},
      {"flag off", false, "VDA", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    VDRestClientManager::sharedInstance()->setSession(nullptr);
    if (c.storedSite) VDCoreUserDefaults::coreUserDefaults()->setSiteId(c.storedSite);
    if (c.signedIn) signIn(c.sessionSite);
    flag(c.flag);
    cart->updateCartEnable();
    EXPECT_EQ(cart->isCartEnable(), c.enabled);
  }
}

TEST_F(CartTest, EveryEvaluationCallsEveryCallbackUntilItIsRemoved) {
  EXPECT_FALSE(cart->isCartEnable());
  std::vector<bool> first, second;
  auto key = cart->addCallbackBlockForCarEnableDidChanged([&](bool on) { first.push_back(on); });
  cart->addCallbackBlockForCarEnableDidChanged([&](bool on) { second.push_back(on); });
  EXPECT_TRUE(first.empty());  // never at registration

  flag(true);  // the flags' update evaluates later, on the main loop
  EXPECT_TRUE(first.empty());
  platform::MainLoop::main().runUntilIdle();
  cart->updateCartEnable();  // unchanged, announced again
  EXPECT_EQ(first, (std::vector<bool>{true, true}));

  cart->removeCallbackBlockForCarEnableDidChanged(key);
  cart->removeCallbackBlockForCarEnableDidChanged(key);
  cart->removeCallbackBlockForCarEnableDidChanged("never-issued");
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDSDKCountryChangedNotification);
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second, (std::vector<bool>{true, true, true}));
}

TEST_F(CartTest, AddSendsOnePostForTheActiveListAndSetsTheBadge) {
  signIn();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  server.route("POST", "/carts/items", Answer::json(R"({"info":{"badge_icon":{"label":"3"}}})", 201));
  auto button = cart->cartButtonItemTouchBlock({});
  std::vector<bool> changes;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      kVDCartCountChangeNotification, nullptr,
      [&](const platform::Notification& n) { changes.push_back(n.userInfo.at("animated").as_bool()); });
  int successes = 0;
  cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      "VDA1", std::nullopt, std::nullopt, [&] { ++successes; }, [](const auto&) { FAIL(); });
  ASSERT_TRUE(settle());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "3");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0]);                                         // animated
  EXPECT_EQ(button->content()->icon()->imageName(), "cartEmpty");  // drawn 0.4 s after an add
  platform::MainLoop::main().advanceBy(0.4);
  EXPECT_EQ(button->content()->icon()->imageName(), "cartIcon");
  EXPECT_EQ(button->content()->badgeLabel()->text(), "3");
  EXPECT_FALSE(button->content()->badgeLabel()->isHidden());

  ASSERT_EQ(server.requestCount(), 1u);
  auto request = *server.lastRequest();
  EXPECT_EQ(request.body, R"({"item_id":"VDA1","quantity":1})");
  EXPECT_EQ(request.param("user_id"), "7");
  EXPECT_EQ(request.param("site_id"), "VDA");
  EXPECT_EQ(request.header("X-CLIENT-NAME"), "native");
  EXPECT_EQ(request.header("X-CLIENT-VERSION"), "0.3");
  EXPECT_EQ(request.header("X-public"), "true");
  EXPECT_EQ(request.header("Authorization"), "Bearer token-7");

  server.clearRequests();
  cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      "VDA2", "V9", 2, [&] { ++successes; }, [](const auto&) { FAIL(); });
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.lastRequest()->body, R"({"item_id":"VDA2","variation_id":"V9","quantity":2})");
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

struct AddFailureCase {
  const char* label;
  Answer answer;
  std::string message;  // empty: the cart's "ERROR_ADD_PRODUCT" text
};

TEST_F(CartTest, AFailedAddGivesTheServersOrTheCartsMessageAndFetchesTheBadge) {
  signIn();
  const AddFailureCase cases[] = {
      {"server message", Answer::json(R"({"display_message":"Sin stock"})", 400), "Sin stock"},
      {"empty server message", Answer::json(R"({"display_message":""})", 400), ""},
      {"body not JSON", Answer::text("oops", 500), ""},
      {"answer not an object", Answer::json("[]", 200), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    server.clearRequests();
    server.route("POST", "/carts/items", c.answer);
    server.route("GET", "/carts/info", Answer::json(R"({"badge_icon":{"label":"5"}})"));
    std::string message;
    cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
        "VDA1", std::nullopt, 1, [] { FAIL(); }, [&](const auto& error) { message = error->displayMessage(); });
    ASSERT_TRUE(settle());
    EXPECT_EQ(message, c.message.empty() ? VDCartBundle::localizedString("ERROR_ADD_PRODUCT") : c.message);
    EXPECT_EQ(server.requestCount("GET", "/carts/info"), 1u);
    EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "5");
  }
}

TEST_F(CartTest, ACancelledLoginReachesTheCancelBlockOnlyWhenGiven) {
  int cancels = 0;
  std::optional<std::string> message;
  cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      "VDA1", std::nullopt, 1, [] { FAIL(); }, [](const auto&) { FAIL(); },
      [&](const auto& error) {
        ++cancels;
        message = error->displayMessage();
      });
  cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      "VDA2", std::nullopt, 1, [] { FAIL(); }, [](const auto&) { FAIL(); });
  platform::MainLoop::main().runUntilIdle();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
  ASSERT_TRUE(settle());
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(message, VDCartBundle::localizedString("GENERIC_ERROR_MESSAGE"));
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CartTest, AnEmptyItemIdSendsNothing) {
  signIn();
  cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(
      "", std::nullopt, 1, [] { FAIL(); }, [](const auto&) { FAIL(); });
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CartTest, TheBadgeIsFetchedForTheUserAndClearedWithoutOne) {
  server.route("GET", "/carts/info", {Answer::json(R"({"badge_icon":{"label":"2"}})"), Answer::text("no", 500)});
  signIn();
  cart->refreshCartInfo();
  ASSERT_TRUE(settle());
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "2");
  EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer token-7");
  cart->refreshCartInfo();  // a failed fetch keeps the text
  ASSERT_TRUE(settle());
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "2");

  VDRestClientManager::sharedInstance()->setSession(nullptr);
  cart->refreshCartInfo();
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "");
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(CartTest, EachButtonOpensItsOwnCartScreen) {
  std::vector<platform::Ref<platform::ViewController>> screens;
  auto first = cart->cartButtonItemTouchBlock([&](const auto& screen) { screens.push_back(screen); });
  auto second = cart->cartButtonItemTouchBlock([&](const auto& screen) { screens.push_back(screen); });
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->simulateTap());
  auto tap = std::dynamic_pointer_cast<platform::TapGestureRecognizer>(second->content()->gestureRecognizers().front());
  ASSERT_TRUE(tap);
  EXPECT_TRUE(tap->simulateTap());
  ASSERT_EQ(screens.size(), 2u);
  ASSERT_TRUE(screens[0] && screens[1]);
  EXPECT_EQ(screens[0]->className(), VDCartViewController::staticClassName());
  EXPECT_NE(screens[0], screens[1]);
  EXPECT_TRUE(cart->cartButtonItemTouchBlock({})->simulateTap());  // no block: nothing to hand over
}

TEST_F(CartTest, BecomingActiveEvaluatesAndRefreshesTheBadge) {
  VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{kVDCartFeatureFlag, "yes"}});
  VDCartBarButtonItem::setCartItemsCountText("9", false);
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      platform::kApplicationDidBecomeActiveNotification);
  EXPECT_TRUE(cart->isCartEnable());
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "");  // signed out
}

}  // namespace
