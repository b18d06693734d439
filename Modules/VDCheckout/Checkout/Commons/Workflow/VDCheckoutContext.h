#pragma once
// The record of one direct checkout (one item, a payment-only order or a subscription), and the delegate that
// answers the purchase's questions from it:
//
//   auto context = VDCheckoutContext::initWithSource("vip");
//   context->checkoutOptions = options;                       // when the options answer arrives
//   VDCheckoutContextDelegate purchase(context, paymentPreferencesDelegate);
//   purchase.orderAmount();   // products + shipping − coupon (card only) − subscription discount
//
// Every question reads the context at call time; with no options answer the amounts are 0 and the tests NO.
// Amounts are exact decimals and are not rounded or clamped. A copy for a new flow (started from review or
// from the result) shares the options, copies the cache info and the order and subscription ids, keeps the
// check-order flag and the buyer's phone, and starts with new shipping choices, no order answer and no source.
// Main loop only.

#include <optional>
#include <string>

#include "VDCheckout/Checkout/CheckoutOptions/Model/VDCheckoutOptions.h"
#include "VDCheckout/Checkout/Commons/Util/VDCheckoutFlowTypeUtils.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutCacheInfo.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutOrderPreferences.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutShippingPreferences.h"
#include "VDCheckout/Checkout/Review/VDCheckoutOrderResponse.h"
#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentPreferences.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonContext.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonContextDelegate.h"

class VDCheckoutContext : public VDCheckoutCommonContext {
  VD_OBJECT(VDCheckoutContext)

 public:
  VDCheckoutContext() = default;
  static platform::Ref<VDCheckoutContext> initWithSource(std::optional<std::string> source);

  platform::Ref<VDCheckoutOptions> checkoutOptions;
  platform::Ref<VDCheckoutShippingPreferences> shippingPreferences = std::make_shared<VDCheckoutShippingPreferences>();
  platform::Ref<VDCheckoutOrderPreferences> orderPreferences = std::make_shared<VDCheckoutOrderPreferences>();
  platform::Ref<VDCheckoutSubscriptionPreferences> subscriptionPreferences =
      std::make_shared<VDCheckoutSubscriptionPreferences>();
  platform::Ref<VDCheckoutCacheInfo> cacheInfo = std::make_shared<VDCheckoutCacheInfo>();
  bool checkOrder = false;
  platform::Ref<VDCheckoutOrderResponse> orderResponseReadModel = std::make_shared<VDCheckoutOrderResponse>();
  std::optional<std::string> buyerPhone;
  const std::optional<std::string>& source() const { return source_; }

  // The buyer must give a phone: the options say it is pending and none was typed in the flow.
  bool needsBuyerData() const;
  void clearShippingPreferences() { shippingPreferences = std::make_shared<VDCheckoutShippingPreferences>(); }
  platform::Ref<VDCheckoutContext> copyForNewFlow() const;
  // The order id and the shipment id of an order answer; what the answer lacks stays as it was.
  void saveOrderShippingIdToContext(const VDCheckoutOrderResponse& response);

 private:
  std::optional<std::string> source_;
};

class VDCheckoutContextDelegate : public VDCheckoutCommonBaseContextDelegate {
  VD_OBJECT(VDCheckoutContextDelegate)

 public:
  VDCheckoutContextDelegate(platform::Ref<VDCheckoutContext> context,
                            platform::Ref<VDCheckoutCommonPaymentPreferencesDelegate> paymentPreferencesDelegate)
      : context_(std::move(context)), paymentPreferencesDelegate_(std::move(paymentPreferencesDelegate)) {}

  const platform::Ref<VDCheckoutContext>& context() const { return context_; }
  bool hasContext() const { return context_ != nullptr; }

  platform::Ref<VDCheckoutItem> item() const;
  std::optional<int64_t> quantityOfItem() override;
  std::optional<std::string> currencyId() override;
  std::optional<uint64_t> sellerId() const;
  std::optional<std::string> sellerName() const;
  std::optional<std::string> shippingMode() const;
  VDCheckoutFlowType flowType() const;
  std::optional<int64_t> orderId() const;
  bool isRecoveryFlow() override;
  std::optional<std::string> source() override;
  bool checkOrder() const;
  void setCheckOrder(bool checkOrder);
  platform::Ref<VDCheckoutOrderResponse> orderResponse() const;
  void setOrderResponse(platform::Ref<VDCheckoutOrderResponse> response);
  std::optional<int64_t> responseOrderId() const;
  std::optional<std::string> buyerPhoneNumber() override;
  // Keeps the phone only when it is not empty.
  void saveBuyerPhoneNumber(const std::optional<std::string>& phone) override;
  bool needsBuyerData() override;
  void clearShippingPreferences();

  // Unit price (the base price when the subscription discount applies) × quantity.
  platform::Decimal productsAmount() override;
  // Products plus the chosen shipping option's price, when it has one.
  platform::Decimal orderAmountWithNoDiscount();
  std::optional<platform::Decimal> couponAmount() override;
  // A coupon with an id, once a payment other than cash is chosen.
  bool mustApplyCoupon() override;
  platform::Decimal subscriptionDiscount() override;
  bool hasSubscriptionDiscount();
  platform::Decimal orderAmount();

 private:
  platform::Ref<VDCheckoutContext> context_;
  platform::Ref<VDCheckoutCommonPaymentPreferencesDelegate> paymentPreferencesDelegate_;
};
