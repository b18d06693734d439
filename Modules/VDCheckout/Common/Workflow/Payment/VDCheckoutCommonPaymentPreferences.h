#pragma once
// One payment being put together, as far as the flow engine reads it so far (the chosen method), and the
// protocol of the flow's payment choices: the payments form an ordered list whose last one is being edited.
// Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDCheckout/Common/Model/Payment/VDCheckoutCommonPaymentOptionStandIns.h"

class VDCheckoutCommonPaymentPreferences : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPaymentPreferences)

 public:
  // Names the payment in the discounts and order requests (40 lower-case hex characters).
  std::optional<std::string> paymentReferenceId;
  platform::Ref<VDCheckoutCommonPaymentOptionModel> selectedOption;
  // The kind of a grouped choice (pay points, transfers, a group of stored cards) that has no option model.
  std::optional<std::string> paymentTypeId;
  // What the payment form asks: 0 a whole new card, 1 a stored card's security code, 2 the payer's
  // identification only.
  long requiredInfoType = 0;
};

class VDCheckoutCommonPaymentPreferencesDelegate {
 public:
  virtual ~VDCheckoutCommonPaymentPreferencesDelegate() = default;
  // The payment being edited (the last of the list), or none before any choice.
  virtual platform::Ref<VDCheckoutCommonPaymentPreferences> currentPaymentPreferences() = 0;
};

// The direct flow's payments, in order; the last one is the current one.
class VDCheckoutPaymentPreferencesDelegate : public platform::Object,
                                             public VDCheckoutCommonPaymentPreferencesDelegate {
  VD_OBJECT(VDCheckoutPaymentPreferencesDelegate)

 public:
  platform::Ref<VDCheckoutCommonPaymentPreferences> currentPaymentPreferences() override {
    return paymentPreferencesList.empty() ? nullptr : paymentPreferencesList.back();
  }
  const std::vector<platform::Ref<VDCheckoutCommonPaymentPreferences>>& currentPaymentPreferencesList() const {
    return paymentPreferencesList;
  }
  // Replaces the payment with the same reference id in place, or appends it; nothing for none.
  void savePaymentPreferences(const platform::Ref<VDCheckoutCommonPaymentPreferences>& preferences);
  // The last payment with that reference id, or none.
  platform::Ref<VDCheckoutCommonPaymentPreferences> paymentPreferencesByReferenceId(
      const std::string& referenceId) const;
  // The first payment paid with account money, or none.
  platform::Ref<VDCheckoutCommonPaymentPreferences> accountMoneyPreferences() const;
  // The current payment is paid later: a ticket, cash, a pay point or a transfer.
  bool isPaymentPending();
  // A new delegate whose list holds the same payment objects (changes in the new flow show in this one).
  platform::Ref<VDCheckoutPaymentPreferencesDelegate> copyForNewFlow() const;

  std::vector<platform::Ref<VDCheckoutCommonPaymentPreferences>> paymentPreferencesList;
  // The reference id of the payment last saved ("" for one without an id).
  std::string currentPayment;
};
