#include "Vendaro/LegacyUI/VDActionButton.h"

#include "VDUI/Extensions/VDColorExtensions.h"

namespace {

using platform::Color;
using platform::ControlState;

Color grey(double white) { return Color::rgba(white, white, white, 1); }

int32_t effectiveStyle(int32_t style) { return style >= 1 && style <= 5 ? style : 0; }

}  // namespace

platform::Ref<VDActionButton> VDActionButton::create(const platform::Rect& frame, int32_t style) {
  auto button = std::make_shared<VDActionButton>();
  button->setFrame(frame);
  button->setupForStyle(style);
  button->mustChangeBackgroundColor_ = true;
  return button;
}

void VDActionButton::setupForStyle(int32_t style) {
  setCornerRadius(4);
  setBorderWidth(0);
  setBorderColor(grey(0.8));
  std::optional<Color> base, highlighted;
  switch (effectiveStyle(style)) {
    case 0:
      base = Color::rgb255(32, 35, 96);
      highlighted = vd_darkerColor(*base);
      break;
    case 1:
      base = Color::rgb255(179, 205, 249);
      highlighted = vd_darkerColor(*base);
      break;
    case 2:
      base = Color::white();
      highlighted = grey(0.9);
      setBorderWidth(1);
      break;
    case 3:
      break;
    case 4:
      base = Color::white();
      highlighted = grey(0.85);
      break;
    case 5:
      base = Color::rgb255(212, 212, 212);
      highlighted = vd_darkerColor(*base);
      break;
  }
  buttonStyle_ = style;
  if (base) {
    baseColor_ = base;
    setBackgroundColor(base);
  }
  if (highlighted) highlightedColor_ = highlighted;
  setupFontsForStyleWithHighlight(style, true);
}

void VDActionButton::setupFontsForStyleWithHighlight(int32_t style, bool highlight) {
  switch (effectiveStyle(style)) {
    case 0:
      setTitleFont(platform::Font::system(17));
      setTitleShadowColor(Color::black(), ControlState::Normal);
      setTitleShadowColor(Color::black(), ControlState::Highlighted);
      if (highlight) {
        setTitleColor(Color::white(), ControlState::Normal);
        setTitleColor(Color::white(), ControlState::Highlighted);
      }
      break;
    case 1:
      setTitleFont(platform::Font::system(16));
      setTitleColor(Color::rgb255(81, 109, 129), ControlState::Normal);
      setTitleColor(Color::rgb255(81, 109, 129), ControlState::Highlighted);
      if (highlight) setTitleColor(Color::white(), ControlState::Highlighted);
      break;
    case 2:
      setTitleFont(platform::Font::system(16));
      setTitleColor(Color::darkGray(), ControlState::Normal);
      setTitleColor(Color::white(), ControlState::Highlighted);
      setTitleShadowColor(Color::clear(), ControlState::Normal);
      setTitleShadowColor(Color::clear(), ControlState::Highlighted);
      if (highlight) {
        setTitleColor(grey(0.5), ControlState::Highlighted);
        adjustsImageWhenHighlighted_ = true;
      }
      break;
    case 3:
      setTitleFont(platform::Font::system(13));
      setTitleColor(Color::rgb255(71, 117, 231), ControlState::Normal);
      if (highlight) setTitleColor(Color::rgb255(37, 59, 140), ControlState::Highlighted);
      break;
    case 4:
      setTitleFont(platform::Font::system(16));
      setTitleColor(grey(0.3), ControlState::Normal);
      setTitleShadowColor(Color::clear(), ControlState::Normal);
      setTitleShadowColor(Color::clear(), ControlState::Highlighted);
      if (highlight) {
        setTitleColor(grey(0.3), ControlState::Highlighted);
        adjustsImageWhenHighlighted_ = true;
      }
      break;
    case 5:
      setTitleFont(platform::Font::system(16));
      setTitleColor(Color::rgb255(170, 170, 170), ControlState::Normal);
      setTitleColor(Color::rgb255(170, 170, 170), ControlState::Highlighted);
      setTitleShadowColor(Color::clear(), ControlState::Normal);
      setTitleShadowColor(Color::clear(), ControlState::Highlighted);
      if (highlight) {
        setTitleColor(Color::white(), ControlState::Highlighted);
        adjustsImageWhenHighlighted_ = true;
      }
      break;
  }
}

void VDActionButton::activeSimulatedDisabled() {
  adjustsImageWhenHighlighted_ = false;
  mustChangeBackgroundColor_ = false;
  setupFontsForStyleWithHighlight(buttonStyle_, false);
}

void VDActionButton::setHighlighted(bool highlighted) {
  if (highlighted != isHighlighted() && mustChangeBackgroundColor_) {
    setBackgroundColor(highlighted ? highlightedColor_ : baseColor_);
  }
  Button::setHighlighted(highlighted);
}

void VDActionButton::setEnabled(bool enabled) {
  Button::setEnabled(enabled);
  setAlpha(enabled ? 1.0 : 0.7);
}

void VDActionButton::setTitleShadowColor(std::optional<platform::Color> color, platform::ControlState state) {
  if (color) {
    shadowColors_[state] = *color;
  } else {
    shadowColors_.erase(state);
  }
}

std::optional<platform::Color> VDActionButton::titleShadowColor(platform::ControlState state) const {
  if (auto it = shadowColors_.find(state); it != shadowColors_.end()) return it->second;
  if (auto it = shadowColors_.find(platform::ControlState::Normal); it != shadowColors_.end()) return it->second;
  return std::nullopt;
}
