#pragma once
// Fonts as values: a name, a size in points and a weight. The system font is named "System".

#include <string>

namespace platform {

enum class FontWeight { Light, Regular, Medium, Semibold, Bold };

struct Font {
  std::string name = "System";
  double size = 17;
  FontWeight weight = FontWeight::Regular;

  static Font system(double size, FontWeight weight = FontWeight::Regular) { return Font{"System", size, weight}; }
  static Font boldSystem(double size) { return system(size, FontWeight::Bold); }
  static Font named(std::string name, double size, FontWeight weight = FontWeight::Regular) {
    return Font{std::move(name), size, weight};
  }
  Font withSize(double newSize) const { return Font{name, newSize, weight}; }
  bool isBold() const { return weight == FontWeight::Semibold || weight == FontWeight::Bold; }
  // How far the tallest glyphs rise above the baseline, in points. There are no real glyphs: every font's
  // ascender is 0.8 times its size, so it is a stable number that tests can check.
  double ascender() const { return size * kAscenderRatio; }
  static constexpr double kAscenderRatio = 0.8;
  // How far capital letters rise above the baseline: 0.7 times the size, for the same reason.
  double capHeight() const { return size * kCapHeightRatio; }
  static constexpr double kCapHeightRatio = 0.7;
  // "System 17", "System 15 bold".
  std::string description() const;

  bool operator==(const Font&) const = default;
};

const char* toString(FontWeight weight);

}  // namespace platform
