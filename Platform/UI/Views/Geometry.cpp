#include "UI/Views/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

Rect Rect::inset(const EdgeInsets& insets) const {
  return Rect(x() + insets.left, y() + insets.top, std::max(0.0, width() - insets.horizontal()),
              std::max(0.0, height() - insets.vertical()));
}

std::string formatPoints(double value) {
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (std::isnan(value)) return "nan";
  double rounded = std::round(value * 100) / 100;
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
  }
  return buffer;
}

std::string toString(const Rect& rect) {
  return "(" + formatPoints(rect.x()) + "," + formatPoints(rect.y()) + "," + formatPoints(rect.width()) + "," +
         formatPoints(rect.height()) + ")";
}

std::string toString(const Size& size) {
  return "(" + formatPoints(size.width) + "," + formatPoints(size.height) + ")";
}

}  // namespace platform
