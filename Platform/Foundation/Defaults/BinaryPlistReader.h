#pragma once
// Our reader of the binary property-list form ("bplist00"), used in place of the library's: a stored file
// may be damaged or hostile, and the library expands shared objects without bound (a few hundred bytes of
// arrays that share their children grow to gigabytes) and recurses without a depth limit.
//
// Before anything is built the reader checks the trailer and the offset table (every offset inside the
// object area, every reference to an existing object); while building it refuses a value nested deeper than
// `maxDepth`, a reference cycle, and a tree that would expand beyond `maxValues` values or `maxBytes` bytes
// of text and data. Every refusal is an NSCocoaErrorDomain 3840 error. Private to PropertyList.cpp.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Errors/Result.h"

namespace platform::plist {

struct ReadLimits {
  int maxDepth = 512;
  size_t maxValues = 1'000'000;
  size_t maxBytes = size_t{64} << 20;
};

// Dates further than two hundred years from 2001-01-01 are refused: a Date holds
// only about 292 years from 1970, and no stored value of ours is that far out.
inline constexpr double kMaxReferenceSeconds = 200 * 365.25 * 86400;

Error corrupt(const std::string& why);
// The date `seconds` after 2001-01-01, or nothing when it is not finite or out of that range.
std::optional<Date> dateFromReferenceSeconds(double seconds);

// Reads a whole "bplist00" file.
Result<PropertyValue> readBinary(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace platform::plist
