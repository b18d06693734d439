#pragma once
// Deterministic text measurement. There are no real glyphs: every character advances by the font size
// times a factor of its class, so sizes are stable numbers that tests can check.
//
//   factor 0    combining marks (U+0300...U+036F), zero-width joiner and spaces, variation selectors, '\r'
//   factor 0.3  narrow: space and . , : ; ' ! | i l I j t f
//   factor 0.7  wide: m w M W @ % &
//   factor 1.0  CJK, Hangul, full-width forms, emoji and pictographs
//   factor 1.2  tab
//   factor 0.5  everything else
//   ×1.05       semibold and bold fonts
//
// Lines wrap at spaces (a word longer than the width is broken between characters; a line always holds
// at least one character) and at each '\n'. Spaces at the end of a wrapped line take no room. A line is
// ceil(size × 1.2) points tall, the largest font on it deciding. `maxLines` 0 means no limit; a width of
// kUnlimited (or 0 or less) means no wrapping. The size is rounded up to whole points; empty text is 0×0.

#include <string>
#include <string_view>
#include <vector>

#include "UI/Text/AttributedText.h"
#include "UI/Views/Font.h"
#include "UI/Views/Geometry.h"

namespace platform {

struct TextLayout {
  std::vector<std::string> lines;  // the text of each line shown, without the spaces that ended a wrapped line
  std::vector<double> lineWidths;
  Size size;
  // True when lines were cut off by maxLines.
  bool truncated = false;
};

double characterAdvance(char32_t character, const Font& font);
double lineHeight(const Font& font);

TextLayout layoutText(std::string_view text, const Font& font, double width = kUnlimited, int maxLines = 0);
// Runs without a font use `baseFont`.
TextLayout layoutText(const AttributedText& text, const Font& baseFont, double width = kUnlimited, int maxLines = 0);

Size measureText(std::string_view text, const Font& font, double width = kUnlimited, int maxLines = 0);
Size measureText(const AttributedText& text, const Font& baseFont, double width = kUnlimited, int maxLines = 0);

}  // namespace platform
