#include <gtest/gtest.h>

#include "UI/Text/AttributedText.h"
#include "UI/Text/TextMeasurement.h"
#include "UI/Views/Font.h"

namespace platform {
namespace {

TEST(FontAscenderTest, IsFourFifthsOfTheSizeWhateverTheFace) {
  EXPECT_DOUBLE_EQ(Font::system(20).ascender(), 16);
  EXPECT_DOUBLE_EQ(Font::boldSystem(12).ascender(), 9.6);
  EXPECT_DOUBLE_EQ(Font::named("Display", 17.5, FontWeight::Light).ascender(), 14);
  EXPECT_DOUBLE_EQ(Font::system(0).ascender(), 0);
}

TEST(TextRunBaselineTest, OffsetDefaultsToZeroAndTellsRunsApartWithoutChangingTheirSize) {
  TextRun plain("50", Font::system(12));
  EXPECT_EQ(plain.baselineOffset, 0);
  TextRun raised = plain;
  raised.baselineOffset = 6.4;
  EXPECT_NE(plain, raised);
  EXPECT_EQ(measureText(AttributedText{TextRun("$ 1.234"), raised}, Font::system(20)),
            measureText(AttributedText{TextRun("$ 1.234"), plain}, Font::system(20)));
}

}  // namespace
}  // namespace platform
