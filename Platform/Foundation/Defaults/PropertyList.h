#pragma once
// Property-list files: the binary form (what user defaults write) and the XML form, read and written as
// PropertyValue trees. A property list cannot hold null: nulls inside arrays and dictionaries are left out,
// and a null root is written as an empty dictionary. Dates are kept to the microsecond between the years
// 1933 and 2069 (the library's range; later or earlier dates are clamped to it);
// the XML form keeps them to the second.

#include <string>
#include <string_view>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Result.h"

namespace platform {

std::string toBinaryPlist(const PropertyValue& value);
std::string toXmlPlist(const PropertyValue& value);

// Reads either form (told apart by its first bytes). Anything that is not a well-formed property list, or
// nests deeper than 512 levels, is an NSCocoaErrorDomain 3840 error.
Result<PropertyValue> parsePlist(std::string_view bytes);

}  // namespace platform
