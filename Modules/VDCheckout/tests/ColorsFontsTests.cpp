#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "UI/Views/FontRegistry.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"
#include "VDCheckout/Common/Utils/VDCheckoutCommonFonts.h"

using platform::Color;

namespace {

TEST(CheckoutColors, PaletteKeepsNearValuesApartInSinglePrecision) {
  EXPECT_FALSE(vd_checkoutBackgroundColor() == vd_checkoutYellowBackgroundColor());
  EXPECT_FALSE(vd_checkoutActivatedBlueColor() == vd_checkoutUIButtonPrimaryForegroundColor());
  EXPECT_EQ(vd_checkoutBackgroundColor().red, 0.9960784316062927);  // 254/255 held in single precision
  EXPECT_EQ(vd_checkoutDisclaimerWarningColor().hexString(), "#FEF7C3");
  EXPECT_EQ(vd_checkoutDarkGray(), vd_checkoutItemOverlayColor());
}

TEST(CheckoutColors, HexTextInEveryForm) {
  struct Case {
    const char* text;
    Color expected;
  };
  const Case cases[] = {
      {"#FFF", Color::white()},
      {"FFF", Color::white()},
      {"#F00", Color::rgba(1, 0, 0)},
      {"##FF0000", Color::rgba(1, 0, 0)},
      {"80FF0000", Color::rgba(1, 0, 0, 128 / 255.0)},
      {"8F00", Color::rgba(1, 0, 0, 0x88 / 255.0)},
      {"ff8800", Color::rgba(1, 0x88 / 255.0, 0)},
  };
  for (const auto& c : cases) {
    auto color = vd_checkoutColorWithHexString(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_TRUE(isEqualToColor(*color, c.expected)) << c.text;
  }
  EXPECT_DOUBLE_EQ(checkoutColorComponentFrom("ABC", 1, 1), 0xBB / 255.0);
  EXPECT_DOUBLE_EQ(checkoutColorComponentFrom("GG", 0, 2), 0);
}

TEST(CheckoutColors, AWrongLengthIsAnErrorNeverAnExit) {
  for (const char* text : {"#12345", "", "#", "123456789"}) {
    auto color = vd_checkoutColorWithHexString(text);
    ASSERT_FALSE(color) << text;
    EXPECT_EQ(color.error().userInfoString("name"), kVDCheckoutInvalidColorName);
    EXPECT_EQ(color.error().localizedDescription(),
              std::string("Color value ") + text +
                  " is invalid.  It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or #AARRGGBB");
  }
}

TEST(CheckoutFonts, RegistersTheBundledFontOnce) {
  registerFontWithNameAndType("VDCheckoutMono-Regular", "ttf");
  EXPECT_TRUE(platform::FontRegistry::isRegistered("VDCheckoutMono-Regular"));
  EXPECT_FALSE(platform::log::containsText("Failed to load font"));

  registerFontWithNameAndType("VDCheckoutMono-Regular", "ttf");
  EXPECT_TRUE(platform::log::containsText("Failed to load font VDCheckoutMono-Regular: "));
  registerFontWithNameAndType("Missing", "ttf");
  EXPECT_TRUE(platform::log::containsText("Failed to load font Missing: "));
}

TEST(CheckoutFonts, TitleWithoutAnimationSwitchesAnimationsBackOn) {
  auto button = std::make_shared<platform::Button>("Old");
  vd_setTitleWithoutAnimation(*button, "New");
  EXPECT_EQ(button->title(), "New");
  EXPECT_TRUE(platform::View::areAnimationsEnabled());
}

}  // namespace
