#pragma once
// Points, sizes, rectangles and edge insets in points (doubles), as views use them.

#include <limits>
#include <string>

namespace platform {

// A dimension with no limit, for "size that fits" questions ("as tall as it needs").
inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size&) const = default;
};

struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  double horizontal() const { return left + right; }
  double vertical() const { return top + bottom; }
  bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
  Point origin;
  Size size;

  Rect() = default;
  Rect(Point o, Size s) : origin(o), size(s) {}
  Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

  double x() const { return origin.x; }
  double y() const { return origin.y; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  bool contains(Point p) const { return p.x >= x() && p.x < maxX() && p.y >= y() && p.y < maxY(); }
  // True when the two rectangles share some area (touching edges do not count).
  bool intersects(const Rect& other) const {
    return x() < other.maxX() && other.x() < maxX() && y() < other.maxY() && other.y() < maxY();
  }
  // The rectangle shrunk by `insets` (never to a negative size).
  Rect inset(const EdgeInsets& insets) const;
  bool operator==(const Rect&) const = default;
};

// The default screen in points; windows and screens' root views start with it.
inline const Rect kDefaultScreenBounds{0, 0, 375, 667};

// A number as the dumps print it: "12" for whole numbers, else up to two decimals ("12.5", "0.33").
std::string formatPoints(double value);
// "(x,y,w,h)".
std::string toString(const Rect& rect);
std::string toString(const Size& size);

}  // namespace platform
