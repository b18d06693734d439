#pragma once
// An on/off switch. setOn by code sends nothing; a user's tap flips it and sends valueChanged.

#include "UI/Controls/Control.h"

namespace platform {

class Switch : public Control {
  VD_OBJECT(Switch)

 public:
  static constexpr double kWidth = 51;
  static constexpr double kHeight = 31;

  Switch() = default;
  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false) { on_ = on; }
  const std::optional<Color>& onTintColor() const { return onTintColor_; }
  void setOnTintColor(std::optional<Color> color) { onTintColor_ = color; }

  bool simulateTap() override;
  Size sizeThatFits(const Size& fitting) const override;
  std::string debugAttributes() const override { return on_ ? "on" : "off"; }

 private:
  bool on_ = false;
  std::optional<Color> onTintColor_;
};

}  // namespace platform
