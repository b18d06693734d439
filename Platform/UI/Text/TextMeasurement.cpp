#include "UI/Text/TextMeasurement.h"

#include <algorithm>
#include <cmath>

#include "UI/Text/Utf8.h"

namespace platform {
namespace {

constexpr double kEpsilon = 1e-9;

bool isZeroWidth(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == '\r';
}

bool isFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

double factor(char32_t c) {
  if (isZeroWidth(c)) return 0;
  if (c == '\t') return 1.2;
  if (c < 0x80) {
    static const std::u32string_view kNarrow = U" .,:;'!|ilIjtf";
    static const std::u32string_view kWide = U"mwMW@%&";
    if (kNarrow.find(c) != std::u32string_view::npos) return 0.3;
    if (kWide.find(c) != std::u32string_view::npos) return 0.7;
    return 0.5;
  }
  if (isFullWidth(c)) return 1.0;
  return 0.5;
}

struct Glyph {
  char32_t c;
  double advance;
  double height;
};

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

struct Line {
  std::vector<Glyph> glyphs;
  double width() const {
    double w = 0;
    size_t end = glyphs.size();
    while (end > 0 && isSpace(glyphs[end - 1].c)) --end;  // trailing spaces take no room
    for (size_t i = 0; i < end; ++i) w += glyphs[i].advance;
    return w;
  }
};

TextLayout layoutGlyphs(const std::vector<Glyph>& glyphs, double emptyLineHeight, double width, int maxLines) {
  TextLayout layout;
  if (glyphs.empty()) return layout;
  bool unlimited = !(width > 0) || std::isinf(width);
  std::vector<Line> lines;
  Line current;
  bool wrapped = false;  // the current line started by wrapping (leading spaces are dropped)
  auto commit = [&] {
    lines.push_back(std::move(current));
    current = Line{};
  };
  size_t i = 0;
  while (i < glyphs.size()) {
    const Glyph& g = glyphs[i];
    if (g.c == '\n') {
      commit();
      wrapped = false;
      ++i;
      continue;
    }
    if (isSpace(g.c)) {
      if (!(wrapped && current.glyphs.empty())) current.glyphs.push_back(g);
      ++i;
      continue;
    }
    // A word: up to the next space or newline.
    size_t end = i;
    double wordWidth = 0;
    while (end < glyphs.size() && !isSpace(glyphs[end].c) && glyphs[end].c != '\n') wordWidth += glyphs[end++].advance;
    double used = 0;
    for (auto& x : current.glyphs) used += x.advance;  // spaces before the word count here
    if (unlimited || used + wordWidth <= width + kEpsilon) {
      current.glyphs.insert(current.glyphs.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(i),
                            glyphs.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
      continue;
    }
    if (current.width() > 0) {
      // The word goes to a new line.
      commit();
      wrapped = true;
      if (wordWidth <= width + kEpsilon) continue;
    } else {
      current.glyphs.clear();  // only spaces so far: they give way to the word
      if (wordWidth <= width + kEpsilon) continue;
    }
    // Too long for any line: break it between characters.
    while (i < end) {
      double lineWidth = current.width();
      const Glyph& c = glyphs[i];
      if (!current.glyphs.empty() && lineWidth + c.advance > width + kEpsilon) {
        commit();
        wrapped = true;
        continue;
      }
      current.glyphs.push_back(c);
      ++i;
    }
  }
  commit();

  if (maxLines > 0 && lines.size() > static_cast<size_t>(maxLines)) {
    lines.resize(static_cast<size_t>(maxLines));
    layout.truncated = true;
  }
  double maxWidth = 0, height = 0;
  for (auto& line : lines) {
    double w = line.width();
    double h = emptyLineHeight;
    if (!line.glyphs.empty()) {
      h = 0;
      for (auto& g : line.glyphs) h = std::max(h, g.height);
    }
    maxWidth = std::max(maxWidth, w);
    height += h;
    std::u32string text;
    size_t end = line.glyphs.size();
    while (end > 0 && isSpace(line.glyphs[end - 1].c)) --end;
    for (size_t k = 0; k < end; ++k) text.push_back(line.glyphs[k].c);
    layout.lines.push_back(encodeUtf8(text));
    layout.lineWidths.push_back(w);
  }
  layout.size = Size{std::ceil(maxWidth - kEpsilon), std::ceil(height - kEpsilon)};
  return layout;
}

void appendGlyphs(std::vector<Glyph>& out, std::string_view text, const Font& font) {
  double h = lineHeight(font);
  for (char32_t c : decodeUtf8(text)) out.push_back(Glyph{c, characterAdvance(c, font), h});
}

}  // namespace

double characterAdvance(char32_t character, const Font& font) {
  return font.size * factor(character) * (font.isBold() ? 1.05 : 1.0);
}

double lineHeight(const Font& font) { return std::ceil(font.size * 1.2 - kEpsilon); }

TextLayout layoutText(std::string_view text, const Font& font, double width, int maxLines) {
  std::vector<Glyph> glyphs;
  appendGlyphs(glyphs, text, font);
  return layoutGlyphs(glyphs, lineHeight(font), width, maxLines);
}

TextLayout layoutText(const AttributedText& text, const Font& baseFont, double width, int maxLines) {
  std::vector<Glyph> glyphs;
  for (auto& run : text) appendGlyphs(glyphs, run.text, run.font ? *run.font : baseFont);
  return layoutGlyphs(glyphs, lineHeight(baseFont), width, maxLines);
}

Size measureText(std::string_view text, const Font& font, double width, int maxLines) {
  return layoutText(text, font, width, maxLines).size;
}

Size measureText(const AttributedText& text, const Font& baseFont, double width, int maxLines) {
  return layoutText(text, baseFont, width, maxLines).size;
}

}  // namespace platform
