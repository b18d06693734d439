#include "VDUI/Snackbar/VDSnackbarType.h"

#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Color;
using platform::Ref;

VDSnackbarType::VDSnackbarType(std::string name, Color backgroundColor, Color messageColor, Color actionColor)
    : name_(std::move(name)),
      backgroundColor_(backgroundColor),
      messageColor_(messageColor),
      actionColor_(actionColor) {}

Ref<VDSnackbarType> VDSnackbarType::defaultType() {
  auto sheet = VDStyleSheetManager::styleSheet();
  return std::make_shared<VDSnackbarType>("default", sheet->blackColor(), sheet->whiteColor(), sheet->primaryColor());
}

Ref<VDSnackbarType> VDSnackbarType::errorType() {
  auto sheet = VDStyleSheetManager::styleSheet();
  return std::make_shared<VDSnackbarType>("error", sheet->errorColor(), sheet->whiteColor(), sheet->whiteColor());
}

Ref<VDSnackbarType> VDSnackbarType::successType() {
  auto sheet = VDStyleSheetManager::styleSheet();
  return std::make_shared<VDSnackbarType>("success", sheet->successColor(), sheet->whiteColor(), sheet->whiteColor());
}
