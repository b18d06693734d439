#pragma once
// The layout of a keyed archive, shared by the archiver and the unarchiver (not for other code).
//
// An archive is a binary property list:
//   { "$archiver": "VDKeyedArchiver", "$version": 1, "$root": OBJECT }
// where OBJECT is { "$class": "ClassName", "$values": { key: value, ... } } and a value is a plain
// property-list value, an OBJECT, an array of OBJECTs or a dictionary of OBJECTs. Which one a key holds is
// known by whoever decodes it, so a plain dictionary that happens to hold "$class" is never made into an object
// unless the decoder asks for an object.

#include <cstdint>
#include <string>

namespace platform::archive_format {

inline const std::string kArchiverKey = "$archiver";
inline const std::string kArchiverName = "VDKeyedArchiver";
inline const std::string kVersionKey = "$version";
inline constexpr int64_t kVersion = 1;
inline const std::string kRootKey = "$root";
inline const std::string kClassKey = "$class";
inline const std::string kValuesKey = "$values";

// Objects nest at most this deep (a cycle of objects fails the archive instead of recursing forever).
inline constexpr int kMaxDepth = 100;

}  // namespace platform::archive_format
