#include "VDCommons/Extensions/VDStringExtensions.h"

#include <cmath>

#include "UI/Text/TextMeasurement.h"

platform::Size vd_boundingRectSizeWithSizeAndFont(std::string_view text, const platform::Size& size,
                                                  const platform::Font& font) {
  if (!std::isfinite(size.width) || size.width <= 0) return platform::measureText(text, font);
  return platform::measureText(text, font, size.width);
}
