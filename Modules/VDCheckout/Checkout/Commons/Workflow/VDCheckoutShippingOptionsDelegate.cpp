#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutShippingOptionsDelegate.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutShippingOptionsDelegate, Object);

platform::Ref<VDCheckoutShipping> VDCheckoutShippingOptionsDelegate::shipping() const {
  if (!checkoutContext_ || !checkoutContext_->checkoutOptions) return nullptr;
  return checkoutContext_->checkoutOptions->shipping;
}

std::vector<platform::Ref<VDCheckoutShippingAddress>> VDCheckoutShippingOptionsDelegate::storedAddressesArray() const {
  auto found = shipping();
  return found ? found->storedAddresses : std::vector<platform::Ref<VDCheckoutShippingAddress>>{};
}

platform::Ref<VDCheckoutShippingLocatedDestination> VDCheckoutShippingOptionsDelegate::locatedDestinationOfShipping()
    const {
  auto found = shipping();
  return found ? found->locatedDestination : nullptr;
}
