#pragma once
// One shipping option of an options answer, with the fields the flow engine reads: its id, its type and its
// price (an exact decimal; none for an option without a price, such as some pick-ups). Main loop.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

inline const std::string kVDCheckoutShippingTypeLocalPickUp = "local_pick_up";
inline const std::string kVDCheckoutShippingTypeToAgree = "to_agree";

class VDCheckoutCommonShippingOption : public platform::Object {
  VD_OBJECT(VDCheckoutCommonShippingOption)

 public:
  std::optional<std::string> shippingOptionId;
  std::optional<std::string> shippingType;
  std::optional<platform::Decimal> price;

  bool isLocalPickUpShippingType() const { return shippingType == kVDCheckoutShippingTypeLocalPickUp; }
  bool isToAgreeShippingType() const { return shippingType == kVDCheckoutShippingTypeToAgree; }
};
