#pragma once
// Amounts read from JSON dictionaries as exact decimals.
//
//   vd_decimalForKey(item, "price")   // 1234.5 → Decimal 1234.5; nothing for a missing key, a null or a
//                                     // value that is not a number (strict, like vd_numberForKey)
//
// Integers convert exactly; other numbers are taken at their shortest round-trip text, so 0.1 is 0.1.

#include <optional>
#include <string_view>

#include "Foundation/Json/Json.h"
#include "Foundation/Text/Decimal.h"

std::optional<platform::Decimal> vd_decimalForKey(platform::json::ObjectView dictionary, std::string_view key);
