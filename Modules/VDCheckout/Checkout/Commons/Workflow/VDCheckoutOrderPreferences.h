#pragma once
// The ids the server gives back once an order or a subscription of the purchase exists, and the delegates
// that read and write them on the direct flow's context. While an order id is stored, the next order call of
// the flow updates that order instead of creating another. Main loop only.
//
//   VDCheckoutOrderPreferencesDelegate orders(context);
//   orders.updteOrderId(5);            // spelled as the flow calls it
//   orders.arrayPayments();            // the payments of the last order answer

#include <cstdint>
#include <optional>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDCheckout/Checkout/Review/VDCheckoutOrderResponse.h"

class VDCheckoutContext;

class VDCheckoutOrderPreferences : public platform::Object {
  VD_OBJECT(VDCheckoutOrderPreferences)

 public:
  std::optional<int64_t> orderId;
  platform::Ref<VDCheckoutOrderPreferences> copy() const;
};

class VDCheckoutSubscriptionPreferences : public platform::Object {
  VD_OBJECT(VDCheckoutSubscriptionPreferences)

 public:
  std::optional<int64_t> subscriptionId;
  platform::Ref<VDCheckoutSubscriptionPreferences> copy() const;
};

class VDCheckoutCommonOrderPreferencesDelegate {
 public:
  virtual ~VDCheckoutCommonOrderPreferencesDelegate() = default;
  virtual std::vector<VDCheckoutCommonOrderResponsePayment> arrayPayments() = 0;
};

class VDCheckoutOrderPreferencesDelegate : public platform::Object, public VDCheckoutCommonOrderPreferencesDelegate {
  VD_OBJECT(VDCheckoutOrderPreferencesDelegate)

 public:
  explicit VDCheckoutOrderPreferencesDelegate(platform::Ref<VDCheckoutContext> checkoutContext)
      : checkoutContext_(std::move(checkoutContext)) {}
  void updteOrderId(std::optional<int64_t> orderId);
  std::optional<int64_t> orderId() const;
  std::vector<VDCheckoutCommonOrderResponsePayment> arrayPayments() override;

 private:
  platform::Ref<VDCheckoutContext> checkoutContext_;
};

class VDCheckoutSubscriptionsPreferencesDelegate : public platform::Object {
  VD_OBJECT(VDCheckoutSubscriptionsPreferencesDelegate)

 public:
  explicit VDCheckoutSubscriptionsPreferencesDelegate(platform::Ref<VDCheckoutContext> checkoutContext)
      : checkoutContext_(std::move(checkoutContext)) {}
  void updateSusbscriptionId(std::optional<int64_t> subscriptionId);
  std::optional<int64_t> subscriptionId() const;

 private:
  platform::Ref<VDCheckoutContext> checkoutContext_;
};
