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
    paymentPreferencesList.push_back(preferences);
  } else {
    *same = preferences;
  }
  currentPayment = preferences->paymentReferenceId.value_or("");
}

platform::Ref<VDCheckoutPaymentPreferencesDelegate> VDCheckoutPaymentPreferencesDelegate::copyForNewFlow() const {
  auto copy = std::make_shared<VDCheckoutPaymentPreferencesDelegate>();
  copy->paymentPreferencesList = paymentPreferencesList;
  copy->currentPayment = currentPayment;
  return copy;
}

platform::Ref<VDCheckoutCommonPaymentPreferences> VDCheckoutPaymentPreferencesDelegate::paymentPreferencesByReferenceId(
    const std::string& referenceId) const {
  auto found = std::find_if(paymentPreferencesList.rbegin(), paymentPreferencesList.rend(),
                            [&](const auto& saved) { return saved->paymentReferenceId == referenceId; });
  return found == paymentPreferencesList.rend() ? nullptr : *found;
}

platform::Ref<VDCheckoutCommonPaymentPreferences> VDCheckoutPaymentPreferencesDelegate::accountMoneyPreferences()
    const {
  auto found = std::find_if(paymentPreferencesList.begin(), paymentPreferencesList.end(), [](const auto& saved) {
    return saved->selectedOption && saved->selectedOption->isAccountMoney();
  });
  return found == paymentPreferencesList.end() ? nullptr : *found;
}

bool VDCheckoutPaymentPreferencesDelegate::isPaymentPending() {
  auto current = currentPaymentPreferences();
  if (!current || !current->selectedOption) return false;
  const auto& option = *current->selectedOption;
  return option.isTicket() || option.isCash() || option.isPayPoint() || option.isTransfer();
}
