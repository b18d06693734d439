#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"

namespace {

using platform::Decimal;
using platform::Ref;

Decimal dec(const char* text) { return *Decimal::fromString(text); }

class Payments : public VDCheckoutCommonPaymentPreferencesDelegate {
 public:
  Ref<VDCheckoutCommonPaymentPreferences> current;
  Ref<VDCheckoutCommonPaymentPreferences> currentPaymentPreferences() override { return current; }
  void choose(std::optional<std::string> paymentTypeId) {
    current = std::make_shared<VDCheckoutCommonPaymentPreferences>();
    if (!paymentTypeId) return;
    current->selectedOption = std::make_shared<VDCheckoutCommonPaymentOptionModel>();
    current->selectedOption->paymentTypeId = std::move(paymentTypeId);
  }
};

// The purchase: a subscription of 2 units, base price 100, price 90, a discount of 10 a unit,
// shipping 15 and a coupon of 20 with an id.
struct Purchase {
  Ref<VDCheckoutContext> context = VDCheckoutContext::initWithSource("vip");
  Ref<Payments> payments = std::make_shared<Payments>();
  VDCheckoutContextDelegate delegate{context, payments};

  Purchase() {
    auto options = std::make_shared<VDCheckoutOptions>();
    options->flowType = VDCheckoutFlowTypeSubscription;
    options->item = std::make_shared<VDCheckoutItem>();
    options->item->quantity = 2;
    options->item->basePrice = dec("100");
    options->item->price = dec("90");
    options->item->subscriptionDiscount = dec("10");
    options->coupon = std::make_shared<VDCheckoutCommonPaymentCoupon>();
    options->coupon->identifier = "COUPON20";
    options->coupon->amount = dec("20");
    context->checkoutOptions = options;
    auto shipping = std::make_shared<VDCheckoutCommonShippingOption>();
    shipping->price = dec("15");
    context->shippingPreferences->shippingOption = shipping;
  }
};

TEST(CheckoutDirectContext, AmountsOfASubscriptionWithCouponByPaymentMethod) {
  Purchase purchase;
  auto& delegate = purchase.delegate;
  EXPECT_EQ(delegate.productsAmount(), dec("200"));
  EXPECT_EQ(delegate.orderAmountWithNoDiscount(), dec("215"));
  EXPECT_EQ(delegate.subscriptionDiscount(), dec("20"));

  struct Case {
    std::optional<std::string> payment;  // none: no method chosen yet
    bool coupon;
    const char* order;
  } cases[] = {{"credit_card", true, "175"}, {"cash", false, "195"}, {std::nullopt, false, "195"}};
  for (const auto& c : cases) {
    purchase.payments->choose(c.payment);
    EXPECT_EQ(delegate.mustApplyCoupon(), c.coupon) << c.payment.value_or("none");
    EXPECT_EQ(delegate.orderAmount(), dec(c.order)) << c.payment.value_or("none");
  }
  purchase.payments->current = nullptr;
  EXPECT_EQ(delegate.orderAmount(), dec("195"));

  purchase.payments->choose("credit_card");
  purchase.context->checkoutOptions->coupon->identifier.reset();  // a coupon without an id never applies
  EXPECT_FALSE(delegate.mustApplyCoupon());
  EXPECT_EQ(delegate.couponAmount(), dec("20"));
}

TEST(CheckoutDirectContext, TheSubscriptionDiscountAppliesOnlyToSubscriptionsWithADiscount) {
  Purchase purchase;
  purchase.context->checkoutOptions->item->subscriptionDiscount = dec("0");
  EXPECT_FALSE(purchase.delegate.hasSubscriptionDiscount());
  EXPECT_EQ(purchase.delegate.productsAmount(), dec("180"));  // the price, not the base price

  Purchase plain;
  plain.context->checkoutOptions->flowType = VDCheckoutFlowTypePurchase;
  EXPECT_FALSE(plain.delegate.hasSubscriptionDiscount());
  EXPECT_EQ(plain.delegate.orderAmount(), dec("195"));  // 180 + 15, no discount, no method chosen
}

TEST(CheckoutDirectContext, AmountsStayExactBeyondSinglePrecision) {
  Purchase purchase;
  purchase.context->checkoutOptions->flowType = VDCheckoutFlowTypePurchase;
  auto& item = *purchase.context->checkoutOptions->item;
  item.price = dec("16777217");
  item.quantity = 1;
  purchase.context->shippingPreferences->shippingOption->price = dec("0.01");
  EXPECT_EQ(purchase.delegate.productsAmount(), dec("16777217"));
  EXPECT_EQ(purchase.delegate.orderAmountWithNoDiscount(), dec("16777217.01"));
}

TEST(CheckoutDirectContext, WithoutOptionsOrShippingPriceNothingIsAdded) {
  VDCheckoutContextDelegate empty(std::make_shared<VDCheckoutContext>(), nullptr);
  EXPECT_EQ(empty.productsAmount(), Decimal(0));
  EXPECT_EQ(empty.orderAmount(), Decimal(0));
  EXPECT_FALSE(empty.couponAmount());
  EXPECT_FALSE(empty.isRecoveryFlow());
  EXPECT_FALSE(empty.mustApplyCoupon());
  EXPECT_FALSE(empty.item());

  Purchase pickUp;
  pickUp.context->shippingPreferences->shippingOption->price.reset();
  EXPECT_EQ(pickUp.delegate.orderAmountWithNoDiscount(), pickUp.delegate.productsAmount());
}

TEST(CheckoutDirectContext, BuyerPhoneAndRecoveryFlow) {
  Purchase purchase;
  EXPECT_FALSE(purchase.delegate.needsBuyerData());  // no buyer settings
  purchase.context->checkoutOptions->buyerIsPendingPhone = true;
  EXPECT_TRUE(purchase.delegate.needsBuyerData());
  purchase.delegate.saveBuyerPhoneNumber("");
  purchase.delegate.saveBuyerPhoneNumber(std::nullopt);
  EXPECT_TRUE(purchase.delegate.needsBuyerData());
  purchase.delegate.saveBuyerPhoneNumber("1155550000");
  purchase.delegate.saveBuyerPhoneNumber("");
  EXPECT_EQ(purchase.delegate.buyerPhoneNumber(), "1155550000");
  EXPECT_FALSE(purchase.delegate.needsBuyerData());

  purchase.context->checkoutOptions->orderId = 555;
  EXPECT_TRUE(purchase.delegate.isRecoveryFlow());
  EXPECT_EQ(purchase.delegate.orderId(), 555);
  EXPECT_FALSE(purchase.delegate.responseOrderId());
}

TEST(CheckoutDirectContext, OrderAnswersStoreTheOrderAndShipmentIds) {
  Purchase purchase;
  VDCheckoutOrderPreferencesDelegate orders(purchase.context);
  VDCheckoutSubscriptionsPreferencesDelegate subscriptions(purchase.context);
  EXPECT_FALSE(orders.orderId());
  EXPECT_FALSE(subscriptions.subscriptionId());

  auto noOrder = std::make_shared<VDCheckoutOrderResponse>();
  purchase.delegate.setOrderResponse(noOrder);
  EXPECT_FALSE(orders.orderId());

  auto answer = std::make_shared<VDCheckoutOrderResponse>();
  answer->orderModel = VDCheckoutOrderRead{77, VDCheckoutOrderShipment{88}, {{"ref", 1, "approved", "accredited"}}};
  purchase.delegate.setOrderResponse(answer);
  EXPECT_EQ(orders.orderId(), 77);
  EXPECT_EQ(purchase.delegate.responseOrderId(), 77);
  EXPECT_EQ(purchase.context->shippingPreferences->identifier, 88);
  ASSERT_EQ(orders.arrayPayments().size(), 1u);
  EXPECT_EQ(orders.arrayPayments()[0].referenceId, "ref");

  auto withoutShipment = std::make_shared<VDCheckoutOrderResponse>();
  withoutShipment->orderModel = VDCheckoutOrderRead{78, std::nullopt, {}};
  purchase.delegate.setOrderResponse(withoutShipment);
  EXPECT_EQ(orders.orderId(), 78);
  EXPECT_EQ(purchase.context->shippingPreferences->identifier, 88);

  subscriptions.updateSusbscriptionId(9);
  EXPECT_EQ(subscriptions.subscriptionId(), 9);
}

TEST(CheckoutDirectContext, ACopyForANewFlowSharesOptionsAndCopiesTheRest) {
  Purchase purchase;
  auto& source = *purchase.context;
  source.orderPreferences->orderId = 5;
  source.subscriptionPreferences->subscriptionId = 6;
  source.cacheInfo->isInEditMode = true;
  source.cacheInfo->purchaseId = "P1";
  source.checkOrder = true;
  source.buyerPhone = "1155550000";
  source.orderResponseReadModel->orderModel = VDCheckoutOrderRead{5, std::nullopt, {}};

  auto copy = source.copyForNewFlow();
  EXPECT_EQ(copy->checkoutOptions, source.checkoutOptions);
  EXPECT_FALSE(copy->source());
  EXPECT_FALSE(copy->shippingPreferences->shippingOption);
  EXPECT_FALSE(copy->orderResponseReadModel->orderModel);
  EXPECT_TRUE(copy->cacheInfo->isInEditMode);
  EXPECT_FALSE(copy->cacheInfo->purchaseId);
  EXPECT_NE(copy->cacheInfo->paymentCache, source.cacheInfo->paymentCache);
  EXPECT_TRUE(copy->checkOrder);
  EXPECT_EQ(copy->buyerPhone, "1155550000");
  EXPECT_EQ(copy->orderPreferences->orderId, 5);
  EXPECT_EQ(copy->subscriptionPreferences->subscriptionId, 6);
  copy->orderPreferences->orderId = 50;  // the copy's records change on their own
  EXPECT_EQ(source.orderPreferences->orderId, 5);

  VDCheckoutCacheContextDelegate cache(copy);
  cache.setIsInEditMode(false);
  EXPECT_FALSE(copy->cacheInfo->isInEditMode);
  EXPECT_TRUE(source.cacheInfo->isInEditMode);
}

TEST(CheckoutDirectContext, TheBaseDelegateReportsQuestionsItsFlowMustAnswer) {
  class Bare : public VDCheckoutCommonBaseContextDelegate {
    std::optional<std::string> buyerPhoneNumber() override { return std::nullopt; }
    std::optional<int64_t> quantityOfItem() override { return std::nullopt; }
    Decimal productsAmount() override { return 0; }
    std::optional<std::string> currencyId() override { return std::nullopt; }
    bool mustApplyCoupon() override { return false; }
    std::optional<Decimal> couponAmount() override { return std::nullopt; }
    std::optional<std::string> source() override { return std::nullopt; }
  } bare;
  EXPECT_FALSE(bare.isRecoveryFlow());
  EXPECT_FALSE(bare.needsUserIdentification());
  EXPECT_EQ(platform::failedAssertions(),
            (std::vector<std::string>{"You must override isRecoveryFlow in a subclass",
                                      "You must override needsUserIdentification in a subclass"}));
}

}  // namespace
