#include <gtest/gtest.h>

#include "UI/Text/TextMeasurement.h"
#include "UI/Text/Utf8.h"

namespace platform {
namespace {

TEST(TextMeasurementTest, CharacterClassesGiveStableAdvances) {
  Font f = Font::system(10);
  struct Case {
    char32_t c;
    double advance;
  };
  const Case cases[] = {
      {U'a', 5},       {U'i', 3},           {U'.', 3},      {U' ', 3},      {U'm', 7},   {U'W', 7},
      {U'\u4E2D', 10}, {U'\U0001F600', 10}, {U'\u0301', 0}, {U'\u200D', 0}, {U'\t', 12},
  };
  for (auto& c : cases) EXPECT_DOUBLE_EQ(characterAdvance(c.c, f), c.advance) << static_cast<uint32_t>(c.c);
  EXPECT_DOUBLE_EQ(characterAdvance(U'a', Font::boldSystem(10)), 5.25);
  EXPECT_DOUBLE_EQ(characterAdvance(U'a', Font::system(10, FontWeight::Medium)), 5);
  EXPECT_EQ(lineHeight(Font::system(17)), 21);  // ceil(20.4)
  EXPECT_EQ(lineHeight(Font::system(10)), 12);
}

TEST(TextMeasurementTest, SizesTable) {
  Font f = Font::system(10);  // "a" = 5, " " = 3, line = 12
  struct Case {
    const char* text;
    double width;
    int maxLines;
    Size expected;
    size_t lines;
  };
  const Case cases[] = {
      {"", kUnlimited, 0, {0, 0}, 0},
      {"aaaa", kUnlimited, 0, {20, 12}, 1},
      {"aaaa aaaa", kUnlimited, 0, {43, 12}, 1},
      {"aaaa aaaa", 40, 0, {20, 24}, 2},  // wraps at the space; the space takes no room
      {"aaaa aaaa", 43, 0, {43, 12}, 1},  // exactly fits
      {"aaaaaaaa", 20, 0, {20, 24}, 2},   // a long word breaks between characters
      {"aaaaaaaaa", 20, 0, {20, 36}, 3},
      {"aa\naa", kUnlimited, 0, {10, 24}, 2},  // explicit newline
      {"aa\n\naa", kUnlimited, 0, {10, 36}, 3},
      {"aaaa aaaa aaaa", 20, 2, {20, 24}, 2},  // cut to two lines
      {"aaaa", 2, 0, {5, 48}, 4},              // narrower than one character: one per line
      {"aaaa", 0, 0, {20, 12}, 1},             // zero width means no limit
      {"a   ", kUnlimited, 0, {5, 12}, 1},     // trailing spaces take no room
  };
  for (auto& c : cases) {
    auto layout = layoutText(c.text, f, c.width, c.maxLines);
    EXPECT_EQ(layout.size, c.expected) << "\"" << c.text << "\" in " << c.width;
    EXPECT_EQ(layout.lines.size(), c.lines) << "\"" << c.text << "\" in " << c.width;
  }
  auto cut = layoutText("aaaa aaaa aaaa", f, 20, 2);
  EXPECT_TRUE(cut.truncated);
  EXPECT_EQ(cut.lines, (std::vector<std::string>{"aaaa", "aaaa"}));
}

TEST(TextMeasurementTest, RoundsUpToWholePointsAndMixesFontsPerLine) {
  EXPECT_EQ(measureText("a", Font::system(17)), (Size{9, 21}));  // 8.5 → 9
  AttributedText runs{TextRun{"aa ", std::nullopt}, TextRun{"bb", Font::system(20)}};
  // Base 10: "aa " = 5+5+3; "bb" at 20 = 10+10; one line as tall as the larger font (24).
  EXPECT_EQ(measureText(runs, Font::system(10)), (Size{33, 24}));
  // Wrapped: the first line keeps the base height, the second takes the large font's.
  EXPECT_EQ(measureText(runs, Font::system(10), 20), (Size{20, 36}));
}

TEST(Utf8Test, Utf16RangesAndBrokenInput) {
  std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a é 😀 z
  EXPECT_EQ(utf16Length(text), 5u);
  EXPECT_EQ(utf8OffsetForUtf16(text, 3), std::nullopt);  // inside the surrogate pair
  EXPECT_EQ(utf8OffsetForUtf16(text, 4), 7u);
  EXPECT_EQ(utf8OffsetForUtf16(text, 6), std::nullopt);
  EXPECT_EQ(replacingUtf16Range(text, {1, 1}, "e"), "ae\xF0\x9F\x98\x80z");
  EXPECT_EQ(replacingUtf16Range(text, {2, 2}, ""), "a\xC3\xA9z");
  EXPECT_EQ(replacingUtf16Range(text, {2, 1}, ""), std::nullopt);
  EXPECT_EQ(replacingUtf16Range(text, {5, 1}, "x"), std::nullopt);
  EXPECT_EQ(replacingUtf16Range(text, {5, 0}, "!"), text + "!");
  // Invalid bytes become U+FFFD one by one; an overlong encoding is invalid too.
  EXPECT_EQ(decodeUtf8("\xFF\xC0\xAF"
                       "a"),
            (std::u32string{0xFFFD, 0xFFFD, 0xFFFD, U'a'}));
  EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

}  // namespace
}  // namespace platform
