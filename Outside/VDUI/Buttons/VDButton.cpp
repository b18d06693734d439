#include "VDUI/Buttons/VDButton.h"

#include "VDUI/Buttons/VDButtonStylesFactory.h"

using platform::ControlState;

VD_REGISTER_CLASS(VDButton, Button);

VDButton::VDButton() : VDButton(0) {}

VDButton::VDButton(int buttonType) { setConfig(VDButtonStylesFactory::configForButtonType(buttonType)); }

void VDButton::setConfig(const VDButtonConfig& config) {
  config_ = config;
  setTitleColor(config.titleColor, ControlState::Normal);
  setTitleColor(config.highlightedTitleColor, ControlState::Highlighted);
  setTitleColor(config.disabledTitleColor, ControlState::Disabled);
  setTitleColor(config.highlightedTitleColor, ControlState::Selected);
  setTitleFont(config.font);
  setBorderColor(config.borderColor);
  setBorderWidth(config.borderWidth);
  setCornerRadius(config.cornerRadius);
  setClipsToBounds(config.cornerRadius > 0);
  setContentEdgeInsets(config.contentEdgeInsets);
  applyStateColors();
  if (auto s = superview()) s->setNeedsLayout();
}

void VDButton::setStyle(int buttonType) { setConfig(VDButtonStylesFactory::configForButtonType(buttonType)); }

void VDButton::setButtonTitle(const std::string& title) {
  setTitle(title, ControlState::Normal);
  setTitle(std::nullopt, ControlState::Highlighted);
  setTitle(std::nullopt, ControlState::Disabled);
  setTitle(std::nullopt, ControlState::Selected);
  if (auto s = superview()) s->setNeedsLayout();
}

void VDButton::setEnabled(bool enabled) {
  Button::setEnabled(enabled);
  applyStateColors();
}

void VDButton::setHighlighted(bool highlighted) {
  Button::setHighlighted(highlighted);
  applyStateColors();
}

void VDButton::applyStateColors() {
  switch (state()) {
    case ControlState::Disabled:
      setBackgroundColor(config_.disabledBackgroundColor);
      break;
    case ControlState::Highlighted:
      setBackgroundColor(config_.highlightedBackgroundColor);
      break;
    case ControlState::Normal:
    case ControlState::Selected:
      setBackgroundColor(config_.backgroundColor);
      break;
  }
}

platform::Size VDButton::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  platform::Size size = Button::sizeThatFits(fitting);
  size.height = config_.height;
  return size;
}

std::string VDButton::debugAttributes() const {
  return Button::debugAttributes() + " type=" + std::to_string(config_.buttonType);
}
