#pragma once
// The app's style sheet for the UI kit: the eight weights of the app's typeface and fifteen named colours.
// The SDK's start-up makes one and installs it with VDStyleSheetManager::setStyleSheet; the kit's fonts and
// colours then come from it.
//
// Making the style sheet registers the typeface's font files (NAME.otf in the nested resource bundle
// "VDStyleSheetFonts" of the SDK bundle) with the process's fonts (VDFontRegistry). A file that is missing
// or fails to register is logged as "Failed to load font <name>: <reason>" and the other fonts still
// register; asking for that font later answers nothing, and the kit falls back to the system font.

#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "VDUI/StyleSheet/VDStyleSheetProtocol.h"

inline const std::string kVDStyleSheetFontsBundleName = "VDStyleSheetFonts";

class VDStyleSheet : public VDStyleSheetProtocol {
  VD_OBJECT(VDStyleSheet)

 public:
  // Registers the fonts from the SDK bundle's "VDStyleSheetFonts" bundle.
  VDStyleSheet();
  // Registers the fonts from `fontsBundle` instead (nothing: every font fails to load).
  explicit VDStyleSheet(platform::Ref<platform::Bundle> fontsBundle);

  // registerFontWithName:andType:
  void registerFontWithNameAndType(const std::string& name, const std::string& type);

  std::optional<platform::Font> regularSystemFontOfSize(double size) override;
  std::optional<platform::Font> boldSystemFontOfSize(double size) override;
  std::optional<platform::Font> thinSystemFontOfSize(double size) override;
  std::optional<platform::Font> lightSystemFontOfSize(double size) override;
  std::optional<platform::Font> mediumSystemFontOfSize(double size) override;
  std::optional<platform::Font> semiboldSystemFontOfSize(double size) override;
  std::optional<platform::Font> extraboldSystemFontOfSize(double size) override;
  std::optional<platform::Font> blackSystemFontOfSize(double size) override;

  platform::Color primaryColor() override;
  platform::Color lightPrimaryColor() override;
  platform::Color secondaryColor() override;
  platform::Color secondaryColorPressed() override;
  platform::Color secondaryColorDisabled() override;
  platform::Color successColor() override;
  platform::Color errorColor() override;
  platform::Color blackColor() override;
  platform::Color darkGreyColor() override;
  platform::Color greyColor() override;
  platform::Color midGreyColor() override;
  platform::Color lightGreyColor() override;
  platform::Color whiteColor() override;
  platform::Color modalBackgroundColor() override;
  platform::Color modalTintColor() override;
  // Pure red; outside the kit's protocol.
  platform::Color mainColor();

 private:
  void registerFonts();

  platform::Ref<platform::Bundle> fontsBundle_;
};
