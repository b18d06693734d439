#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Testing/UIDriver.h"
#include "VDCheckout/Checkout/CheckoutOptions/VDCheckoutOptionsLoadingViewControllers.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
#include "testserver/TestServer.h"

namespace {

const char* kStoredAddressOptions = R"({
  "flow_type": "purchase",
  "item": {"id": "VDA123", "price": 16777217.01, "quantity": 1, "currency_id": "ARS", "seller_id": 9},
  "shipping": {"stored_address": {"addresses": [{"id": 1, "zip_code": "1425"}]}}
})";

class OptionsLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    VDSession::Values values;
    values.accessToken = "token-5";
    values.userId = "5";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  // [home, item, the link's screen] in a window, once every request has been answered.
  Ref<VDCheckoutBaseOptionsLoadingViewController> open(const std::string& link) {
    auto screen = std::dynamic_pointer_cast<VDCheckoutBaseOptionsLoadingViewController>(
        VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
    EXPECT_TRUE(screen) << link;
    if (!screen) return nullptr;
    navigation = platform::NavigationController::withRoot(named("home"));
    navigation->pushViewController(named("item"), false);
    driver.emplace(platform::testing::UIDriver::forRoot(navigation));
    navigation->pushViewController(screen, false);
    EXPECT_TRUE(settle());
    return screen;
  }
  bool settle() {
    bool ok = platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5);
    driver->settle();
    return ok;
  }

  testserver::TestServer server;
  Ref<platform::NavigationController> navigation;
  std::optional<platform::testing::UIDriver> driver;
};

TEST_F(OptionsLoadingTest, TheOptionsStartTheFirstShippingStepAndTheLoadingScreenLeaves) {
  server.route("GET", "/checkout/v2/items/VDA123/options?quantity=2", testserver::Answer::json(kStoredAddressOptions));
  auto loading = open("kelto://checkoutv2/VDA123?quantity=2&source=vip");
  ASSERT_TRUE(loading);
  EXPECT_EQ(stackOf(*navigation),
            (std::vector<std::string>{"home", "item", "VDCheckoutShippingOptionSelectionViewController"}));
  auto manager = std::dynamic_pointer_cast<VDCheckoutWorkflowManager>(loading->manager());
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->contextDelegate()->source(), "vip");
  EXPECT_EQ(manager->contextDelegate()->productsAmount(), *platform::Decimal::fromString("16777217.01"));
  ASSERT_TRUE(server.lastRequest());
  EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer token-5");
}

TEST_F(OptionsLoadingTest, AReservationStartsOnThePaymentSelection) {
  server.route("GET", "/checkout/v2/payment_only/orders/555/options",
               testserver::Answer::json(R"({"flow_type": "reservation", "item": {"id": "VDA200"}})"));
  ASSERT_TRUE(open("kelto://checkout_payment_only?order_id=555"));
  EXPECT_EQ(stackOf(*navigation),
            (std::vector<std::string>{"home", "item", "VDCheckoutCommonPaymentOptionsSelectorViewController"}));
}

TEST_F(OptionsLoadingTest, FailuresStayOnTheLoadingScreenWithTheirError) {
  server.route("GET", "/checkout/v2/items/VDA9/options",
               {testserver::Answer::json(R"({"message": "down"})", 500), testserver::Answer::json(R"([1, 2])")});
  auto loading = open("kelto://checkoutv2/VDA9");
  ASSERT_TRUE(loading);
  ASSERT_TRUE(loading->errorView());
  EXPECT_TRUE(loading->errorView()->isRetryButtonShown());
  loading->requestOptions();  // the answer is now of the wrong shape: a failure, not an empty flow
  EXPECT_TRUE(settle());
  EXPECT_EQ(stackOf(*navigation).back(), "VDCheckoutOptionsLoadingViewController");
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(OptionsLoadingTest, LinkIdsOfAnotherFormAreNeverSent) {
  for (const char* link : {"kelto://checkoutv2/VDA%2F..%2Forders", "kelto://checkoutv2?order_id=5%2F6",
                           "kelto://checkout_payment_only?order_id=abc", "kelto://checkout_payment_only"}) {
    auto loading = open(link);
    ASSERT_TRUE(loading) << link;
    EXPECT_TRUE(loading->errorView()) << link;
  }
  EXPECT_TRUE(server.requests().empty());
}

}  // namespace

namespace {

TEST_F(OptionsLoadingTest, ALeftFlowWipesItsSecurityCodesAndFreesItsManager) {
  server.route("GET", "/checkout/v2/items/VDA123/options", testserver::Answer::json(kStoredAddressOptions));
  auto loading = open("kelto://checkoutv2/VDA123");
  ASSERT_TRUE(loading);
  auto manager = std::dynamic_pointer_cast<VDCheckoutWorkflowManager>(loading->manager());
  ASSERT_TRUE(manager);
  auto cache = manager->checkoutContext()->cacheInfo->paymentCache;
  cache->saveCardTokensForCardIdCardTokensToStoreSecurityCode(7, {"tok"}, "123");
  platform::Weak<VDCheckoutWorkflowManager> weakManager = manager;
  loading.reset();
  manager->exitCheckout();
  manager.reset();
  driver->settle();
  EXPECT_EQ(stackOf(*navigation), (std::vector<std::string>{"home", "item"}));
  EXPECT_FALSE(cache->cardSecurityCodeForCardId(7));
  EXPECT_TRUE(weakManager.expired());
}

}  // namespace

namespace {

TEST(CheckoutOptionsAnswer, AnAnswerWithoutItemIsRefusedAndWrongKindsAreLeftAbsent) {
  for (const char* text : {"null", "[]", R"("options")", "{}", R"({"item": [1]})", R"({"item": "VDA1"})"}) {
    auto json = platform::json::parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_FALSE(VDCheckoutOptions::createInstanceWithJson(&*json).ok()) << text;
  }
  EXPECT_FALSE(VDCheckoutOptions::createInstanceWithJson(nullptr).ok());

  auto json = platform::json::parse(R"({"flow_type": "Reservation",
      "item": {"id": 5, "price": "90", "quantity": 2, "seller_id": -1},
      "shipping": {"stored_address": {"addresses": [{"id": 1}, "x"]}}})");
  auto options = VDCheckoutOptions::createInstanceWithJson(&*json);
  ASSERT_TRUE(options.ok());
  const auto& read = *options.value();
  EXPECT_EQ(read.flowType, VDCheckoutFlowTypePurchase);
  EXPECT_FALSE(read.item->itemId);
  EXPECT_FALSE(read.item->price);
  EXPECT_EQ(read.item->quantity, 2);
  EXPECT_FALSE(read.item->sellerId);
  EXPECT_EQ(read.shipping->storedAddresses.size(), 1u);
  EXPECT_FALSE(read.buyerIsPendingPhone);
}

}  // namespace
