#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutCacheInfo.h"

#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"

VD_REGISTER_CLASS(VDCheckoutCacheInfo, Object);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCacheContextDelegate, Object);

platform::Ref<VDCheckoutCacheInfo> VDCheckoutCacheInfo::copy() const {
  auto copy = std::make_shared<VDCheckoutCacheInfo>();
  copy->paymentCache = paymentCache ? paymentCache->copy() : std::make_shared<VDCheckoutCommonPaymentCache>();
  copy->isInEditMode = isInEditMode;
  copy->userLocation = userLocation;
  return copy;
}

bool VDCheckoutCacheContextDelegate::isInEditMode() {
  return checkoutContext_ && checkoutContext_->cacheInfo->isInEditMode;
}

void VDCheckoutCacheContextDelegate::setIsInEditMode(bool isInEditMode) {
  if (checkoutContext_) checkoutContext_->cacheInfo->isInEditMode = isInEditMode;
}
