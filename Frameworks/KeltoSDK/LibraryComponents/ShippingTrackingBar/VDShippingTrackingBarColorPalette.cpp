#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarColorPalette.h"

#include <cctype>

using platform::Color;

float VDShippingTrackingBarColorPalette::colorComponentFrom(const std::string& string, size_t start, size_t length) {
  std::string component = start < string.size() ? string.substr(start, length) : std::string();
  if (component.size() == 1) component += component;
  unsigned value = 0;
  for (char c : component) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
  }
  return static_cast<float>(value) / 255.0f;
}

platform::Result<Color> VDShippingTrackingBarColorPalette::colorWithHexString(const std::string& hexString) {
  std::string text;
  for (char c : hexString) {
    if (c != '#') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  float alpha = 1, red = 0, green = 0, blue = 0;
  switch (text.size()) {
    case 3:
      red = colorComponentFrom(text, 0, 1);
      green = colorComponentFrom(text, 1, 1);
      blue = colorComponentFrom(text, 2, 1);
      break;
    case 4:
      alpha = colorComponentFrom(text, 0, 1);
      red = colorComponentFrom(text, 1, 1);
      green = colorComponentFrom(text, 2, 1);
      blue = colorComponentFrom(text, 3, 1);
      break;
    case 6:
      red = colorComponentFrom(text, 0, 2);
      green = colorComponentFrom(text, 2, 2);
      blue = colorComponentFrom(text, 4, 2);
      break;
    case 8:
      alpha = colorComponentFrom(text, 0, 2);
      red = colorComponentFrom(text, 2, 2);
      green = colorComponentFrom(text, 4, 2);
      blue = colorComponentFrom(text, 6, 2);
      break;
    default:
      return platform::Error(kVDShippingTrackingBarColorErrorDomain, 1,
                             "Color value " + hexString +
                                 " is invalid.  It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or "
                                 "#AARRGGBB");
  }
  return Color::rgba(red, green, blue, alpha);
}
