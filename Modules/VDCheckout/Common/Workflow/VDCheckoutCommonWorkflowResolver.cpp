#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowResolver.h"

#include "Foundation/Threads/MainLoop.h"
#include "VDCheckout/Common/Discounts/VDCheckoutCommonDiscountInconsistencyHanlder.h"
#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCommonWorkflowResolver, Object);

bool VDCheckoutCommonWorkflowResolver::isInEditMode() const {
  auto cache = manager_->contextCacheDelegate();
  return cache && cache->isInEditMode();
}

void VDCheckoutCommonWorkflowResolver::finishPaymentFlow() {
  platform::assertOnMainLoop();
  auto payments = manager_->paymentPreferencesDelegate();
  auto current = payments ? payments->currentPaymentPreferences() : nullptr;
  auto identification = manager_->userIdentificationDelegate();
  bool missing = identification && identification->needsUserIdentification() &&
                 (!isInEditMode() || !identification->userIdentificationIsValidForPayment(current));
  if (!missing) {
    finishUserIdentificationFlow();
    return;
  }
  if (current) current->requiredInfoType = 2;
  (void)manager_->startViewController(VDCheckoutCommonPaymentFormViewController::staticClassName());
}

void VDCheckoutCommonWorkflowResolver::finishUserIdentificationFlow() {
  auto handler = std::make_shared<VDCheckoutCommonDiscountInconsistencyHanlder>(
      manager_, weakSelf<VDCheckoutCommonWorkflowResolver>());
  handler->checkForDiscountInconsistency();
}

void VDCheckoutCommonWorkflowResolver::continuePaymentFlow() { finishCouponFlow(); }

void VDCheckoutCommonWorkflowResolver::finishCouponFlow() {
  auto billing = manager_->billingInfoDelegate();
  bool missing = billing && billing->needsBillingInfo() && (!isInEditMode() || !billing->selectedBillingInfo());
  if (missing) {
    goToBillingInfo();
  } else {
    finishBillingInfoFlow();
  }
}

void VDCheckoutCommonWorkflowResolver::goToBillingInfo() {
  (void)manager_->startViewController(VDCheckoutCommonVerticalFormViewController::staticClassName());
}

void VDCheckoutCommonWorkflowResolver::finishBillingInfoFlow() { manager_->goToReview(); }
