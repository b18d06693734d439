#pragma once
// What the app's style sheet gives the kit: the eight weights of its typeface and its named colours.
// Install one with VDStyleSheetManager::setStyleSheet; the kit's font and colour functions
// (vd_lightSystemFontOfSize, vd_kelto_blue, ...) then draw from it.
//
// A font operation answers nothing when the typeface has no such font (its file failed to register); the
// kit then falls back to the platform's system font of the same size and weight.

#include <optional>

#include "Foundation/Objects/Object.h"
#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

class VDStyleSheetProtocol : public platform::Object {
 public:
  // --- Fonts (size in points) ------------------------------------------------------------------------------
  virtual std::optional<platform::Font> regularSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> boldSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> thinSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> lightSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> mediumSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> semiboldSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> extraboldSystemFontOfSize(double size) = 0;
  virtual std::optional<platform::Font> blackSystemFontOfSize(double size) = 0;

  // --- Colours -----------------------------------------------------------------------------------------------
  virtual platform::Color primaryColor() = 0;
  virtual platform::Color lightPrimaryColor() = 0;
  virtual platform::Color secondaryColor() = 0;
  virtual platform::Color secondaryColorPressed() = 0;
  virtual platform::Color secondaryColorDisabled() = 0;
  virtual platform::Color successColor() = 0;
  virtual platform::Color errorColor() = 0;
  virtual platform::Color blackColor() = 0;
  virtual platform::Color darkGreyColor() = 0;
  virtual platform::Color greyColor() = 0;
  virtual platform::Color midGreyColor() = 0;
  virtual platform::Color lightGreyColor() = 0;
  virtual platform::Color whiteColor() = 0;
  virtual platform::Color modalBackgroundColor() = 0;
  virtual platform::Color modalTintColor() = 0;
};
