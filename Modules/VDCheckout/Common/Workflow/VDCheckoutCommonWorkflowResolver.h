#pragma once
// The base of every resolver: made with the flow's manager for one decision about the next screen. It also
// carries the chain that closes the payment part of every checkout once a payment method is settled:
//
//   finishPaymentFlow          → the payer identification form when it is needed (and, editing from review,
//                                no longer valid for the payment), else
//   finishUserIdentificationFlow → the discount check (a warning when a discount no longer applies), then
//   continuePaymentFlow → finishCouponFlow → the billing data form when needed (and, editing, none chosen), else
//   finishBillingInfoFlow      → review (rebuilt when editing from review).
//
// A delegate the flow does not have reads as "nothing needed", so the chain goes on to review.
// Main loop only.

#include "Foundation/Objects/Object.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"

// What the discount check calls back when the flow may go on.
class VDCheckoutCommonDiscountInconsistencyWorkflowResolver {
 public:
  virtual ~VDCheckoutCommonDiscountInconsistencyWorkflowResolver() = default;
  virtual void continuePaymentFlow() = 0;
};

class VDCheckoutCommonWorkflowResolver : public platform::Object,
                                         public VDCheckoutCommonDiscountInconsistencyWorkflowResolver {
  VD_OBJECT(VDCheckoutCommonWorkflowResolver)

 public:
  explicit VDCheckoutCommonWorkflowResolver(platform::Ref<VDCheckoutCommonWorkflowManager> manager)
      : manager_(std::move(manager)) {}
  const platform::Ref<VDCheckoutCommonWorkflowManager>& manager() const { return manager_; }

  void finishPaymentFlow();
  void finishUserIdentificationFlow();
  void continuePaymentFlow() override;
  void finishCouponFlow();
  void goToBillingInfo();
  void finishBillingInfoFlow();

 private:
  platform::Ref<VDCheckoutCommonWorkflowManager> manager_;

  bool isInEditMode() const;
};
