#pragma once
// Small readers the item-page models share on top of the commons dictionary readers: a number kept as an
// exact decimal, an id that servers send as a number or as text, and the decimal text of a number.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Text/Decimal.h"

namespace vdvip {

// The member as an exact decimal when it is a JSON number (or, for link values, numeric text).
std::optional<platform::Decimal> decimalFor(platform::json::ObjectView from, std::string_view key);
// Text of a number without trailing zeros ("1500.50" → "1500.5", "2.0" → "2").
std::string decimalText(const platform::Decimal& value);
// A number or a string member as text; an integral number has no fraction ("77", not "77.0").
std::optional<std::string> idTextFor(platform::json::ObjectView from, std::string_view key);
// True for a present, non-empty string.
inline bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace vdvip
