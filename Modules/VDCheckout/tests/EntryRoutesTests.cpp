#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "VDCheckout/Checkout/CheckoutOptions/VDCheckoutOptionsLoadingViewControllers.h"
#include "VDCheckout/Checkout/Commons/Util/VDCheckoutCommonActionModel.h"
#include "VDCheckout/Checkout/Commons/Util/VDCheckoutFlowTypeUtils.h"

namespace {

platform::Ref<VDCheckoutRouteLoadingViewController> open(const std::string& link) {
  return std::dynamic_pointer_cast<VDCheckoutRouteLoadingViewController>(
      VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(link), false));
}

TEST(CheckoutEntryRoutes, EachLinkOpensItsLoadingScreenWithTheLinksParameters) {
  struct Case {
    const char* link;
    const char* screen;
    const char* itemId;  // nullptr: no path parameter
  } cases[] = {
      {"kelto://checkoutv2/congrats?order_id=5&payment_id=9", "VDCheckoutCongratsLoadingViewController", nullptr},
      {"kelto://checkoutv2/VDA123?quantity=2", "VDCheckoutOptionsLoadingViewController", "VDA123"},
      {"kelto://checkoutv2?order_id=5", "VDCheckoutOptionsLoadingViewController", nullptr},
      {"kelto://checkout_payment_only/VDA200?flow_type=contract", "VDCheckoutPaymentOnlyOptionsLoadingViewController",
       "VDA200"},
      {"kelto://checkout_payment_only?order_id=555", "VDCheckoutPaymentOnlyOptionsLoadingViewController", nullptr},
  };
  for (const auto& c : cases) {
    auto screen = open(c.link);
    ASSERT_TRUE(screen) << c.link;
    EXPECT_EQ(screen->className(), c.screen) << c.link;
    const auto* params = screen->routeParameters().if_contains("params");
    const auto* item = params && params->is_object() ? params->as_object().if_contains("itemId") : nullptr;
    if (c.itemId) {
      ASSERT_TRUE(item && item->is_string()) << c.link;
      EXPECT_EQ(item->as_string(), c.itemId);
    } else {
      EXPECT_FALSE(item) << c.link;
    }
  }
}

TEST(CheckoutFlowTypes, TextFormsAndTheNullOrEmptyTest) {
  EXPECT_EQ(VDCheckoutFlowTypeUtils::checkFlowType(std::nullopt), "reservation");
  EXPECT_EQ(VDCheckoutFlowTypeUtils::checkFlowType(""), "reservation");
  EXPECT_EQ(VDCheckoutFlowTypeUtils::checkFlowType("purchase"), "purchase");

  EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeWithString("reservation"), VDCheckoutFlowTypeReservation);
  EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeWithString("contract"), VDCheckoutFlowTypeContract);
  EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeWithString("subscription"), VDCheckoutFlowTypeSubscription);
  for (std::optional<std::string> other :
       {std::optional<std::string>("Reservation"), std::optional<std::string>(""), std::optional<std::string>()}) {
    EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeWithString(other), VDCheckoutFlowTypePurchase);
  }
  EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeToString(1), "reservation");
  EXPECT_EQ(VDCheckoutFlowTypeUtils::flowTypeToString(2), "contract");
  for (unsigned long none : {0ul, 3ul, 9ul}) EXPECT_FALSE(VDCheckoutFlowTypeUtils::flowTypeToString(none)) << none;
  EXPECT_EQ(VDCheckoutFlowTypeUtils::getPaymentOnlyLoadingMessageByFlowType("contract"),
            kLoadingCheckoutOptionsContractMessageKey);
  EXPECT_EQ(VDCheckoutFlowTypeUtils::getPaymentOnlyLoadingMessageByFlowType("reservation"),
            kLoadingCheckoutOptionsMessageKey);

  platform::json::Value null, empty = "", spaces = " ", number = 0;
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(static_cast<const platform::json::Value*>(nullptr)));
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(&null));
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(&empty));
  EXPECT_FALSE(VDCheckoutUtils::isNullOrEmpty(&spaces));
  EXPECT_FALSE(VDCheckoutUtils::isNullOrEmpty(&number));
}

TEST(CheckoutActionModel, KeepsTextValuesAndLeavesOthersAbsent) {
  auto action = VDCheckoutCommonActionModel::initWithDictionary(
      platform::json::Object{{"id", "retry"}, {"text", "Try again"}, {"url", 7}});
  EXPECT_EQ(action->actionId(), "retry");
  EXPECT_EQ(action->text(), "Try again");
  EXPECT_FALSE(action->url());
  EXPECT_FALSE(VDCheckoutCommonActionModel::initWithDictionary({})->actionId());
}

}  // namespace
