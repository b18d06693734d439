#pragma once
// The style sheet the kit draws its fonts and colours from. Until the app installs its own, the kit's
// default answers: the platform's system font in each weight and the kit's own palette (the values the
// app's sheet uses too). The installed sheet is dropped by the test fixture's reset.

#include "Foundation/Objects/Object.h"
#include "UI/Views/Font.h"
#include "VDUI/StyleSheet/VDStyleSheetProtocol.h"

class VDStyleSheetManager {
 public:
  // Installs `styleSheet` (nothing: back to the kit's default).
  static void setStyleSheet(platform::Ref<VDStyleSheetProtocol> styleSheet);
  // The installed style sheet, or the kit's default one.
  static platform::Ref<VDStyleSheetProtocol> styleSheet();
  // True when the app installed a style sheet.
  static bool hasCustomStyleSheet();
  // The kit's default style sheet.
  static platform::Ref<VDStyleSheetProtocol> defaultStyleSheet();

  // The style sheet's font of `weight` at `size`, else the platform's system font of that weight.
  static platform::Font fontOfWeight(platform::FontWeight weight, double size);
};
