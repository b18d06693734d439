// The cart operations over real HTTP: what each sends, what it refuses to send, the failure texts, and how the
// badge follows the answers.
#include <gtest/gtest.h>

#include "CartTestSupport.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Manager/VDCartServiceManager.h"
#include "VDCart/Views/VDCartBarButtonItem.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "testserver/TestServer.h"

namespace {

using platform::Ref;
using testserver::Answer;

class CartServiceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    carttest::signInOnSite("42", "VDA");
  }
  static void settle() {
    ASSERT_TRUE(platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5));
    platform::MainLoop::main().runUntilIdle();
  }
  static void destination(const std::string& zipCode) {
    VDCoreUserDefaults::coreUserDefaults()->setShippingDestination(VDShippingDestination::initWithZipCode(zipCode));
  }

  testserver::TestServer server;
  Ref<VDCartServiceManager> manager = VDCartServiceManager::sharedVDCartServiceManager();
  std::vector<Ref<VDCartModel>> carts;
  std::vector<std::string> failures;
  VDCartServiceManager::CartBlock onCart = [this](const auto& cart) { carts.push_back(cart); };
  VDCartServiceManager::ErrorBlock onError = [this](const auto& error) { failures.push_back(error->displayMessage()); };
};

TEST_F(CartServiceManagerTest, EachOperationSendsItsRequest) {
  destination("1425");
  server.route("GET", "/carts*", Answer::json("{}"));
  server.route("PUT", "/carts*", Answer::json("{}"));
  server.route("POST", "/carts*", Answer::json("{}"));
  server.route("DELETE", "/carts*", Answer::json("{}"));
  struct Case {
    const char* name;
    std::function<VDCartServiceManager::Service()> run;
    const char* method;
    const char* path;
    const char* body;
    bool destination;
  };
  auto options = [](const auto&) {};
  const Case cases[] = {
      {"get cart", [&] { return manager->getCartSuccessFailureCancel(onCart, onError, {}); }, "GET", "/carts", "",
       true},
      {"remove", [&] { return manager->removeItemWithIdSuccessFailure("L1", onCart, onError); }, "DELETE",
       "/carts/items/L1", "", false},
      {"remove an odd id", [&] { return manager->removeItemWithIdSuccessFailure("../info?x=1", onCart, onError); },
       "DELETE", "/carts/items/..%2Finfo%3Fx=1", "", false},
      {"notification", [&] { return manager->removeNotificationItemIdSuccessFailure("L1", onCart, onError); }, "DELETE",
       "/carts/items/L1/notifications", "", false},
      {"add saved",
       [&] {
         return manager->addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
             "VDA9", "17000000001", 2, true, onCart, onError, {});
       },
       "POST", "/carts/items",
       R"({"item_id":"VDA9","variation_id":"17000000001","quantity":2,"status":"saved_for_later"})", false},
      {"bulk",
       [&] {
         return manager->addItemsSuccessFailureCancel(
             {std::make_shared<VDCartItem>("VDA1", std::nullopt, std::nullopt)}, onCart, onError, {});
       },
       "POST", "/carts/items/bulk", "[\n  {\n    \"item_id\": \"VDA1\",\n    \"quantity\": 1\n  }\n]", false},
      {"move", [&] { return manager->moveToSaveListAndItemWithIdSuccessFailure(true, "L1", onCart, onError); }, "PUT",
       "/carts/items/L1", R"({"list":"saved_for_later"})", false},
      {"quantity", [&] { return manager->changeQuantityWithItemIdAndQuantitySuccessFailure("L1", 3, onCart, onError); },
       "PUT", "/carts/items/L1", R"({"quantity":3})", false},
      {"options", [&] { return manager->getShippingOptionsForTypeSuccessFailure("input", options, onError); }, "GET",
       "/carts/shipping/input", "", true},
      {"shipping", [&] { return manager->changeShippingTypeValueSuccessFailure("zipcode", "1425", onCart, onError); },
       "PUT", "/carts/shipping", R"({"type":"zipcode","value":"1425"})", false},
  };
  for (const auto& c : cases) {
    server.clearRequests();
    ASSERT_NE(c.run(), nullptr) << c.name;
    settle();
    ASSERT_EQ(server.requestCount(), 1u) << c.name;
    auto request = *server.lastRequest();
    EXPECT_EQ(request.method, c.method) << c.name;
    EXPECT_EQ(request.path, c.path) << c.name;
    if (c.method != std::string("GET") && c.method != std::string("DELETE")) {
      EXPECT_EQ(request.body, c.body) << c.name;
    }
    EXPECT_EQ(request.param("user_id"), "42") << c.name;
    EXPECT_EQ(request.param("site_id"), "VDA") << c.name;
    EXPECT_EQ(request.header("X-CLIENT-VERSION"), "0.3") << c.name;
    EXPECT_EQ(request.header("X-DESTINATION-VALUE").has_value(), c.destination) << c.name;
  }
  EXPECT_TRUE(failures.empty());
}

TEST_F(CartServiceManagerTest, InputThatMakesNoRequestSendsNothingAndCallsNothing) {
  EXPECT_EQ(manager->removeItemWithIdSuccessFailure("", onCart, onError), nullptr);
  EXPECT_EQ(manager->addItemsSuccessFailureCancel({}, onCart, onError, {}), nullptr);
  EXPECT_EQ(manager->moveToSaveListAndItemWithIdSuccessFailure(false, "", onCart, onError), nullptr);
  EXPECT_EQ(manager->changeQuantityWithItemIdAndQuantitySuccessFailure("L1", std::nullopt, onCart, onError), nullptr);
  EXPECT_EQ(manager->changeShippingTypeValueSuccessFailure("zipcode", std::nullopt, onCart, onError), nullptr);
  EXPECT_EQ(manager->addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel("", std::nullopt, 1, false,
                                                                                          onCart, onError, {}),
            nullptr);
  settle();
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_TRUE(carts.empty());
  EXPECT_TRUE(failures.empty());
}

TEST_F(CartServiceManagerTest, FailuresCarryTheOperationsTextAndFetchTheBadge) {
  server.route("PUT", "/carts/items/L1", Answer::text("down", 503));
  server.route("GET", "/carts/info", Answer::json(R"({"badge_icon":{"label":"4"}})"));
  (void)manager->moveToSaveListAndItemWithIdSuccessFailure(true, "L1", onCart, onError);
  settle();
  (void)manager->moveToSaveListAndItemWithIdSuccessFailure(false, "L1", onCart, onError);
  settle();
  (void)manager->changeQuantityWithItemIdAndQuantitySuccessFailure("L1", 2, onCart, onError);
  settle();
  EXPECT_EQ(failures, (std::vector<std::string>{VDCartBundle::localizedString("ERROR_MOVE_SAVE"),
                                                VDCartBundle::localizedString("ERROR_MOVE_CART"),
                                                VDCartBundle::localizedString("ERROR_CHANGE_QUANTITY")}));
  EXPECT_EQ(server.requestCount("GET", "/carts/info"), 3u);
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "4");

  server.clearRequests();
  server.route("DELETE", "/carts/items/L1/notifications", Answer::text("down", 503));
  (void)manager->removeNotificationItemIdSuccessFailure("L1", onCart, onError);
  settle();
  EXPECT_EQ(server.requestCount("GET", "/carts/info"), 0u);  // never touches the badge
}

TEST_F(CartServiceManagerTest, ALateAnswerNeverOverwritesANewerBadge) {
  server.route("GET", "/carts", Answer::json(R"({"info":{"badge_icon":{"label":"1"}}})").withDelay(300));
  server.route("DELETE", "/carts/items/L1", Answer::json(R"({"info":{"badge_icon":{"label":"0"}}})"));
  (void)manager->getCartSuccessFailureCancel(onCart, onError, {});
  (void)manager->removeItemWithIdSuccessFailure("L1", onCart, onError);
  settle();
  EXPECT_EQ(carts.size(), 2u);
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "0");

  server.route("PUT", "/carts/items/L1", Answer::json("{}"));
  (void)manager->changeQuantityWithItemIdAndQuantitySuccessFailure("L1", 2, onCart, onError);
  settle();
  EXPECT_EQ(VDCartBarButtonItem::cartItemsCountText(), "0");  // an answer without a badge keeps it
}

}  // namespace
