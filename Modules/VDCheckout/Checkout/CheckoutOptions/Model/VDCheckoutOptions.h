#pragma once
// The direct checkout's options answer, holding the fields the flow engine reads of it: the flow type, the
// item with its prices, the seller, the order a payment-only link resumes, the payment's coupon and the
// buyer's pending data. Amounts are exact decimals. Plain records; main loop.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

class VDCheckoutItem : public platform::Object {
  VD_OBJECT(VDCheckoutItem)

 public:
  std::optional<std::string> itemId;
  std::optional<platform::Decimal> price;
  std::optional<platform::Decimal> basePrice;
  std::optional<platform::Decimal> subscriptionDiscount;
  std::optional<int64_t> quantity;
  std::optional<std::string> currencyId;
  std::optional<uint64_t> sellerId;
  std::optional<std::string> shippingMode;  // shipping → mode
};

class VDCheckoutCommonPaymentCoupon : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPaymentCoupon)

 public:
  std::optional<std::string> identifier;
  std::optional<platform::Decimal> amount;
};

// A stored delivery address of the buyer.
class VDCheckoutShippingAddress : public platform::Object {
  VD_OBJECT(VDCheckoutShippingAddress)

 public:
  std::optional<uint64_t> addressId;
  std::optional<std::string> zipCode;
};

// Where the buyer's location resolved to.
class VDCheckoutShippingLocatedDestination : public platform::Object {
  VD_OBJECT(VDCheckoutShippingLocatedDestination)

 public:
  std::optional<std::string> zipCode;  // destination → zipCode
};

class VDCheckoutShipping : public platform::Object {
  VD_OBJECT(VDCheckoutShipping)

 public:
  std::vector<platform::Ref<VDCheckoutShippingAddress>> storedAddresses;  // storedAddress → addresses
  platform::Ref<VDCheckoutShippingLocatedDestination> locatedDestination;

  bool hasStoredAddresses() const { return !storedAddresses.empty(); }
};

inline const std::string kVDCheckoutOptionsErrorDomain = "VDCheckoutOptionsErrorDomain";

class VDCheckoutOptions : public platform::Object {
  VD_OBJECT(VDCheckoutOptions)

 public:
  // Reads the answer: an object with an "item" object, else an error (code 1). Other parts are optional and
  // values of the wrong kind are left absent.
  [[nodiscard]] static platform::Result<platform::Ref<VDCheckoutOptions>> createInstanceWithJson(
      const platform::json::Value* json);

  unsigned long flowType = 0;  // VDCheckoutFlowType
  platform::Ref<VDCheckoutItem> item;
  std::optional<std::string> sellerName;                // seller → name
  std::optional<int64_t> orderId;                       // order → orderId
  platform::Ref<VDCheckoutCommonPaymentCoupon> coupon;  // payment → coupon
  std::optional<bool> buyerIsPendingPhone;              // buyer → settings → isPendingPhone (none: no settings)
  platform::Ref<VDCheckoutShipping> shipping;
};
