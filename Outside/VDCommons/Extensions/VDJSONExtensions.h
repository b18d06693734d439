#pragma once
// Reading JSON from text: the value the text holds (an object, an array or a scalar at the top level), or
// nothing when the text is not JSON (empty text included). The reason is not reported.

#include <optional>
#include <string_view>

#include "Foundation/Json/Json.h"

std::optional<platform::json::Value> vd_JSONValue(std::string_view text);
