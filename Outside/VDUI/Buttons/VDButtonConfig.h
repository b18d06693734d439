#pragma once
// The look of a kit button: colours per state, border, corners, font and height. VDButtonStylesFactory
// makes the kit's configurations by button type; VDButton::setConfig applies one.

#include <optional>

#include "UI/Views/Color.h"
#include "UI/Views/Font.h"
#include "UI/Views/Geometry.h"

struct VDButtonConfig {
  // The button type this configuration was made for (-1: made by hand).
  int buttonType = -1;

  platform::Color backgroundColor = platform::Color::clear();
  platform::Color highlightedBackgroundColor = platform::Color::clear();
  platform::Color disabledBackgroundColor = platform::Color::clear();

  platform::Color titleColor = platform::Color::black();
  platform::Color highlightedTitleColor = platform::Color::black();
  platform::Color disabledTitleColor = platform::Color::gray();

  std::optional<platform::Color> borderColor;
  double borderWidth = 0;
  double cornerRadius = 0;

  platform::Font font = platform::Font::system(16);
  // The button's height in points (its width follows its title and insets).
  double height = 48;
  platform::EdgeInsets contentEdgeInsets{0, 16, 0, 16};

  bool operator==(const VDButtonConfig&) const = default;
};
