#pragma once
// UTF-8 text as the text controls edit it: code points, and UTF-16 offsets (what edit ranges count in).
// Invalid UTF-8 bytes decode to U+FFFD, each on its own, so broken text never stops an edit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A range of UTF-16 code units.
struct TextRange {
  size_t location = 0;
  size_t length = 0;
  size_t end() const { return location + length; }
  bool operator==(const TextRange&) const = default;
};

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);
// Length in UTF-16 code units.
size_t utf16Length(std::string_view text);
// The byte offset where UTF-16 offset `offset` falls; nothing when it is past the end or splits a
// surrogate pair.
std::optional<size_t> utf8OffsetForUtf16(std::string_view text, size_t offset);
// Replaces the UTF-16 `range` of `text` with `replacement`; nothing when the range is invalid.
std::optional<std::string> replacingUtf16Range(std::string_view text, TextRange range, std::string_view replacement);

}  // namespace platform
