#include "VDUI/Extensions/VDFontExtensions.h"

#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Font;
using platform::FontWeight;

namespace {

Font orSystem(std::optional<Font> font, double size, FontWeight weight) {
  return font ? *font : Font::system(size, weight);
}

}  // namespace

Font vd_thinSystemFontOfSize(double size) {
  return orSystem(VDStyleSheetManager::styleSheet()->thinSystemFontOfSize(size), size, FontWeight::Light);
}
Font vd_lightSystemFontOfSize(double size) { return VDStyleSheetManager::fontOfWeight(FontWeight::Light, size); }
Font vd_regularSystemFontOfSize(double size) { return VDStyleSheetManager::fontOfWeight(FontWeight::Regular, size); }
Font vd_mediumSystemFontOfSize(double size) { return VDStyleSheetManager::fontOfWeight(FontWeight::Medium, size); }
Font vd_semiboldSystemFontOfSize(double size) { return VDStyleSheetManager::fontOfWeight(FontWeight::Semibold, size); }
Font vd_boldSystemFontOfSize(double size) { return VDStyleSheetManager::fontOfWeight(FontWeight::Bold, size); }
Font vd_extraboldSystemFontOfSize(double size) {
  return orSystem(VDStyleSheetManager::styleSheet()->extraboldSystemFontOfSize(size), size, FontWeight::Bold);
}
Font vd_blackSystemFontOfSize(double size) {
  return orSystem(VDStyleSheetManager::styleSheet()->blackSystemFontOfSize(size), size, FontWeight::Bold);
}

Font vd_systemFontFromFont(const Font& font) { return VDStyleSheetManager::fontOfWeight(font.weight, font.size); }

Font vd_fontWithWeight(const Font& font, FontWeight weight) {
  if (font.weight == weight) return font;
  // A font of the typeface is the one the style sheet answers for its own weight and size.
  if (font == VDStyleSheetManager::fontOfWeight(font.weight, font.size)) {
    return VDStyleSheetManager::fontOfWeight(weight, font.size);
  }
  Font changed = font;
  changed.weight = weight;
  return changed;
}
