#include "UI/Controls/Label.h"

#include <algorithm>

#include "UI/Text/TextMeasurement.h"
#include "UI/Text/Utf8.h"

namespace platform {

VD_REGISTER_CLASS(Label, View);

void Label::setText(std::string text) {
  text_ = std::move(text);
  attributedText_.clear();
  if (auto s = superview()) s->setNeedsLayout();
}

void Label::setAttributedText(AttributedText text) {
  attributedText_ = std::move(text);
  text_ = plainText(attributedText_);
  if (auto s = superview()) s->setNeedsLayout();
}

void Label::setFont(Font font) {
  font_ = std::move(font);
  if (auto s = superview()) s->setNeedsLayout();
}

void Label::setNumberOfLines(int lines) { numberOfLines_ = std::max(0, lines); }

Size Label::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : fitting.width;
  if (hasAttributedText()) return measureText(attributedText_, font_, width, numberOfLines_);
  return measureText(text_, font_, width, numberOfLines_);
}

bool Label::isTruncated() const {
  double width = bounds().width();
  auto layout = hasAttributedText() ? layoutText(attributedText_, font_, width, numberOfLines_)
                                    : layoutText(text_, font_, width, numberOfLines_);
  return layout.truncated || layout.size.height > bounds().height() + 1e-9;
}

std::string Label::debugAttributes() const { return quotedForDump(text_); }

std::string quotedForDump(const std::string& text) {
  std::u32string cps = decodeUtf8(text);
  bool cut = cps.size() > 80;
  if (cut) cps.resize(80);
  std::string out = "\"";
  for (char32_t c : cps) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"') {
      out += "\\\"";
    } else {
      appendUtf8(out, c);
    }
  }
  out += cut ? "…\"" : "\"";
  return out;
}

}  // namespace platform
