#pragma once
// Colours as values: red, green, blue and alpha between 0 and 1.

#include <string>

#include "Foundation/Errors/Result.h"

namespace platform {

inline const std::string kUIErrorDomain = "VDPlatformUIErrorDomain";
namespace UIError {
inline constexpr int64_t kInvalidColor = 1;
inline constexpr int64_t kNotFound = 2;
inline constexpr int64_t kNotPossible = 3;
}  // namespace UIError

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  static Color rgba(double r, double g, double b, double a = 1) { return Color{r, g, b, a}; }
  // From 0...255 components.
  static Color rgb255(int r, int g, int b, double a = 1) { return Color{r / 255.0, g / 255.0, b / 255.0, a}; }
  static Color clear() { return Color{0, 0, 0, 0}; }
  static Color white() { return Color{1, 1, 1, 1}; }
  static Color black() { return Color{0, 0, 0, 1}; }
  static Color gray() { return Color{0.5, 0.5, 0.5, 1}; }
  static Color lightGray() { return Color{2 / 3.0, 2 / 3.0, 2 / 3.0, 1}; }
  static Color darkGray() { return Color{1 / 3.0, 1 / 3.0, 1 / 3.0, 1}; }

  // One of the names above ("clear", "white", "black", "red", "green", "blue", "gray", "lightGray",
  // "darkGray"), or an error naming the unknown colour.
  static Result<Color> named(const std::string& name);
  // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA" (hex digits in either case, surrounding spaces ignored).
  // Anything else is an error that quotes the text.
  static Result<Color> fromHex(const std::string& text);

  // "#RRGGBB" when opaque, else "#RRGGBBAA" (upper case; components rounded to 0...255).
  std::string hexString() const;
  Color withAlpha(double a) const { return Color{red, green, blue, a}; }

  // Equal when every component is the same at 8-bit precision, so a colour survives a trip through hex.
  bool operator==(const Color& other) const;
};

}  // namespace platform
