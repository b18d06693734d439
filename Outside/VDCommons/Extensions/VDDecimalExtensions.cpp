#include "VDCommons/Extensions/VDDecimalExtensions.h"

std::optional<platform::Decimal> vd_decimalForKey(platform::json::ObjectView dictionary, std::string_view key) {
  const auto* value = dictionary.find(key);
  if (!value) return std::nullopt;
  if (value->is_int64()) return platform::Decimal(value->as_int64());
  if (value->is_uint64()) return platform::Decimal(value->as_uint64());
  if (value->is_double()) return platform::Decimal::fromJsonNumber(value->as_double());
  return std::nullopt;
}
