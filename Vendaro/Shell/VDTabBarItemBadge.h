#pragma once
// The notification badge of a tab bar item: a small rounded label with its own font and colours in place of the
// platform's round badge. The item keeps the badge text (badgeValue) and colour; the look that the bar draws is
// the decoration answered by vd_customBadge.

#include <optional>
#include <string>

#include "UI/Screens/TabBarItem.h"
#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

struct VDCustomBadge {
  std::string text;
  platform::Font font;
  platform::Color textColor;
  platform::Color backgroundColor;
  double width = 15;
  double height = 15;
  double cornerRadius = 2;
  // Where the badge sits relative to the platform's badge position.
  double offsetX = 0;
  double offsetY = 9;
  double offsetZ = 20;
};

// The default look: system font 11, white text on red 246/76/65.
void setVDCustomBadgeValue(const platform::Ref<platform::TabBarItem>& item, const std::optional<std::string>& value);
// Nothing removes the badge.
void setVDCustomBadgeValueWithFontAndFontColorAndBackgroundColor(const platform::Ref<platform::TabBarItem>& item,
                                                                 const std::optional<std::string>& value,
                                                                 const platform::Font& font,
                                                                 const platform::Color& fontColor,
                                                                 const platform::Color& backgroundColor);
// The decoration the item's badge is drawn with, or nothing when it shows no custom badge.
std::optional<VDCustomBadge> vd_customBadge(const platform::Ref<platform::TabBarItem>& item);
