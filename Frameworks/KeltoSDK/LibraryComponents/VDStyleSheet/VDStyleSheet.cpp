#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDStyleSheet.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDFontRegistry.h"

using platform::Color;
using platform::Font;
using platform::FontWeight;

VD_REGISTER_CLASS(VDStyleSheet, Object);

namespace {

std::optional<Font> fontNamed(const std::string& name, double size, FontWeight weight) {
  if (!VDFontRegistry::isFontRegistered(name)) return std::nullopt;
  return Font::named(name, size, weight);
}

}  // namespace

VDStyleSheet::VDStyleSheet() : fontsBundle_(VDSDKBundle::nestedBundleNamed(kVDStyleSheetFontsBundleName)) {
  registerFonts();
}

VDStyleSheet::VDStyleSheet(platform::Ref<platform::Bundle> fontsBundle) : fontsBundle_(std::move(fontsBundle)) {
  registerFonts();
}

void VDStyleSheet::registerFonts() {
  // Without the typeface's bundle at all there is nothing to load: one line says so, not one per weight.
  if (!fontsBundle_) {
    platform::log::warning("VDStyleSheet", "The typeface is not installed (no " + kVDStyleSheetFontsBundleName +
                                               " bundle): the system font stands in for it");
    return;
  }
  for (const char* name : {"ProximaNova-Regular", "ProximaNova-Light", "ProximaNova-Bold", "ProximaNova-Extrabld",
                           "ProximaNova-Black", "ProximaNova-Semibold", "ProximaNovaT-Thin", "ProximaNova-Medium"}) {
    registerFontWithNameAndType(name, "otf");
  }
}

void VDStyleSheet::registerFontWithNameAndType(const std::string& name, const std::string& type) {
  auto fail = [&](const std::string& reason) {
    platform::log::error("VDStyleSheet", "Failed to load font " + name + ": " + reason);
  };
  if (!fontsBundle_) return fail("the font bundle " + kVDStyleSheetFontsBundleName + " is missing");
  auto path = fontsBundle_->pathForResource(name, type);
  if (!path) return fail("the file " + name + "." + type + " is missing");
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return fail(bytes.error().localizedDescription());
  auto registered = VDFontRegistry::registerFontData(*bytes);
  if (!registered) return fail(registered.error().localizedDescription());
}

std::optional<Font> VDStyleSheet::regularSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Regular", size, FontWeight::Regular);
}
std::optional<Font> VDStyleSheet::boldSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Bold", size, FontWeight::Bold);
}
std::optional<Font> VDStyleSheet::thinSystemFontOfSize(double size) {
  return fontNamed("ProximaNovaT-Thin", size, FontWeight::Light);
}
std::optional<Font> VDStyleSheet::lightSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Light", size, FontWeight::Light);
}
std::optional<Font> VDStyleSheet::mediumSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Medium", size, FontWeight::Medium);
}
std::optional<Font> VDStyleSheet::semiboldSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Semibold", size, FontWeight::Semibold);
}
std::optional<Font> VDStyleSheet::extraboldSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Extrabld", size, FontWeight::Bold);
}
std::optional<Font> VDStyleSheet::blackSystemFontOfSize(double size) {
  return fontNamed("ProximaNova-Black", size, FontWeight::Bold);
}

Color VDStyleSheet::primaryColor() { return Color::rgba(1, 0.86, 0.08, 1); }
Color VDStyleSheet::lightPrimaryColor() { return Color::rgba(1, 0.92, 0.47, 1); }
Color VDStyleSheet::secondaryColor() { return Color::rgba(0.2, 0.51, 0.98, 1); }
Color VDStyleSheet::secondaryColorPressed() { return Color::rgba(0.15, 0.38, 0.73, 1); }
Color VDStyleSheet::secondaryColorDisabled() { return Color::rgba(0.84, 0.9, 1, 1); }
Color VDStyleSheet::successColor() { return Color::rgba(0.22, 0.71, 0.29, 1); }
Color VDStyleSheet::errorColor() { return Color::rgba(0.94, 0.27, 0.29, 1); }
Color VDStyleSheet::blackColor() { return Color::rgba(0.2, 0.2, 0.2, 1); }
Color VDStyleSheet::darkGreyColor() { return Color::rgba(0.4, 0.4, 0.4, 1); }
Color VDStyleSheet::greyColor() { return Color::rgba(0.6, 0.6, 0.6, 1); }
Color VDStyleSheet::midGreyColor() { return Color::rgba(0.8, 0.8, 0.8, 1); }
Color VDStyleSheet::lightGreyColor() { return Color::rgba(0.93, 0.93, 0.93, 1); }
Color VDStyleSheet::whiteColor() { return Color::rgba(1, 1, 1, 1); }
Color VDStyleSheet::modalBackgroundColor() { return primaryColor(); }
Color VDStyleSheet::modalTintColor() { return blackColor(); }
Color VDStyleSheet::mainColor() { return Color::rgba(1, 0, 0, 1); }
