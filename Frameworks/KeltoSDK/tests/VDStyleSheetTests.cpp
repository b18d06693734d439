// The app's style sheet: its fonts register from the font bundle, a missing one is logged and skipped, and
// the kit draws from the installed sheet.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDFontRegistry.h"
#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDStyleSheet.h"
#include "Testing/Fixture.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Color;
using platform::Font;
using platform::FontWeight;

namespace {

// The fixture bundle holds seven of the eight font files: "ProximaNova-Semibold" is missing.
platform::Ref<platform::Bundle> fontsFixture() {
  return platform::Bundle::atPath(platform::testing::fixturePath("StyleSheetFonts"));
}

size_t failedFontLines() {
  size_t n = 0;
  for (const auto& line : platform::log::recentLines()) n += line.text.rfind("Failed to load font ", 0) == 0;
  return n;
}

}  // namespace

TEST(VDStyleSheet, RegistersTheTypefaceAndTheKitDrawsFromIt) {
  auto sheet = std::make_shared<VDStyleSheet>(fontsFixture());
  VDStyleSheetManager::setStyleSheet(sheet);

  EXPECT_TRUE(VDFontRegistry::isFontRegistered("ProximaNova-Extrabld"));
  EXPECT_EQ(sheet->extraboldSystemFontOfSize(17), Font::named("ProximaNova-Extrabld", 17, FontWeight::Bold));
  EXPECT_EQ(vd_lightSystemFontOfSize(18), Font::named("ProximaNova-Light", 18, FontWeight::Light));
  EXPECT_EQ(vd_thinSystemFontOfSize(12).name, "ProximaNovaT-Thin");

  // The missing file is logged once, by name; the kit falls back to the system font for it.
  EXPECT_EQ(failedFontLines(), 1u);
  EXPECT_TRUE(platform::log::containsText("Failed to load font ProximaNova-Semibold: "));
  EXPECT_EQ(sheet->semiboldSystemFontOfSize(14), std::nullopt);
  EXPECT_EQ(vd_semiboldSystemFontOfSize(14), Font::system(14, FontWeight::Semibold));
}

TEST(VDStyleSheet, ASecondSheetCannotRegisterTheSameFontsAgainButStillAnswersThem) {
  VDStyleSheet first(fontsFixture());
  platform::log::clear();
  VDStyleSheet second(fontsFixture());
  EXPECT_EQ(failedFontLines(), 8u);
  EXPECT_TRUE(platform::log::containsText("already registered"));
  EXPECT_EQ(second.regularSystemFontOfSize(16), Font::named("ProximaNova-Regular", 16, FontWeight::Regular));
}

TEST(VDStyleSheet, WithoutItsFontBundleNoneIsAnsweredAndOneLineSaysSo) {
  VDStyleSheet sheet(nullptr);
  EXPECT_EQ(failedFontLines(), 0u);
  size_t warnings = 0;
  for (const auto& line : platform::log::recentLines()) warnings += line.text.find("typeface") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
  EXPECT_EQ(sheet.boldSystemFontOfSize(12), std::nullopt);
}

TEST(VDStyleSheet, ColoursAndTheirAliases) {
  VDStyleSheet sheet(nullptr);
  EXPECT_EQ(sheet.primaryColor(), Color::rgba(1, 0.86, 0.08));
  EXPECT_EQ(sheet.secondaryColorDisabled(), Color::rgba(0.84, 0.9, 1));
  EXPECT_EQ(sheet.errorColor(), Color::rgba(0.94, 0.27, 0.29));
  EXPECT_EQ(sheet.lightGreyColor(), Color::rgba(0.93, 0.93, 0.93));
  EXPECT_EQ(sheet.modalBackgroundColor(), sheet.primaryColor());
  EXPECT_EQ(sheet.modalTintColor(), sheet.blackColor());
  EXPECT_EQ(sheet.mainColor(), Color::rgba(1, 0, 0));
}

TEST(VDFontRegistry, RefusesDataThatIsNotANamedFont) {
  auto valid = platform::files::readFile(platform::testing::fixturePath("StyleSheetFonts/ProximaNova-Bold.otf"));
  ASSERT_TRUE(valid);
  EXPECT_EQ(VDFontRegistry::postScriptName(*valid).valueOr(""), "ProximaNova-Bold");
  const std::string cases[] = {
      "",                                   // empty
      "PK\x03\x04 not a font at all",       // another format
      std::string("OTTO\0\x01", 6),         // a table directory that is cut short
      valid->substr(0, valid->size() - 4),  // a name string that runs past the end
  };
  for (const auto& bytes : cases) {
    auto result = VDFontRegistry::registerFontData(bytes);
    ASSERT_FALSE(result) << bytes.size();
    EXPECT_EQ(result.error().code, kVDFontRegistryErrorInvalidFont);
  }
  EXPECT_FALSE(VDFontRegistry::isFontRegistered("ProximaNova-Bold"));
}
