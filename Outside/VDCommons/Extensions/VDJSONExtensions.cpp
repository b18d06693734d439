#include "VDCommons/Extensions/VDJSONExtensions.h"

std::optional<platform::json::Value> vd_JSONValue(std::string_view text) {
  auto parsed = platform::json::parse(text);
  if (!parsed) return std::nullopt;
  return std::move(parsed).value();
}
