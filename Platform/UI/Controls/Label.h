#pragma once
// A label: plain or attributed text in a font and colour. Its size that fits comes from the text
// measurement (Text/TextMeasurement.h) within the width asked, limited to numberOfLines (0: no limit).

#include <string>

#include "UI/Text/AttributedText.h"
#include "UI/Views/Font.h"
#include "UI/Views/View.h"

namespace platform {

enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

class Label : public View {
  VD_OBJECT(Label)

 public:
  Label() = default;
  explicit Label(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  // Replaces any attributed text.
  void setText(std::string text);
  const AttributedText& attributedText() const { return attributedText_; }
  // Also sets text() to the runs' joined text.
  void setAttributedText(AttributedText text);
  bool hasAttributedText() const { return !attributedText_.empty(); }

  const Font& font() const { return font_; }
  void setFont(Font font);
  const Color& textColor() const { return textColor_; }
  void setTextColor(Color color) { textColor_ = color; }
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment) { alignment_ = alignment; }
  int numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int lines);
  LineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(LineBreakMode mode) { lineBreakMode_ = mode; }
  // Laid-out width for multi-line labels in code that sizes by it (0: use the width asked).
  double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(double width) { preferredMaxLayoutWidth_ = width; }

  Size sizeThatFits(const Size& fitting) const override;
  // True when the text does not fit the current bounds within numberOfLines.
  bool isTruncated() const;
  std::string debugAttributes() const override;

 private:
  std::string text_;
  AttributedText attributedText_;
  Font font_ = Font::system(17);
  Color textColor_ = Color::black();
  TextAlignment alignment_ = TextAlignment::Natural;
  int numberOfLines_ = 1;
  LineBreakMode lineBreakMode_ = LineBreakMode::TruncateTail;
  double preferredMaxLayoutWidth_ = 0;
};

// `"text"` with quotes, newlines as \n, cut to 80 characters for dumps.
std::string quotedForDump(const std::string& text);

}  // namespace platform
