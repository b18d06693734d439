#include "VDUI/Extensions/VDLabelExtensions.h"

#include "Foundation/Errors/Log.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::FontWeight;

namespace {

enum class Tone { Black, DarkGrey, Grey };

struct LabelStyle {
  FontWeight weight;
  int32_t size;
  Tone tone;
};

constexpr LabelStyle kStyles[kVDLabelStyleCount] = {
    {FontWeight::Semibold, kVDFontsSizeXXLarge, Tone::Black}, {FontWeight::Regular, kVDFontsSizeXLarge, Tone::Black},
    {FontWeight::Semibold, kVDFontsSizeXLarge, Tone::Black},  {FontWeight::Regular, kVDFontsSizeLarge, Tone::Black},
    {FontWeight::Semibold, kVDFontsSizeLarge, Tone::Black},   {FontWeight::Regular, kVDFontsSizeMedium, Tone::Black},
    {FontWeight::Semibold, kVDFontsSizeMedium, Tone::Black},  {FontWeight::Light, kVDFontsSizeMedium, Tone::DarkGrey},
    {FontWeight::Regular, kVDFontsSizeSmall, Tone::Black},    {FontWeight::Light, kVDFontsSizeSmall, Tone::DarkGrey},
    {FontWeight::Semibold, kVDFontsSizeSmall, Tone::Black},   {FontWeight::Regular, kVDFontsSizeLarge, Tone::Black},
    {FontWeight::Light, kVDFontsSizeXSmall, Tone::Grey},      {FontWeight::Light, kVDFontsSizeXSmall, Tone::DarkGrey},
    {FontWeight::Regular, kVDFontsSizeXSmall, Tone::Black},   {FontWeight::Semibold, kVDFontsSizeXSmall, Tone::Black},
};

}  // namespace

void vd_setStyle(const platform::Ref<platform::Label>& label, int style) {
  if (!label) return;
  if (style < 0 || style >= kVDLabelStyleCount) {
    platform::log::warning("VDUI", "Unknown label style " + std::to_string(style) + "; using style 5");
    style = 5;
  }
  const LabelStyle& s = kStyles[style];
  label->setFont(VDStyleSheetManager::fontOfWeight(s.weight, s.size));
  switch (s.tone) {
    case Tone::Black:
      label->setTextColor(vd_kelto_black());
      break;
    case Tone::DarkGrey:
      label->setTextColor(vd_kelto_dark_grey());
      break;
    case Tone::Grey:
      label->setTextColor(vd_kelto_grey());
      break;
  }
}
