#include "VDCheckout/Checkout/Commons/Util/VDCheckoutFlowTypeUtils.h"

#include <array>
#include <utility>

std::string VDCheckoutFlowTypeUtils::checkFlowType(const std::optional<std::string>& flowType) {
  return VDCheckoutUtils::isNullOrEmpty(flowType) ? kVDCheckoutFlowTypeReservation : *flowType;
}

VDCheckoutFlowType VDCheckoutFlowTypeUtils::flowTypeWithString(const std::optional<std::string>& flowType) {
  static const std::array<std::pair<const std::string*, VDCheckoutFlowType>, 3> kTypes{{
      {&kVDCheckoutFlowTypeReservation, VDCheckoutFlowTypeReservation},
      {&kVDCheckoutFlowTypeContract, VDCheckoutFlowTypeContract},
      {&kVDCheckoutFlowTypeSubscription, VDCheckoutFlowTypeSubscription},
  }};
  if (!flowType) return VDCheckoutFlowTypePurchase;
  for (const auto& [text, type] : kTypes) {
    if (*text == *flowType) return type;
  }
  return VDCheckoutFlowTypePurchase;
}

std::optional<std::string> VDCheckoutFlowTypeUtils::flowTypeToString(unsigned long flowType) {
  if (flowType == VDCheckoutFlowTypeReservation) return kVDCheckoutFlowTypeReservation;
  if (flowType == VDCheckoutFlowTypeContract) return kVDCheckoutFlowTypeContract;
  return std::nullopt;
}

std::string VDCheckoutFlowTypeUtils::getPaymentOnlyLoadingMessageByFlowType(
    const std::optional<std::string>& flowType) {
  return flowType == kVDCheckoutFlowTypeContract ? kLoadingCheckoutOptionsContractMessageKey
                                                 : kLoadingCheckoutOptionsMessageKey;
}
