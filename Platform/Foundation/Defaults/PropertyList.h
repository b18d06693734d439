#pragma once
// Property-list files: the binary form (what user defaults write) and the XML form, read and written as
// PropertyValue trees. A property list cannot hold null: nulls inside arrays and dictionaries are left out,
// and a null root is written as an empty dictionary. Dates are kept to the microsecond between the years
// 1933 and 2069 (the library's range; later or earlier dates are clamped to it);
// the XML form keeps them to the second.

#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Result.h"

namespace platform {

std::string toBinaryPlist(const PropertyValue& value);
std::string toXmlPlist(const PropertyValue& value);

// Reads either form (told apart by its first bytes). Anything that is not a well-formed property list is an
// NSCocoaErrorDomain 3840 error, and so is a list that nests deeper than 512 levels, a binary list whose
// shared objects would expand beyond a million values or 64 MiB of text and data (BinaryPlistReader.h), and
// a date more than about two hundred years from 2001. Both forms are checked before anything is built, so a
// damaged or hostile file reads as damaged in bounded time and memory.
Result<PropertyValue> parsePlist(std::string_view bytes);

// Why `value` would not read back as written, or nothing when it would: text or a dictionary key that is not
// valid UTF-8, a key holding U+0000 (the writer cuts it there), or nesting deeper than the reader accepts.
std::optional<std::string> unwritableReason(const PropertyValue& value);

}  // namespace platform
