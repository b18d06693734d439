// The style sheet, the colour and font functions, label styles and the button styles.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "UI/Testing/UIDriver.h"
#include "VDUI/Buttons/VDButton.h"
#include "VDUI/Buttons/VDButtonStylesFactory.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Extensions/VDLabelExtensions.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

using platform::Color;
using platform::Font;
using platform::FontWeight;

namespace {

// An app style sheet: a typeface of its own, of which the thin font failed to register.
class AppStyleSheet : public VDStyleSheetProtocol {
 public:
  static std::optional<Font> face(const char* name, double size, FontWeight weight) {
    return Font::named(name, size, weight);
  }
  std::optional<Font> regularSystemFontOfSize(double s) override {
    return face("Face-Regular", s, FontWeight::Regular);
  }
  std::optional<Font> boldSystemFontOfSize(double s) override { return face("Face-Bold", s, FontWeight::Bold); }
  std::optional<Font> thinSystemFontOfSize(double) override { return std::nullopt; }
  std::optional<Font> lightSystemFontOfSize(double s) override { return face("Face-Light", s, FontWeight::Light); }
  std::optional<Font> mediumSystemFontOfSize(double s) override { return face("Face-Medium", s, FontWeight::Medium); }
  std::optional<Font> semiboldSystemFontOfSize(double) override { return std::nullopt; }
  std::optional<Font> extraboldSystemFontOfSize(double s) override {
    return face("Face-Extrabld", s, FontWeight::Bold);
  }
  std::optional<Font> blackSystemFontOfSize(double s) override { return face("Face-Black", s, FontWeight::Bold); }

  Color primaryColor() override { return Color::rgb255(1, 2, 3); }
  Color lightPrimaryColor() override { return Color::rgb255(4, 5, 6); }
  Color secondaryColor() override { return Color::rgb255(7, 8, 9); }
  Color secondaryColorPressed() override { return Color::rgb255(10, 11, 12); }
  Color secondaryColorDisabled() override { return Color::rgb255(13, 14, 15); }
  Color successColor() override { return Color::rgb255(16, 17, 18); }
  Color errorColor() override { return Color::rgb255(19, 20, 21); }
  Color blackColor() override { return Color::rgb255(22, 23, 24); }
  Color darkGreyColor() override { return Color::rgb255(25, 26, 27); }
  Color greyColor() override { return Color::rgb255(28, 29, 30); }
  Color midGreyColor() override { return Color::rgb255(31, 32, 33); }
  Color lightGreyColor() override { return Color::rgb255(34, 35, 36); }
  Color whiteColor() override { return Color::rgb255(37, 38, 39); }
  Color modalBackgroundColor() override { return primaryColor(); }
  Color modalTintColor() override { return blackColor(); }
};

}  // namespace

TEST(VDStyleSheet, DefaultPaletteAndSystemFontsUntilAnAppSheetIsInstalled) {
  EXPECT_FALSE(VDStyleSheetManager::hasCustomStyleSheet());
  EXPECT_EQ(vd_kelto_yellow(), Color::rgba(1, 0.86, 0.08));
  EXPECT_EQ(vd_kelto_blue(), Color::rgba(0.2, 0.51, 0.98));
  EXPECT_EQ(vd_textNavigationBarColor(), vd_kelto_black());
  EXPECT_EQ(vd_lightSystemFontOfSize(16), Font::system(16, FontWeight::Light));
  EXPECT_EQ(vd_boldSystemFontOfSize(12), Font::system(12, FontWeight::Bold));

  VDStyleSheetManager::setStyleSheet(std::make_shared<AppStyleSheet>());
  EXPECT_TRUE(VDStyleSheetManager::hasCustomStyleSheet());
  // Every named colour follows the installed sheet.
  EXPECT_EQ(vd_kelto_yellow(), Color::rgb255(1, 2, 3));
  EXPECT_EQ(vd_navigationBarColor(), Color::rgb255(1, 2, 3));
  EXPECT_EQ(vd_kelto_blue(), Color::rgb255(7, 8, 9));
  EXPECT_EQ(vd_kelto_black(), Color::rgb255(22, 23, 24));
  EXPECT_EQ(vd_kelto_dark_grey(), Color::rgb255(25, 26, 27));
  EXPECT_EQ(vd_kelto_light_grey(), Color::rgb255(34, 35, 36));
  EXPECT_EQ(vd_errorCellColor(), Color::rgb255(19, 20, 21));
  EXPECT_EQ(vd_lightSystemFontOfSize(16), Font::named("Face-Light", 16, FontWeight::Light));
  EXPECT_EQ(vd_extraboldSystemFontOfSize(17).name, "Face-Extrabld");

  // A font the sheet does not have falls back to the system font of that weight and size.
  EXPECT_EQ(vd_semiboldSystemFontOfSize(14), Font::system(14, FontWeight::Semibold));
  EXPECT_EQ(vd_thinSystemFontOfSize(14), Font::system(14, FontWeight::Light));

  VDStyleSheetManager::setStyleSheet(nullptr);
  EXPECT_EQ(vd_kelto_yellow(), Color::rgba(1, 0.86, 0.08));
}

TEST(VDStyleSheet, SystemFontFromFontAndWeightChangesFollowTheTypeface) {
  VDStyleSheetManager::setStyleSheet(std::make_shared<AppStyleSheet>());
  EXPECT_EQ(vd_systemFontFromFont(Font::named("Helvetica", 13, FontWeight::Light)),
            Font::named("Face-Light", 13, FontWeight::Light));
  EXPECT_EQ(vd_systemFontFromFont(Font::system(15, FontWeight::Bold)), Font::named("Face-Bold", 15, FontWeight::Bold));
  // The typeface's regular font becomes its bold font; a foreign font only changes weight.
  EXPECT_EQ(vd_fontWithWeight(vd_regularSystemFontOfSize(12), FontWeight::Bold),
            Font::named("Face-Bold", 12, FontWeight::Bold));
  EXPECT_EQ(vd_fontWithWeight(Font::named("Courier", 12), FontWeight::Bold),
            Font::named("Courier", 12, FontWeight::Bold));
}

TEST(VDStyleSheet, DarkerColorScalesTheComponentsAndKeepsAlpha) {
  EXPECT_EQ(vd_darkerColor(Color::rgba(1, 0.5, 0, 0.4)), Color::rgba(0.8, 0.4, 0, 0.4));
}

TEST(VDLabelStyle, StylesSetFontAndColourAndUnknownOnesFallBack) {
  auto label = std::make_shared<platform::Label>("Title");
  vd_setStyle(label, 11);
  EXPECT_EQ(label->font(), vd_regularSystemFontOfSize(kVDFontsSizeLarge));
  EXPECT_EQ(label->textColor(), vd_kelto_black());
  vd_setStyle(label, 13);
  EXPECT_EQ(label->font(), vd_lightSystemFontOfSize(kVDFontsSizeXSmall));
  EXPECT_EQ(label->textColor(), vd_kelto_dark_grey());

  for (int bad : {-1, kVDLabelStyleCount, 999}) {
    platform::log::clear();
    vd_setStyle(label, bad);
    EXPECT_EQ(label->font(), vd_regularSystemFontOfSize(kVDFontsSizeMedium)) << bad;
    EXPECT_TRUE(platform::log::containsText("Unknown label style")) << bad;
  }
  vd_setStyle(nullptr, 3);  // nothing to style: no crash
}

TEST(VDButtonStyles, EachTypeHasItsColours) {
  auto sheet = VDStyleSheetManager::styleSheet();
  struct Case {
    int type;
    Color background, pressed, disabled, title;
    bool bordered;
  };
  const Case cases[] = {
      {0, sheet->secondaryColor(), sheet->secondaryColorPressed(), sheet->secondaryColorDisabled(), sheet->whiteColor(),
       false},
      {1, sheet->whiteColor(), sheet->lightGreyColor(), sheet->whiteColor(), sheet->secondaryColor(), true},
      {2, Color::clear(), Color::clear(), Color::clear(), sheet->secondaryColor(), false},
      {3, Color::clear(), sheet->lightGreyColor(), Color::clear(), sheet->darkGreyColor(), false},
      {4, sheet->secondaryColorDisabled(), sheet->secondaryColorDisabled(), sheet->secondaryColorDisabled(),
       sheet->whiteColor(), false},
      {5, sheet->lightGreyColor(), sheet->lightGreyColor(), sheet->lightGreyColor(), sheet->greyColor(), false},
  };
  for (const auto& c : cases) {
    VDButtonConfig config = VDButtonStylesFactory::configForButtonType(c.type);
    EXPECT_EQ(config.buttonType, c.type);
    EXPECT_EQ(config.backgroundColor, c.background) << c.type;
    EXPECT_EQ(config.highlightedBackgroundColor, c.pressed) << c.type;
    EXPECT_EQ(config.disabledBackgroundColor, c.disabled) << c.type;
    EXPECT_EQ(config.titleColor, c.title) << c.type;
    EXPECT_EQ(config.borderColor.has_value(), c.bordered) << c.type;
    EXPECT_EQ(config.height, 48) << c.type;
  }
}

TEST(VDButtonStyles, UnknownTypeGivesThePrimaryStyleWithAWarning) {
  for (int bad : {-3, kVDButtonTypeCount, 42}) {
    platform::log::clear();
    VDButtonConfig config = VDButtonStylesFactory::configForButtonType(bad);
    VDButtonConfig primary = VDButtonStylesFactory::configForButtonType(0);
    EXPECT_EQ(config, primary) << bad;
    EXPECT_TRUE(platform::log::containsText("Unknown button type")) << bad;
  }
}

TEST(VDButton, BackgroundFollowsTheStateAndTheTitleEveryState) {
  auto button = std::make_shared<VDButton>();
  button->setConfig(VDButtonStylesFactory::configForButtonType(0));
  button->setButtonTitle("Ingresar");
  auto config = button->config();
  EXPECT_EQ(button->style(), 0);
  EXPECT_EQ(button->backgroundColor(), config.backgroundColor);
  EXPECT_EQ(button->currentTitleColor(), config.titleColor);
  EXPECT_EQ(button->cornerRadius(), 4);
  EXPECT_EQ(button->sizeThatFits({320, platform::kUnlimited}).height, 48);

  button->setHighlighted(true);
  EXPECT_EQ(button->backgroundColor(), config.highlightedBackgroundColor);
  button->setHighlighted(false);
  button->setEnabled(false);
  EXPECT_EQ(button->backgroundColor(), config.disabledBackgroundColor);
  EXPECT_EQ(button->currentTitle(), "Ingresar");
  button->setEnabled(true);
  EXPECT_EQ(button->backgroundColor(), config.backgroundColor);

  // Restyling keeps the title; type 1 adds the border.
  button->setStyle(1);
  EXPECT_EQ(button->style(), 1);
  EXPECT_EQ(button->title(), "Ingresar");
  EXPECT_EQ(button->borderWidth(), 1);
  EXPECT_EQ(button->borderColor(), VDStyleSheetManager::styleSheet()->secondaryColor());
}

TEST(VDButton, ATapRunsItsActionOnlyWhileEnabled) {
  auto screen = std::make_shared<platform::ViewController>();
  auto button = std::make_shared<VDButton>(0);
  button->setButtonTitle("Continuar");
  button->setAccessibilityIdentifier("continue");
  button->setFrame({16, 100, 300, 48});
  screen->view()->addSubview(button);
  int taps = 0;
  button->addAction(platform::ControlEvent::TouchUpInside, [&](platform::Control&) { ++taps; });
  auto driver = platform::testing::UIDriver::forRoot(screen);

  ASSERT_TRUE(driver.tap("Continuar").ok());
  EXPECT_EQ(taps, 1);
  // Highlighted only while the finger is down.
  EXPECT_EQ(button->backgroundColor(), button->config().backgroundColor);
  button->setEnabled(false);
  EXPECT_FALSE(driver.tap("continue").ok());
  EXPECT_EQ(taps, 1);
}
