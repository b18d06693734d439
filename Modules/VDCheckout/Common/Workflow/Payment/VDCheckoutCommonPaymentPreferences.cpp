#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentPreferences.h"

#include <algorithm>

VD_REGISTER_CLASS(VDCheckoutCommonPaymentPreferences, Object);
VD_REGISTER_CLASS(VDCheckoutPaymentPreferencesDelegate, Object);

void VDCheckoutPaymentPreferencesDelegate::savePaymentPreferences(
    const platform::Ref<VDCheckoutCommonPaymentPreferences>& preferences) {
  if (!preferences) return;
  auto same = std::find_if(paymentPreferencesList.begin(), paymentPreferencesList.end(), [&](const auto& saved) {
    return saved->paymentReferenceId == preferences->paymentReferenceId;
  });
  if (same == paymentPreferencesList.end()) {
    currentPayment.clear();
    paymentPreferencesList.push_back(preferences);
    return;
  }
  *same = preferences;
  currentPayment = preferences->paymentReferenceId.value_or("");
}

platform::Ref<VDCheckoutPaymentPreferencesDelegate> VDCheckoutPaymentPreferencesDelegate::copyForNewFlow() const {
  auto copy = std::make_shared<VDCheckoutPaymentPreferencesDelegate>();
  copy->paymentPreferencesList = paymentPreferencesList;
  copy->currentPayment = currentPayment;
  return copy;
}
