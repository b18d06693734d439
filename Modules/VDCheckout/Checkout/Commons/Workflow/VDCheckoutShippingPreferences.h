#pragma once
// The buyer's shipping choices of a direct checkout: the chosen shipping option and the shipment id the order
// answer gave. A new flow starts with new, empty preferences. Plain record; main loop.

#include <cstdint>
#include <optional>

#include "Foundation/Objects/Object.h"
#include "VDCheckout/Common/Model/Shipping/VDCheckoutCommonShippingOption.h"

class VDCheckoutShippingPreferences : public platform::Object {
  VD_OBJECT(VDCheckoutShippingPreferences)

 public:
  platform::Ref<VDCheckoutCommonShippingOption> shippingOption;
  std::optional<int64_t> identifier;  // the order's shipment id
};
