#pragma once
// A button: a title, title colour and image name per state (a state without its own value shows the
// normal one), a font, and the control's actions (a tap sends touchUpInside).

#include <map>
#include <optional>
#include <string>

#include "UI/Controls/Control.h"
#include "UI/Views/Font.h"

namespace platform {

class Button : public Control {
  VD_OBJECT(Button)

 public:
  Button() = default;
  explicit Button(std::string title) { setTitle(std::move(title)); }

  void setTitle(std::optional<std::string> title, ControlState state = ControlState::Normal);
  // The title set for `state`, else the normal one, else empty.
  std::string title(ControlState state = ControlState::Normal) const;
  std::string currentTitle() const { return title(state()); }

  void setTitleColor(std::optional<Color> color, ControlState state = ControlState::Normal);
  std::optional<Color> titleColor(ControlState state = ControlState::Normal) const;
  std::optional<Color> currentTitleColor() const { return titleColor(state()); }

  void setImageName(std::optional<std::string> name, ControlState state = ControlState::Normal);
  std::string imageName(ControlState state = ControlState::Normal) const;
  std::string currentImageName() const { return imageName(state()); }

  const Font& titleFont() const { return font_; }
  void setTitleFont(Font font) { font_ = std::move(font); }
  const EdgeInsets& contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(const EdgeInsets& insets) { contentInsets_ = insets; }

  // The title's measured size (one line) plus the content insets; a fixed size wins.
  Size sizeThatFits(const Size& fitting) const override;
  std::string debugAttributes() const override;

 private:
  template <class T>
  static std::optional<T> lookup(const std::map<ControlState, T>& values, ControlState state) {
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (auto it = values.find(ControlState::Normal); it != values.end()) return it->second;
    return std::nullopt;
  }
  std::map<ControlState, std::string> titles_;
  std::map<ControlState, Color> titleColors_;
  std::map<ControlState, std::string> images_;
  Font font_ = Font::system(17);
  EdgeInsets contentInsets_;
};

}  // namespace platform
