#pragma once
// Colours of the shipment tracking bar from the hex text the server sends: "#RGB", "#ARGB", "#RRGGBB" or
// "#AARRGGBB" (every "#" is dropped, digits in either case). Alpha comes first, unlike platform::Color::fromHex.

#include <string>

#include "Foundation/Errors/Result.h"
#include "UI/Views/Color.h"

inline const std::string kVDShippingTrackingBarColorErrorDomain = "Invalid color value";

class VDShippingTrackingBarColorPalette {
 public:
  // The colour, or an error (kVDShippingTrackingBarColorErrorDomain, code 1) for text of any other length.
  static platform::Result<platform::Color> colorWithHexString(const std::string& hexString);
  // The component of `length` characters at `start` (one character counts twice: "F" reads "FF"), read as
  // hex up to the first other character (nothing read: 0), divided by 255.
  static float colorComponentFrom(const std::string& string, size_t start, size_t length);
};
