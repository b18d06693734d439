#include "VDUI/Buttons/VDButtonStylesFactory.h"

#include "Foundation/Errors/Log.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

VDButtonConfig VDButtonStylesFactory::configForButtonType(int buttonType) {
  if (buttonType < 0 || buttonType >= kVDButtonTypeCount) {
    platform::log::warning("VDUI", "Unknown button type " + std::to_string(buttonType) + "; using type 0");
    buttonType = 0;
  }
  auto sheet = VDStyleSheetManager::styleSheet();
  VDButtonConfig c;
  c.buttonType = buttonType;
  c.cornerRadius = 4;
  c.height = 48;
  c.font = vd_regularSystemFontOfSize(kVDFontsSizeMedium);
  switch (buttonType) {
    case 0:
      c.backgroundColor = sheet->secondaryColor();
      c.highlightedBackgroundColor = sheet->secondaryColorPressed();
      c.disabledBackgroundColor = sheet->secondaryColorDisabled();
      c.titleColor = c.highlightedTitleColor = c.disabledTitleColor = sheet->whiteColor();
      c.font = vd_semiboldSystemFontOfSize(kVDFontsSizeMedium);
      break;
    case 1:
      c.backgroundColor = sheet->whiteColor();
      c.highlightedBackgroundColor = sheet->lightGreyColor();
      c.disabledBackgroundColor = sheet->whiteColor();
      c.titleColor = c.highlightedTitleColor = sheet->secondaryColor();
      c.disabledTitleColor = sheet->greyColor();
      c.borderColor = sheet->secondaryColor();
      c.borderWidth = 1;
      break;
    case 2:
      c.backgroundColor = c.highlightedBackgroundColor = c.disabledBackgroundColor = platform::Color::clear();
      c.titleColor = sheet->secondaryColor();
      c.highlightedTitleColor = sheet->secondaryColorPressed();
      c.disabledTitleColor = sheet->greyColor();
      break;
    case 3:
      c.backgroundColor = c.disabledBackgroundColor = platform::Color::clear();
      c.highlightedBackgroundColor = sheet->lightGreyColor();
      c.titleColor = c.highlightedTitleColor = sheet->darkGreyColor();
      c.disabledTitleColor = sheet->midGreyColor();
      break;
    case 4:
      c.backgroundColor = c.highlightedBackgroundColor = c.disabledBackgroundColor = sheet->secondaryColorDisabled();
      c.titleColor = c.highlightedTitleColor = c.disabledTitleColor = sheet->whiteColor();
      c.font = vd_semiboldSystemFontOfSize(kVDFontsSizeMedium);
      break;
    case 5:
      c.backgroundColor = c.highlightedBackgroundColor = c.disabledBackgroundColor = sheet->lightGreyColor();
      c.titleColor = c.highlightedTitleColor = c.disabledTitleColor = sheet->greyColor();
      c.font = vd_semiboldSystemFontOfSize(kVDFontsSizeMedium);
      break;
  }
  return c;
}
