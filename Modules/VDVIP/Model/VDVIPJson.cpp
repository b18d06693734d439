#include "VDVIP/Model/VDVIPJson.h"

#include <cmath>

namespace vdvip {

std::optional<platform::Decimal> decimalFor(platform::json::ObjectView from, std::string_view key) {
  const auto* value = from.find(key);
  if (!value) return std::nullopt;
  if (value->is_string()) return platform::Decimal::fromString(std::string(value->get_string()));
  auto number = platform::json::asNumber(*value);
  if (!number) return std::nullopt;
  if (value->is_int64()) return platform::Decimal::fromMantissa(value->get_int64(), 0);
  return platform::Decimal::fromJsonNumber(*number);
}

std::string decimalText(const platform::Decimal& value) {
  std::string text = value.toString();
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::optional<std::string> idTextFor(platform::json::ObjectView from, std::string_view key) {
  const auto* value = from.find(key);
  if (!value) return std::nullopt;
  if (value->is_string()) return std::string(value->get_string());
  if (value->is_int64()) return std::to_string(value->get_int64());
  if (value->is_uint64()) return std::to_string(value->get_uint64());
  if (value->is_double()) {
    double d = value->get_double();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return std::to_string(static_cast<int64_t>(d));
    if (auto decimal = platform::Decimal::fromJsonNumber(d)) return decimalText(*decimal);
  }
  return std::nullopt;
}

}  // namespace vdvip
