#include "VDCheckout/Common/Utils/VDCheckoutTextHelpers.h"

#include <algorithm>

#include "UI/Text/TextMeasurement.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Rect;

platform::AttributedText adjustFontWeights(const platform::AttributedText& text) {
  platform::AttributedText adjusted = text;
  for (auto& run : adjusted) {
    if (!run.font) continue;
    run.font = run.font->isBold() ? vd_mediumSystemFontOfSize(kVDFontsSizeMedium)
                                  : vd_lightSystemFontOfSize(kVDFontsSizeMedium);
  }
  return adjusted;
}

void vd_setAttributedStringWithLineSpacing(platform::Label& label, const std::string& text, double lineSpacing) {
  label.setText("");
  platform::TextRun run(text);
  run.lineSpacing = lineSpacing;
  run.alignment = label.textAlignment();
  label.setAttributedText({run});
}

namespace {

// Where each laid-out line starts in the text (in code points), found by walking the text in order.
std::vector<size_t> lineStarts(const std::u32string& text, const std::vector<std::string>& lines) {
  std::vector<size_t> starts;
  size_t at = 0;
  for (const auto& line : lines) {
    std::u32string wanted = platform::text::decodeUtf8(line);
    while (at < text.size() && !wanted.empty() && (text[at] == U' ' || text[at] == U'\n') && text[at] != wanted[0])
      ++at;
    starts.push_back(at);
    at += wanted.size();
  }
  return starts;
}

double advance(const std::u32string& text, size_t from, size_t to, const platform::Font& font) {
  double width = 0;
  for (size_t i = from; i < to && i < text.size(); ++i) width += platform::characterAdvance(text[i], font);
  return width;
}

Rect unite(const Rect& a, const Rect& b) {
  double x = std::min(a.x(), b.x()), y = std::min(a.y(), b.y());
  return Rect{x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

}  // namespace

Rect boundingRectForCharacterRange(const platform::Label& label, platform::TextRange range) {
  const std::string& plain = label.hasAttributedText() ? platform::plainText(label.attributedText()) : label.text();
  std::u16string wide = platform::text::toUtf16(plain);
  if (range.location >= wide.size() || range.length == 0) return Rect{};
  size_t end16 = std::min<size_t>(wide.size(), range.location + range.length);
  std::u32string text = platform::text::decodeUtf8(plain);
  // UTF-16 offsets to code points.
  size_t first = platform::text::decodeUtf8(platform::text::toUtf8(wide.substr(0, range.location))).size();
  size_t last = platform::text::decodeUtf8(platform::text::toUtf8(wide.substr(0, end16))).size();

  platform::Font font = label.font();
  auto layout = platform::layoutText(plain, font, label.bounds().size.width);
  auto starts = lineStarts(text, layout.lines);
  double lineHeight = platform::lineHeight(font);
  Rect covered;
  bool any = false;
  for (size_t line = 0; line < starts.size(); ++line) {
    size_t lineStart = starts[line];
    size_t lineEnd = lineStart + platform::text::decodeUtf8(layout.lines[line]).size();
    size_t from = std::max(first, lineStart), to = std::min(last, lineEnd);
    if (from >= to) continue;
    Rect part{advance(text, lineStart, from, font), line * lineHeight, advance(text, from, to, font), lineHeight};
    covered = any ? unite(covered, part) : part;
    any = true;
  }
  return covered;
}
