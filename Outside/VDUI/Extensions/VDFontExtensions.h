#pragma once
// The kit's fonts: the style sheet's typeface in each weight (VDStyleSheetManager), falling back to the
// platform's system font of that weight when the style sheet has no such font.

#include <cstdint>

#include "UI/Views/Font.h"

// The kit's text sizes in points.
inline constexpr int32_t kVDFontsSizeXXSmall = 10;
inline constexpr int32_t kVDFontsSizeXSmall = 12;
inline constexpr int32_t kVDFontsSizeSmall = 14;
inline constexpr int32_t kVDFontsSizeMedium = 16;
inline constexpr int32_t kVDFontsSizeLarge = 18;
inline constexpr int32_t kVDFontsSizeXLarge = 20;
inline constexpr int32_t kVDFontsSizeXXLarge = 24;

platform::Font vd_thinSystemFontOfSize(double size);
platform::Font vd_lightSystemFontOfSize(double size);
platform::Font vd_regularSystemFontOfSize(double size);
platform::Font vd_mediumSystemFontOfSize(double size);
platform::Font vd_semiboldSystemFontOfSize(double size);
platform::Font vd_boldSystemFontOfSize(double size);
platform::Font vd_extraboldSystemFontOfSize(double size);
platform::Font vd_blackSystemFontOfSize(double size);

// The kit's font of the same weight and size as `font` (a font of any name: a label's font from a layout
// file becomes the typeface's).
platform::Font vd_systemFontFromFont(const platform::Font& font);
// `font` in another weight: a font of the style sheet's typeface becomes the typeface's font of that weight;
// any other font keeps its name and changes weight.
platform::Font vd_fontWithWeight(const platform::Font& font, platform::FontWeight weight);
