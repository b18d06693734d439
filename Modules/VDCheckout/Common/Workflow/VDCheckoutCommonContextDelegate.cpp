#include "VDCheckout/Common/Workflow/VDCheckoutCommonContextDelegate.h"

#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCommonBaseContextDelegate, Object);

bool VDCheckoutCommonBaseContextDelegate::isRecoveryFlow() {
  vd_ThrowExceptionNotImplementedMethod("isRecoveryFlow");
  return false;
}

bool VDCheckoutCommonBaseContextDelegate::needsBuyerData() {
  vd_ThrowExceptionNotImplementedMethod("needsBuyerData");
  return false;
}

bool VDCheckoutCommonBaseContextDelegate::needsUserIdentification() {
  vd_ThrowExceptionNotImplementedMethod("needsUserIdentification");
  return false;
}

void VDCheckoutCommonBaseContextDelegate::saveBuyerPhoneNumber(const std::optional<std::string>&) {
  vd_ThrowExceptionNotImplementedMethod("saveBuyerPhoneNumber:");
}
