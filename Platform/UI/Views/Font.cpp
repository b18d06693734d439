#include "UI/Views/Font.h"

#include "UI/Views/Geometry.h"

namespace platform {

const char* toString(FontWeight weight) {
  switch (weight) {
    case FontWeight::Light:
      return "light";
    case FontWeight::Regular:
      return "regular";
    case FontWeight::Medium:
      return "medium";
    case FontWeight::Semibold:
      return "semibold";
    case FontWeight::Bold:
      return "bold";
  }
  return "regular";
}

std::string Font::description() const {
  std::string s = name + " " + formatPoints(size);
  if (weight != FontWeight::Regular) s += std::string(" ") + toString(weight);
  return s;
}

}  // namespace platform
