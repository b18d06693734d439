#pragma once
// String tables: the `.strings` files of a bundle's language folders.
//
// The text form is a list of `"key" = "value";` entries with `/* */` and `//` comments, the escapes
// \" \\ \n \t \r \U1234 \u1234 (and octal \ooo), in UTF-8 or UTF-16 (with a byte-order mark). A short
// form `"key";` maps a key to itself, and simple words may stand without quotes. An entry that does not
// parse is skipped with a logged warning; the rest of the file still loads. A table may also be a
// property list (XML or binary) whose top level is a dictionary of strings.

#include <map>
#include <string>
#include <string_view>

#include "Foundation/Errors/Result.h"

namespace platform {

using StringsTable = std::map<std::string, std::string, std::less<>>;

// Parses a table. Fails only when the bytes are a property list that is not a dictionary, or that does not
// parse; damaged text entries are skipped (warned under the log category "Bundle" with `sourceName`).
Result<StringsTable> parseStringsFile(std::string_view bytes, const std::string& sourceName = "");

// Converts UTF-16 (little or big endian, no byte-order mark) to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

}  // namespace platform
