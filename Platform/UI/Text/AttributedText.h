#pragma once
// Styled text as runs: each run has its text and the attributes it overrides (nothing: the control's own).

#include <optional>
#include <string>
#include <vector>

#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

namespace platform {

enum class TextAlignment { Natural, Left, Center, Right, Justified };

struct TextRun {
  TextRun() = default;
  TextRun(std::string text, std::optional<Font> font = std::nullopt, std::optional<Color> color = std::nullopt,
          std::optional<std::string> link = std::nullopt)
      : text(std::move(text)), font(std::move(font)), color(color), link(std::move(link)) {}

  std::string text;
  std::optional<Font> font;
  std::optional<Color> color;
  // A link target (a URL as text).
  std::optional<std::string> link;
  bool underline = false;
  bool strikethrough = false;
  // Points by which the run is drawn above (positive) or below (negative) the line's baseline. Text
  // measurement does not take it into account.
  double baselineOffset = 0;
  // Paragraph style: extra points between the lines of the run's paragraph, and its alignment (nothing:
  // the control's own).
  double lineSpacing = 0;
  std::optional<TextAlignment> alignment;

  bool operator==(const TextRun&) const = default;
};

using AttributedText = std::vector<TextRun>;

// The runs' text joined.
std::string plainText(const AttributedText& text);

}  // namespace platform
