#include "UI/Controls/Button.h"

#include "UI/Controls/Label.h"
#include "UI/Text/TextMeasurement.h"

namespace platform {

VD_REGISTER_CLASS(Button, Control);

void Button::setTitle(std::optional<std::string> title, ControlState state) {
  if (title) {
    titles_[state] = std::move(*title);
  } else {
    titles_.erase(state);
  }
  if (auto s = superview()) s->setNeedsLayout();
}

std::string Button::title(ControlState state) const { return lookup(titles_, state).value_or(std::string()); }

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
  if (color) {
    titleColors_[state] = *color;
  } else {
    titleColors_.erase(state);
  }
}

std::optional<Color> Button::titleColor(ControlState state) const { return lookup(titleColors_, state); }

void Button::setImageName(std::optional<std::string> name, ControlState state) {
  if (name) {
    images_[state] = std::move(*name);
  } else {
    images_.erase(state);
  }
}

std::string Button::imageName(ControlState state) const { return lookup(images_, state).value_or(std::string()); }

Size Button::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  Size text = measureText(currentTitle(), font_, kUnlimited, 1);
  return Size{text.width + contentInsets_.horizontal(), text.height + contentInsets_.vertical()};
}

std::string Button::debugAttributes() const {
  std::string s;
  std::string t = currentTitle();
  if (!t.empty()) s = quotedForDump(t);
  std::string image = currentImageName();
  if (!image.empty()) s += (s.empty() ? "" : " ") + std::string("image=") + image;
  return s;
}

}  // namespace platform
