#pragma once
// The shipping part of the direct flow's options answer as the steps read it: the buyer's stored addresses
// and the destination the buyer's location resolved to. Reads the context at call time. Main loop only.

#include <vector>

#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"

class VDCheckoutShippingOptionsDelegate : public platform::Object {
  VD_OBJECT(VDCheckoutShippingOptionsDelegate)

 public:
  explicit VDCheckoutShippingOptionsDelegate(platform::Ref<VDCheckoutContext> checkoutContext)
      : checkoutContext_(std::move(checkoutContext)) {}

  std::vector<platform::Ref<VDCheckoutShippingAddress>> storedAddressesArray() const;
  platform::Ref<VDCheckoutShippingLocatedDestination> locatedDestinationOfShipping() const;

 private:
  platform::Ref<VDCheckoutContext> checkoutContext_;

  platform::Ref<VDCheckoutShipping> shipping() const;
};
