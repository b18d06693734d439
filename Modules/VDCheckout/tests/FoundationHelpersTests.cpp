#include <gtest/gtest.h>

#include <limits>

#include "Foundation/Errors/Log.h"
#include "UI/Application/Pasteboard.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"

namespace json = platform::json;

namespace {

TEST(CheckoutFoundationHelpers, CollectionsIgnoreAbsentValuesAndOutOfRangeIndexes) {
  std::vector<int> numbers = {1, 2, 3};
  EXPECT_EQ(vd_objectAtIndex(numbers, 3), nullptr);
  ASSERT_NE(vd_objectAtIndex(numbers, 2), nullptr);
  EXPECT_EQ(*vd_objectAtIndex(numbers, 2), 3);

  vd_addObject(numbers, std::optional<int>());
  vd_addObject(numbers, std::optional<int>(4));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));

  std::string text = "a";
  vd_appendString(text, std::nullopt);
  vd_appendString(text, std::string());
  vd_appendString(text, std::string("b"));
  EXPECT_EQ(text, "ab");
}

TEST(CheckoutFoundationHelpers, DictionarySettersNeedAPresentValueAndANonEmptyTextKey) {
  json::Object dictionary = {{"kept", "old"}};
  const json::Value value = "new";
  const json::Value null = nullptr;
  const json::Value number = 7;
  vd_setObjectIfNotNilWithValue(dictionary, &value, json::Value(""));  // empty key
  vd_setObjectIfNotNilWithValue(dictionary, &value, json::Value(3));   // number key
  vd_setObjectIfNotNilWithValue(dictionary, nullptr, json::Value("kept"));
  vd_setObjectIfNotNilWithValue(dictionary, &null, json::Value("kept"));
  EXPECT_EQ(dictionary, (json::Object{{"kept", "old"}}));

  vd_setObjectIfNotNilWithValue(dictionary, &number, json::Value("n"));
  EXPECT_EQ(dictionary.at("n"), 7);

  json::Object strings;
  const json::Value empty = "";
  vd_setStringIfNotNilWithValue(strings, &empty, json::Value("a"));
  vd_setStringIfNotNilWithValue(strings, &number, json::Value("b"));
  vd_setStringIfNotNilWithValue(strings, &value, json::Value("c"));
  EXPECT_EQ(strings, (json::Object{{"c", "new"}}));
}

TEST(CheckoutFoundationHelpers, NullOrEmptyAndTextEquality) {
  const json::Value null = nullptr, empty = "", space = " ", zero = 0, object = json::Object{};
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(static_cast<const json::Value*>(nullptr)));
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(&null));
  EXPECT_TRUE(VDCheckoutUtils::isNullOrEmpty(&empty));
  EXPECT_FALSE(VDCheckoutUtils::isNullOrEmpty(&space));
  EXPECT_FALSE(VDCheckoutUtils::isNullOrEmpty(&zero));
  EXPECT_FALSE(VDCheckoutUtils::isNullOrEmpty(&object));

  EXPECT_TRUE(VDCheckoutUtils::isEqualToString(std::nullopt, std::nullopt));
  EXPECT_FALSE(VDCheckoutUtils::isEqualToString(std::nullopt, "a"));
  EXPECT_FALSE(VDCheckoutUtils::isEqualToString("a", std::nullopt));
  EXPECT_FALSE(VDCheckoutUtils::isEqualToString("a", "A"));
  EXPECT_FALSE(isNotEmpty(std::nullopt));
  EXPECT_TRUE(isNotEmpty(" "));
}

TEST(CheckoutFoundationHelpers, ObjectEqualityTakesTheSameObjectWithoutAsking) {
  struct Counted {
    int* asked;
    bool operator==(const Counted&) const {
      ++*asked;
      return false;
    }
  };
  int asked = 0;
  auto one = std::make_shared<Counted>(Counted{&asked});
  EXPECT_TRUE(VDCheckoutUtils::isEqualToObject(one, one));
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(VDCheckoutUtils::isEqualToObject(std::shared_ptr<Counted>(), std::shared_ptr<Counted>()));
  EXPECT_FALSE(VDCheckoutUtils::isEqualToObject(std::shared_ptr<Counted>(), one));
  EXPECT_FALSE(VDCheckoutUtils::isEqualToObject(one, std::make_shared<Counted>(Counted{&asked})));
  EXPECT_EQ(asked, 1);
}

TEST(CheckoutFoundationHelpers, TextHelpers) {
  EXPECT_EQ(vd_numbersFromString("(11) 4-5a6"), "11456");
  EXPECT_EQ(vd_numbersFromString("abc"), "");
  EXPECT_EQ(vd_numbersFromString("\u0661\u0662x"), "\u0661\u0662");  // Arabic-Indic digits are digits
  EXPECT_EQ(vd_stringDeleteSubstring("a-b-c", "-"), "abc");
  EXPECT_EQ(vd_convertToArray("12%"), (std::vector<std::string>{"1", "2"}));  // a lone "%" does not decode
  EXPECT_EQ(maxNumber(), std::numeric_limits<double>::max());

  copyToPasteboard("MLA1");
  EXPECT_EQ(platform::Pasteboard::general().string(), "MLA1");

  platform::Font font = platform::Font::system(10);
  double one = vd_stringGetHeightWithFont("word", font, {40, platform::kUnlimited});
  double two = vd_stringGetHeightWithFont("word word word", font, {40, platform::kUnlimited});
  EXPECT_EQ(one, 12);
  EXPECT_GT(two, one);
}

TEST(CheckoutFoundationHelpers, ComparisonsPairOnlyNumbersWithNumbersAndTextsWithTexts) {
  auto t = [](const char* s) { return json::Value(s); };
  auto n = [](double d) { return json::Value(d); };
  struct Case {
    json::Value left, right;
    bool equal, greater, greaterOrEqual, lower;
  };
  const Case cases[] = {
      {t("10"), t("9"), false, true, true, false},
      {t("9.5"), t("10"), false, false, false, true},
      {t("abc"), t("0"), false, false, true, false},  // no leading number reads as 0
      {t("12kg"), t("12"), false, false, true, false},
      {t(" 5"), t("5"), false, false, true, false},
      {t("a"), t("a"), true, false, true, false},
      {t("5"), n(3), false, false, false, false},  // a text never compares with a number
      {n(5), t("3"), false, false, false, false},
      {json::Value(1), n(1.0), true, false, true, false},
      {n(2), n(2), true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(json::stringify(c.left) + " vs " + json::stringify(c.right));
    EXPECT_EQ(vd_isEqualToValue(c.left, &c.right), c.equal);
    EXPECT_EQ(vd_isGreaterThan(c.left, &c.right), c.greater);
    EXPECT_EQ(vd_isGreaterThanOrEqual(c.left, &c.right), c.greaterOrEqual);
    EXPECT_EQ(vd_isLowerThan(c.left, &c.right), c.lower);
  }
  EXPECT_FALSE(vd_isGreaterThanOrEqual(n(1), nullptr));
  EXPECT_FALSE(vd_isEqualToValue(n(1), nullptr));
}

TEST(CheckoutFoundationHelpers, AMissingOverrideIsAFailedAssertionNotACrash) {
  vd_ThrowExceptionNotImplementedMethod("workflowName");
  EXPECT_EQ(platform::failedAssertions(), (std::vector<std::string>{"You must override workflowName in a subclass"}));
}

}  // namespace
