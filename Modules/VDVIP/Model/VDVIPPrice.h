#pragma once
// The price of an item (the main info's "price" record, or a purchase mode's). Money is an exact decimal.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

class VDVIPPrice : public platform::Object {
  VD_OBJECT(VDVIPPrice)
 public:
  // Reads "amount", "original_price", "currency_id", "discount_rate", "reservation_amount" (its integer
  // part, 0 when absent), "reservation_currency_id" and "is_loyalty_discount".
  explicit VDVIPPrice(platform::json::ObjectView record);

  std::optional<platform::Decimal> amount;
  std::optional<platform::Decimal> originalPrice;
  std::optional<std::string> currencyId;
  std::optional<platform::Decimal> discountRate;
  int64_t reservationAmount = 0;
  std::optional<std::string> reservationCurrencyId;
  bool isLoyaltyDiscount = false;
};
