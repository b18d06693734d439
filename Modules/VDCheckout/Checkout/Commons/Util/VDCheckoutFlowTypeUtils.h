#pragma once
// The kind of a checkout (purchase, reservation, contract, subscription), its text forms and the loading
// message of the payment-only flow. Pure functions.
//
//   VDCheckoutFlowTypeUtils::checkFlowType(query "flow_type")   // absent or "" → "reservation"
//   VDCheckoutFlowTypeUtils::flowTypeWithString("contract")     // VDCheckoutFlowTypeContract

#include <optional>
#include <string>

#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"

enum VDCheckoutFlowType : unsigned long {
  VDCheckoutFlowTypePurchase = 0,
  VDCheckoutFlowTypeReservation = 1,
  VDCheckoutFlowTypeContract = 2,
  VDCheckoutFlowTypeSubscription = 3,
};

inline const std::string kVDCheckoutFlowTypeReservation = "reservation";
inline const std::string kVDCheckoutFlowTypeContract = "contract";
inline const std::string kVDCheckoutFlowTypeSubscription = "subscription";

inline const std::string kLoadingCheckoutOptionsContractMessageKey =
    "CHECKOUT_CONTRACT_PAYMENT_ONLY_LOADING_CHECKOUT_OPTIONS_MESSAGE";
inline const std::string kLoadingCheckoutOptionsMessageKey = "CHECKOUT_PAYMENT_ONLY_LOADING_CHECKOUT_OPTIONS_MESSAGE";

class VDCheckoutFlowTypeUtils {
 public:
  // "reservation" for an absent or empty text (a link without "flow_type"), else the text unchanged.
  static std::string checkFlowType(const std::optional<std::string>& flowType);
  // Exact, case-sensitive: "reservation", "contract", "subscription"; anything else is a purchase.
  static VDCheckoutFlowType flowTypeWithString(const std::optional<std::string>& flowType);
  // The text the order request sends: only reservations and contracts have one.
  static std::optional<std::string> flowTypeToString(unsigned long flowType);
  static std::string getPaymentOnlyLoadingMessageByFlowType(const std::optional<std::string>& flowType);
};
