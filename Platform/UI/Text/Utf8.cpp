#include "UI/Text/Utf8.h"

namespace platform {

std::optional<size_t> utf8OffsetForUtf16(std::string_view text, size_t offset) {
  // The prefix up to the offset is as many bytes long as the offset is from the start.
  const auto prefix = text::substringUtf16(text, Utf16Range{0, offset});
  if (!prefix) return std::nullopt;
  return prefix->size();
}

std::optional<std::string> replacingUtf16Range(std::string_view text, TextRange range, std::string_view replacement) {
  return text::replaceUtf16Range(text, range, replacement);
}

}  // namespace platform
