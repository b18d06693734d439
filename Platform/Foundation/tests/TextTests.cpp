#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Foundation/Text/Regex.h"
#include "Foundation/Text/Text.h"

namespace platform {
namespace {

// "a", a grinning face (U+1F600, two UTF-16 units, four UTF-8 bytes), "b".
const std::string kEmojiText = "a😀b";

// --- case, white space, comparison ---

TEST(Text, MapsCaseWithLocaleRules) {
  struct Case {
    std::string (*map)(std::string_view, const std::string&);
    const char* text;
    const char* locale;
    const char* expected;
  };
  const Case cases[] = {
      {text::uppercased, "straße", "", "STRASSE"},
      {text::uppercased, "istanbul", "", "ISTANBUL"},
      {text::uppercased, "istanbul", "tr", "İSTANBUL"},
      {text::lowercased, "İ", "tr", "i"},
      {text::lowercased, "ÀÉÎÕÜ Ñ", "es", "àéîõü ñ"},
      {text::uppercased, "ação", "pt_BR", "AÇÃO"},
      {text::titlecased, "hello WORLD from buenos aires", "", "Hello World From Buenos Aires"},
      {text::titlecased, "o'neill está aquí", "es", "O'neill Está Aquí"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.map(c.text, c.locale), c.expected) << c.text;
}

TEST(Text, TrimsUnicodeWhiteSpaceAndLineBreaks) {
  EXPECT_EQ(text::trimmed("\u00a0\t hola mundo \n\u2028\u3000"), "hola mundo");
  EXPECT_EQ(text::trimmed("\r\n"), "");
  EXPECT_EQ(text::trimmed(""), "");
  EXPECT_EQ(text::trimmed("x"), "x");
  EXPECT_EQ(text::trimmed(" \xff "), "\xff");  // invalid bytes are content, kept as they were
  EXPECT_TRUE(text::isBlank(" \u00a0\n"));
  EXPECT_FALSE(text::isBlank(" . "));
}

TEST(Text, ComparesIgnoringCaseAndDiacritics) {
  const text::CompareOptions exact{};
  const text::CompareOptions caseOnly{true, false};
  const text::CompareOptions marksOnly{false, true};
  const text::CompareOptions both{true, true};
  struct Case {
    const char* a;
    const char* b;
    text::CompareOptions options;
    bool equal;
  };
  const Case cases[] = {
      {"Café", "cafe", both, true},
      {"Café", "cafe", caseOnly, false},
      {"Café", "Cafe", marksOnly, true},
      {"Café", "CAFÉ", caseOnly, true},
      {"STRASSE", "straße", caseOnly, true},
      {"e\u0301", "é", exact, true},  // canonically equivalent
      {"São Paulo", "SAO PAULO", both, true},
      {"niño", "nino", exact, false},
      {"a", "b", both, false},
  };
  for (const auto& c : cases) EXPECT_EQ(text::equals(c.a, c.b, c.options), c.equal) << c.a << " / " << c.b;

  EXPECT_LT(text::compare("apple", "Banana", caseOnly), 0);
  EXPECT_GT(text::compare("apple", "Banana"), 0);  // by code point, "B" sorts first
  EXPECT_EQ(text::compare("Ábaco", "abaco", both), 0);
  EXPECT_EQ(text::folded("Pequeño CAFÉ", both), "pequeno cafe");
}

TEST(Text, FindsNeedlesForSearch) {
  EXPECT_TRUE(text::contains("Zapatillas Niké Air Max", "nike air", {true, true}));
  EXPECT_FALSE(text::contains("Zapatillas Niké Air Max", "nike air", {true, false}));
  EXPECT_TRUE(text::containsIgnoringCase("Buenos Aires", "AIRES"));
  EXPECT_TRUE(text::equalsIgnoringCase("MAÑANA", "mañana"));
  EXPECT_FALSE(text::contains("abc", ""));
  EXPECT_FALSE(text::contains("abc", "\u0301", {false, true}));  // only a mark: nothing left to find
  EXPECT_TRUE(text::hasPrefix("Éxito total", "exi", {true, true}));
  EXPECT_FALSE(text::hasPrefix("total éxito", "exi", {true, true}));
}

// --- UTF-8 / UTF-16 ---

TEST(Text, ConvertsBetweenUtf8AndUtf16) {
  EXPECT_EQ(text::toUtf16(kEmojiText), u"a\U0001F600b");
  EXPECT_EQ(text::toUtf8(u"a\U0001F600b"), kEmojiText);
  EXPECT_EQ(text::toUtf8(std::u16string(u"x") + char16_t(0xD83D)), "x\uFFFD");  // lone surrogate
  EXPECT_EQ(text::utf16Length(kEmojiText), 4u);
  EXPECT_EQ(text::utf16Length("ñandú"), 5u);
  EXPECT_EQ(text::utf16Length(""), 0u);
  // Every maximal bad sequence is one U+FFFD, the same for the length, the conversion and ICU.
  for (const char* bad : {"\xC3\x28", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80", "\xC0\xAF", "\xFF"}) {
    EXPECT_EQ(text::utf16Length(bad), text::toUtf16(bad).size()) << bad;
    auto regex = Regex::compile(".*", {.dotAll = true});
    ASSERT_TRUE(regex.ok());
    auto match = regex->firstMatch(bad);
    ASSERT_TRUE(match.ok() && match->has_value());
    EXPECT_EQ((*match)->range().length, text::utf16Length(bad)) << bad;
  }
}

TEST(Text, DecodesAndEncodesCodePoints) {
  EXPECT_EQ(text::decodeUtf8(kEmojiText), (std::u32string{U'a', 0x1F600, U'b'}));
  EXPECT_EQ(text::encodeUtf8(text::decodeUtf8(kEmojiText)), kEmojiText);
  EXPECT_EQ(text::encodeUtf8(std::u32string(1, U'\0')), std::string(1, '\0'));
  // A cut-off sequence is one U+FFFD, like the UTF-16 conversion; stray bytes are one each.
  EXPECT_EQ(text::decodeUtf8("\xE2\x82x"), (std::u32string{0xFFFD, U'x'}));
  EXPECT_EQ(text::decodeUtf8("\xFF\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
  // What is not a scalar value is written as U+FFFD.
  for (char32_t c : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
    std::string out = "a";
    text::appendUtf8(out, c);
    EXPECT_EQ(out, "a\uFFFD") << static_cast<uint32_t>(c);
  }
}

TEST(Text, ValidatesUtf8) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},
      {"ñandú 😀", true},
      {"", true},
      {"\xC3\x28", false},
      {"\xC3", false},
      {"\xED\xA0\x80", false},  // encoded surrogate
      {"\xC0\xAF", false},
      {"\xF4\x90\x80\x80", false},  // overlong, beyond U+10FFFF
      {std::string("a\0b", 3), true},
  };
  for (const auto& c : cases) EXPECT_EQ(text::isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Text, EditsByUtf16RangeWithoutSplittingSurrogatePairs) {
  struct Case {
    Utf16Range range;
    const char* replacement;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{0, 1}, "x", "x😀b"},
      {{1, 2}, "", "ab"},  // deletes the emoji
      {{1, 2}, "ñ", "añb"},
      {{3, 1}, "c", "a😀c"},
      {{4, 0}, "!", kEmojiText + "!"},  // insert at the end
      {{0, 0}, "¡", "¡" + kEmojiText},
      {{0, 4}, "", ""},
      {{1, 1}, "x", std::nullopt},  // first half of the pair
      {{2, 1}, "x", std::nullopt},  // second half
      {{2, 0}, "x", std::nullopt},  // between the halves
      {{4, 1}, "x", std::nullopt},  // past the end
      {{5, 0}, "x", std::nullopt},
      {{SIZE_MAX, 2}, "x", std::nullopt},  // location + length overflows
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::replaceUtf16Range(kEmojiText, c.range, c.replacement), c.expected)
        << c.range.location << "," << c.range.length;
  }
  EXPECT_EQ(text::substringUtf16(kEmojiText, {1, 2}), "😀");
  EXPECT_EQ(text::substringUtf16(kEmojiText, {1, 3}), "😀b");
  EXPECT_FALSE(text::substringUtf16(kEmojiText, {0, 2}).has_value());

  EXPECT_EQ(text::utf16RangeOfBytes(kEmojiText, 1, 4), (Utf16Range{1, 2}));
  EXPECT_EQ(text::utf16RangeOfBytes(kEmojiText, 5, 1), (Utf16Range{3, 1}));
  EXPECT_EQ(text::utf16RangeOfBytes(kEmojiText, 6, 0), (Utf16Range{4, 0}));
  EXPECT_FALSE(text::utf16RangeOfBytes(kEmojiText, 2, 1).has_value());
  EXPECT_FALSE(text::utf16RangeOfBytes(kEmojiText, 0, 7).has_value());
}

// --- Regex ---

TEST(Regex, ReportsBadPatternsAsErrors) {
  for (const char* pattern : {"(", "[a-", "a{2,1}", "*a", "(?<name", "\\", "a)"}) {
    const auto regex = Regex::compile(pattern);
    ASSERT_FALSE(regex.ok()) << pattern;
    EXPECT_TRUE(regex.error().is(kRegexErrorDomain, RegexError::kInvalidPattern)) << pattern;
    EXPECT_NE(regex.error().localizedDescription().find("offset"), std::string::npos);
  }
}

TEST(Regex, MatchesWholeTextOrAnywhere) {
  const auto digits = Regex::compile("\\d+");
  ASSERT_TRUE(digits.ok());
  EXPECT_TRUE(digits->matches("12345").value());
  EXPECT_FALSE(digits->matches("a123").value());
  EXPECT_TRUE(digits->isFound("a123").value());
  EXPECT_FALSE(digits->isFound("abc").value());

  const auto sensitive = Regex::compile("^nike air$");
  const auto insensitive = Regex::compile("^nike air$", {.caseInsensitive = true});
  ASSERT_TRUE(sensitive.ok() && insensitive.ok());
  EXPECT_FALSE(sensitive->matches("NIKE Air").value());
  EXPECT_TRUE(insensitive->matches("NIKE Air").value());
  const auto accented = Regex::compile("café", {.caseInsensitive = true});
  EXPECT_TRUE(accented->matches("CAFÉ").value());

  const auto line = Regex::compile("^b$", {.multiline = true});
  EXPECT_TRUE(line->isFound("a\nb\nc").value());
  EXPECT_FALSE(Regex::compile("^b$")->isFound("a\nb\nc").value());
  EXPECT_TRUE(Regex::compile("a.c", {.dotAll = true})->matches("a\nc").value());
  EXPECT_FALSE(Regex::compile("a.c")->matches("a\nc").value());
}

TEST(Regex, FirstMatchGivesGroupsWithUtf16Ranges) {
  const auto email = Regex::compile("(\\w+)@(\\w+)(\\.com)?");
  ASSERT_TRUE(email.ok());
  EXPECT_EQ(email->numberOfCaptureGroups(), 3u);
  const std::string subject = "😀 write to ana@mail now, or bob@site.com";
  const auto found = email->firstMatch(subject);
  ASSERT_TRUE(found.ok());
  ASSERT_TRUE(found->has_value());
  const RegexMatch& match = **found;
  EXPECT_EQ(match.text(), "ana@mail");
  EXPECT_EQ(match.range(), (Utf16Range{12, 8}));  // the emoji counts two units
  EXPECT_EQ(match.group(1), "ana");
  EXPECT_EQ(match.groups[2]->range, (Utf16Range{16, 4}));
  EXPECT_FALSE(match.group(3).has_value());  // took no part
  EXPECT_FALSE(match.group(9).has_value());  // no such group
  // The ranges address the same text that the UTF-16 editing helpers do.
  EXPECT_EQ(text::substringUtf16(subject, match.range()), "ana@mail");

  const auto none = email->firstMatch("no address here");
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());

  const auto named = Regex::compile("(?<whole>\\d+)(?:,(?<cents>\\d{2}))?");
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(named->groupIndex("cents"), 2u);
  EXPECT_FALSE(named->groupIndex("missing").has_value());
  EXPECT_EQ((*named->firstMatch("$ 1234,50"))->group(*named->groupIndex("cents")), "50");
}

TEST(Regex, AllMatchesAndReplacement) {
  const auto digits = Regex::compile("\\d+");
  const auto all = digits->allMatches("1 22 😀333");
  ASSERT_TRUE(all.ok());
  ASSERT_EQ(all->size(), 3u);
  EXPECT_EQ((*all)[1].text(), "22");
  EXPECT_EQ((*all)[2].range(), (Utf16Range{7, 3}));

  // An empty match steps forward instead of looping.
  const auto empty = Regex::compile("x*")->allMatches("ab");
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty->size(), 3u);

  EXPECT_EQ(digits->replaceAll("a1b22", "<$0>").value(), "a<1>b<22>");
  EXPECT_EQ(Regex::compile("(?<d>\\d)")->replaceAll("a1", "[${d}]").value(), "a[1]");
  EXPECT_EQ(digits->replaceAll("price 10", "\\$").value(), "price $");
  EXPECT_EQ(digits->replaceAll("none", "#").value(), "none");
  const auto badTemplate = Regex::compile("(\\d)")->replaceAll("a1", "$2");
  ASSERT_FALSE(badTemplate.ok());
  EXPECT_TRUE(badTemplate.error().is(kRegexErrorDomain, RegexError::kInvalidTemplate));
}

TEST(Regex, EscapedPatternMatchesTheTextLiterally) {
  const std::string typed = "1.5+2 (a)[b]{3} ^$|\\ *?";
  const auto literal = Regex::compile(Regex::escapedPattern(typed));
  ASSERT_TRUE(literal.ok()) << literal.error().localizedDescription();
  EXPECT_TRUE(literal->matches(typed).value());
  EXPECT_FALSE(literal->matches("1x5+2 (a)[b]{3} ^$|\\ *?").value());
  EXPECT_TRUE(Regex::compile(Regex::escapedPattern("niño"))->matches("niño").value());
}

TEST(Regex, PathologicalPatternHitsTheTimeLimit) {
  // Catastrophic backtracking: exponential in the number of a's without a limit.
  const auto evil = Regex::compile("(a+)+$");
  ASSERT_TRUE(evil.ok());
  const std::string subject = std::string(64, 'a') + "!";
  const auto started = std::chrono::steady_clock::now();
  const auto found = evil->isFound(subject);
  const auto elapsed = std::chrono::steady_clock::now() - started;
  ASSERT_FALSE(found.ok());
  EXPECT_TRUE(found.error().is(kRegexErrorDomain, RegexError::kTimeLimitExceeded));
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  EXPECT_FALSE(evil->replaceAll(subject, "x").ok());
  EXPECT_FALSE(evil->allMatches(subject).ok());
  // The same pattern is fine on ordinary text.
  EXPECT_TRUE(evil->isFound("aaa").value());
}

}  // namespace
}  // namespace platform
