#pragma once
// The discount check of the payment steps: when discounts no longer apply to the chosen payments it warns
// the buyer with the amount that is lost; going on clears the discounts and lets the flow continue, the
// other choice returns to the payment method selection. With nothing lost the flow continues at once.
// The handler keeps itself alive while its warning shows. Main loop only.

#include "Foundation/Objects/Object.h"
#include "UI/Alerts/AlertController.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowResolver.h"

inline const std::string kVDCheckoutDiscountWarningContinueKey = "CHECKOUT_COMMON_DISCOUNT_INCONSISTENCY_CONTINUE";
inline const std::string kVDCheckoutDiscountWarningChangeKey = "CHECKOUT_COMMON_DISCOUNT_INCONSISTENCY_CHANGE";
inline const std::string kVDCheckoutDiscountWarningMessageKey = "CHECKOUT_COMMON_DISCOUNT_INCONSISTENCY_MESSAGE";

class VDCheckoutCommonDiscountInconsistencyHanlder : public platform::Object {
  VD_OBJECT(VDCheckoutCommonDiscountInconsistencyHanlder)

 public:
  VDCheckoutCommonDiscountInconsistencyHanlder(
      platform::Ref<VDCheckoutCommonWorkflowManager> manager,
      platform::Weak<VDCheckoutCommonDiscountInconsistencyWorkflowResolver> resolver)
      : manager_(std::move(manager)), resolver_(std::move(resolver)) {}

  void checkForDiscountInconsistency();
  // The warning shown, while it shows.
  const platform::Ref<platform::AlertController>& warning() const { return warning_; }

 private:
  platform::Ref<VDCheckoutCommonWorkflowManager> manager_;
  platform::Weak<VDCheckoutCommonDiscountInconsistencyWorkflowResolver> resolver_;
  // Kept by the warning's actions while the warning shows: the resolver of the chain lives as long.
  platform::Ref<VDCheckoutCommonDiscountInconsistencyWorkflowResolver> pendingResolver_;
  platform::Ref<platform::AlertController> warning_;

  void continueFlow();
};
