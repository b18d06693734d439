#pragma once
// UTF-8 text as the text controls edit it: code points, and UTF-16 offsets (what edit ranges count in).
// These are the Foundation text helpers under the names the controls use, so a text field counts and
// decodes exactly as the rest of the platform does: each maximal invalid byte sequence reads as U+FFFD,
// so broken text never stops an edit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Text/Text.h"

namespace platform {

// A range of UTF-16 code units.
using TextRange = Utf16Range;

using text::appendUtf8;
using text::decodeUtf8;
using text::encodeUtf8;
// Length in UTF-16 code units.
using text::utf16Length;

// The byte offset where UTF-16 offset `offset` falls; nothing when it is past the end or splits a
// surrogate pair.
std::optional<size_t> utf8OffsetForUtf16(std::string_view text, size_t offset);
// Replaces the UTF-16 `range` of `text` with `replacement`; nothing when the range is invalid.
std::optional<std::string> replacingUtf16Range(std::string_view text, TextRange range, std::string_view replacement);

}  // namespace platform
