#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutOrderPreferences.h"

#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"

VD_REGISTER_CLASS(VDCheckoutOrderPreferences, Object);
VD_REGISTER_CLASS(VDCheckoutSubscriptionPreferences, Object);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutOrderPreferencesDelegate, Object);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutSubscriptionsPreferencesDelegate, Object);

platform::Ref<VDCheckoutOrderPreferences> VDCheckoutOrderPreferences::copy() const {
  auto copy = std::make_shared<VDCheckoutOrderPreferences>();
  copy->orderId = orderId;
  return copy;
}

platform::Ref<VDCheckoutSubscriptionPreferences> VDCheckoutSubscriptionPreferences::copy() const {
  auto copy = std::make_shared<VDCheckoutSubscriptionPreferences>();
  copy->subscriptionId = subscriptionId;
  return copy;
}

void VDCheckoutOrderPreferencesDelegate::updteOrderId(std::optional<int64_t> orderId) {
  if (checkoutContext_) checkoutContext_->orderPreferences->orderId = orderId;
}

std::optional<int64_t> VDCheckoutOrderPreferencesDelegate::orderId() const {
  return checkoutContext_ ? checkoutContext_->orderPreferences->orderId : std::nullopt;
}

std::vector<VDCheckoutCommonOrderResponsePayment> VDCheckoutOrderPreferencesDelegate::arrayPayments() {
  if (!checkoutContext_ || !checkoutContext_->orderResponseReadModel) return {};
  const auto& order = checkoutContext_->orderResponseReadModel->orderModel;
  return order ? order->payments : std::vector<VDCheckoutCommonOrderResponsePayment>{};
}

void VDCheckoutSubscriptionsPreferencesDelegate::updateSusbscriptionId(std::optional<int64_t> subscriptionId) {
  if (checkoutContext_) checkoutContext_->subscriptionPreferences->subscriptionId = subscriptionId;
}

std::optional<int64_t> VDCheckoutSubscriptionsPreferencesDelegate::subscriptionId() const {
  return checkoutContext_ ? checkoutContext_->subscriptionPreferences->subscriptionId : std::nullopt;
}
