#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "Foundation/Json/Json.h"
#include "Testing/Fixture.h"

namespace json = platform::json;
using json::Value;

namespace {

Value parsed(std::string_view text) {
  auto result = json::parse(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result.ok() ? "" : result.error().localizedDescription());
  return result.ok() ? *result : Value();
}

}  // namespace

// ---- Parsing ----

TEST(JsonParseTest, AnySingleValueMayStandAtTheTop) {
  struct Case {
    const char* text;
    boost::json::kind kind;
  };
  const Case cases[] = {
      {"\"text\"", boost::json::kind::string},
      {" 12 ", boost::json::kind::int64},
      {"-3.5", boost::json::kind::double_},
      {"true", boost::json::kind::bool_},
      {"false", boost::json::kind::bool_},
      {"null", boost::json::kind::null},
      {"[]", boost::json::kind::array},
      {"{}", boost::json::kind::object},
      {"\n{\"a\": [1, {\"b\": null}]}\t", boost::json::kind::object},
  };
  for (const auto& c : cases) {
    auto result = json::parse(c.text);
    ASSERT_TRUE(result.ok()) << c.text;
    EXPECT_EQ(result->kind(), c.kind) << c.text;
  }
}

TEST(JsonParseTest, BadTextIsACorruptDataErrorThatSaysWhatIsWrong) {
  struct Case {
    std::string text;
    const char* expected;  // part of the description
  };
  const Case cases[] = {
      {"", "empty"},
      {" \n\t", "empty"},
      {"1 2", "unexpected text after the value at offset 2"},
      {"[1,2]x", "unexpected text after the value at offset 5"},
      {"{\"a\":1}}", "unexpected text after the value"},
      {"{\"a\":1,}", "offset 7"},
      {"[1,]", "offset 3"},
      {"{'a':1}", "offset 1"},
      {"{\"a\" 1}", "offset 5"},
      {"nul", "ends before the value is complete"},
      {"[1, 2", "ends before the value is complete"},
      {"\"abc", "ends before the value is complete"},
      {"NaN", "Invalid JSON"},
      {"01", "unexpected text after the value"},
      {"\"a\tb\"", "offset 2"},
      {"\"caf\xC3\"", "not valid UTF-8 at offset 4"},
      {"{\"k\xFF\":1}", "not valid UTF-8 at offset 3"},
      {"\"\xED\xA0\x80\"", "not valid UTF-8 at offset 1"},  // an encoded surrogate
      {"\"\\ud800\"", "Invalid JSON"},                      // a lone surrogate escape
      {"1e400", "too large"},
      {"[1, -1e999]", "too large"},
      {std::string(400, '9'), "too large"},
      {std::string("[1,\0 2]", 7), "offset 3"},
  };
  for (const auto& c : cases) {
    auto result = json::parse(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_TRUE(result.error().is(platform::kCocoaErrorDomain, platform::CocoaError::kPropertyListReadCorrupt));
    EXPECT_NE(result.error().localizedDescription().find(c.expected), std::string::npos)
        << c.text << " gave: " << result.error().localizedDescription();
  }
}

TEST(JsonParseTest, NestingIsLimitedAndTooDeepIsAnErrorNotACrash) {
  auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(json::parse(nested(json::kMaxDepth)).ok());
  auto tooDeep = json::parse(nested(json::kMaxDepth + 1));
  ASSERT_FALSE(tooDeep.ok());
  EXPECT_NE(tooDeep.error().localizedDescription().find("nest deeper than 256"), std::string::npos);

  std::string hostile;
  for (int i = 0; i < 200000; ++i) hostile += "{\"a\":";
  EXPECT_FALSE(json::parse(hostile).ok());
  EXPECT_FALSE(json::parse(std::string(1'000'000, '[')).ok());
}

TEST(JsonParseTest, LargeNumbersKeepTheirKindAndValue) {
  Value v = parsed(
      R"({"max": 9223372036854775807, "min": -9223372036854775808, "umax": 18446744073709551615,
          "past": 123456789012345678901234567890, "below": -92233720368547758080, "tiny": 1e-400})");
  EXPECT_EQ(json::int64For(v, "max"), INT64_MAX);
  EXPECT_EQ(json::int64For(v, "min"), INT64_MIN);
  EXPECT_EQ(v.at("umax").kind(), boost::json::kind::uint64);
  EXPECT_EQ(json::int64For(v, "umax"), std::nullopt);
  EXPECT_DOUBLE_EQ(*json::numberFor(v, "umax"), 18446744073709551615.0);
  EXPECT_DOUBLE_EQ(*json::numberFor(v, "past"), 1.2345678901234568e29);
  EXPECT_EQ(json::int64For(v, "past"), std::nullopt);
  EXPECT_EQ(json::int64For(v, "below"), std::nullopt);
  EXPECT_EQ(json::numberFor(v, "tiny"), 0.0);
}

TEST(JsonParseTest, DamagedDocumentsNeverCrashAndFailOnlyWithAnError) {
  const std::string document =
      R"({"id":"VDA1","price":12.5,"tags":["a","b"],"seller":{"id":7,"name":"café"},"ok":true,"n":null})";
  std::mt19937 random(1234);
  int failures = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = document;
    for (int edits = 1 + round % 4; edits > 0; --edits) {
      std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          text.erase(at, 1 + random() % 3);
          break;
        default:
          text.insert(at, 1, "{}[]\",:\\0e-"[random() % 11]);
          break;
      }
      if (text.empty()) text = "x";
    }
    auto result = json::parse(text);
    if (!result.ok()) {
      ++failures;
      EXPECT_EQ(result.error().code, platform::CocoaError::kPropertyListReadCorrupt);
    } else {
      // Whatever parsed writes back as text that parses to the same value.
      EXPECT_EQ(*json::parse(json::stringify(*result)), *result);
    }
  }
  EXPECT_GT(failures, 1000);
}

// ---- Writing ----

TEST(JsonWriteTest, CompactTextEscapesWhatJsonRequiresAndKeepsUnicode) {
  Value v = {{"text", "quote \" backslash \\ slash / tab \t newline \n bell \x07 nul " + std::string(1, '\0')},
             {"unicode", "café ☕ 😀"},
             {"list", {1, -2, true, nullptr}}};
  EXPECT_EQ(json::stringify(v), R"({"text":"quote \" backslash \\ slash / tab \t newline \n bell \u0007 nul \u0000",)"
                                R"("unicode":"café ☕ 😀","list":[1,-2,true,null]})");
  EXPECT_EQ(*json::parse(json::stringify(v)), v);
}

TEST(JsonWriteTest, PrettyTextIsIndentedByTwoInTheObjectsOrder) {
  Value v = {{"zeta", 1}, {"alpha", {{"b", Value(json::Array{})}, {"a", Value(json::Object{})}}}, {"list", {"x", 2.5}}};
  EXPECT_EQ(json::stringifyPretty(v),
            "{\n"
            "  \"zeta\": 1,\n"
            "  \"alpha\": {\n"
            "    \"b\": [],\n"
            "    \"a\": {}\n"
            "  },\n"
            "  \"list\": [\n"
            "    \"x\",\n"
            "    2.5\n"
            "  ]\n"
            "}");
  EXPECT_EQ(json::stringifyPretty(v), json::stringifyPretty(*json::parse(json::stringifyPretty(v))));
  EXPECT_EQ(json::stringifyPretty("scalar"), "\"scalar\"");
}

TEST(JsonWriteTest, NumbersReadBackAsTheSameKindAndValue) {
  struct Case {
    Value value;
    const char* text;
  };
  const Case cases[] = {
      {Value(12.0), "12.0"},
      {Value(-0.0), "-0.0"},
      {Value(10.5), "10.5"},
      {Value(0.1), "0.1"},
      {Value(1e300), "1e+300"},
      {Value(1.5e-7), "1.5e-07"},
      {Value(INT64_MIN), "-9223372036854775808"},
      {Value(UINT64_MAX), "18446744073709551615"},
  };
  for (const auto& c : cases) {
    std::string text = json::stringify(c.value);
    EXPECT_EQ(text, c.text);
    auto back = json::parse(text);
    ASSERT_TRUE(back.ok()) << text;
    EXPECT_EQ(back->kind(), c.value.kind()) << text;
    EXPECT_EQ(*back, c.value) << text;
  }
  // JSON has no NaN or infinity.
  EXPECT_EQ(json::stringify({NAN, INFINITY, -INFINITY}), "[null,null,null]");
}

TEST(JsonWriteTest, InvalidUtf8InBuiltStringsBecomesReplacementCharacters) {
  Value v = {{"bad\xFF", "a\xC3(b\xED\xA0\x80z\xF0\x9F\x98"}};
  std::string text = json::stringify(v);
  EXPECT_EQ(text,
            "{\"bad\xEF\xBF\xBD\":\"a\xEF\xBF\xBD(b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"}");
  EXPECT_TRUE(json::parse(text).ok());
}

// ---- Typed readers ----

class JsonReaderTest : public ::testing::Test {
 protected:
  Value doc_ = parsed(R"({
    "string": "text", "numericString": "12", "int": 42, "double": 2.5, "integralDouble": 3.0,
    "true": true, "false": false, "null": null, "object": {"inner": "yes"}, "array": [1, 2],
    "emptyString": "", "unknown": {"whatever": [null]}
  })");
  const json::Object& obj_ = doc_.get_object();
};

TEST_F(JsonReaderTest, EachReaderAnswersOnlyForItsOwnKind) {
  const char* keys[] = {"string", "numericString", "int",    "double", "integralDouble", "true",
                        "false",  "null",          "object", "array",  "missing"};
  for (const char* key : keys) {
    std::string k = key;
    bool isString = k == "string" || k == "numericString";
    bool isNumber = k == "int" || k == "double" || k == "integralDouble";
    EXPECT_EQ(json::stringFor(obj_, key).has_value(), isString) << key;
    EXPECT_EQ(json::numberFor(obj_, key).has_value(), isNumber) << key;
    EXPECT_EQ(json::int64For(obj_, key).has_value(), k == "int" || k == "integralDouble") << key;
    EXPECT_EQ(json::boolFor(obj_, key).has_value(), k == "true" || k == "false") << key;
    EXPECT_EQ(json::objectFor(obj_, key) != nullptr, k == "object") << key;
    EXPECT_EQ(json::arrayFor(obj_, key) != nullptr, k == "array") << key;
  }
  EXPECT_EQ(json::stringFor(obj_, "string"), "text");
  EXPECT_EQ(json::stringFor(obj_, "emptyString"), "");
  EXPECT_EQ(json::numberFor(obj_, "int"), 42.0);
  EXPECT_EQ(json::int64For(obj_, "integralDouble"), 3);
  EXPECT_EQ(json::boolFor(obj_, "false"), false);
  EXPECT_EQ(json::arrayFor(obj_, "array")->size(), 2u);
}

TEST_F(JsonReaderTest, ValueForDistinguishesNullFromMissing) {
  ASSERT_NE(json::valueFor(obj_, "null"), nullptr);
  EXPECT_TRUE(json::valueFor(obj_, "null")->is_null());
  EXPECT_EQ(json::valueFor(obj_, "missing"), nullptr);
  EXPECT_EQ(json::valueFor(obj_, ""), nullptr);
}

TEST_F(JsonReaderTest, ReadsChainThroughMissingAndWrongShapedParents) {
  EXPECT_EQ(json::stringFor(json::objectFor(obj_, "object"), "inner"), "yes");
  EXPECT_EQ(json::stringFor(doc_, "string"), "text");  // a Value that is an object
  EXPECT_EQ(json::stringFor(json::objectFor(obj_, "missing"), "inner"), std::nullopt);
  EXPECT_EQ(json::stringFor(json::objectFor(obj_, "array"), "inner"), std::nullopt);
  EXPECT_EQ(json::stringFor(json::valueFor(obj_, "string"), "x"), std::nullopt);  // a string has no members
  EXPECT_EQ(json::int64For(Value({1, 2}), "0"), std::nullopt);                    // nor does an array
  EXPECT_EQ(json::int64For(static_cast<const Value*>(nullptr), "a"), std::nullopt);
  EXPECT_EQ(json::arrayFor(nullptr, "a"), nullptr);
}

TEST_F(JsonReaderTest, Int64AcceptsOnlyIntegralValuesInRange) {
  struct Case {
    Value value;
    std::optional<int64_t> expected;
  };
  const Case cases[] = {
      {Value(7), 7},
      {Value(-7.0), -7},
      {Value(7.5), std::nullopt},
      {Value(9223372036854775807ull), INT64_MAX},
      {Value(9223372036854775808ull), std::nullopt},
      {Value(-9223372036854775808.0), INT64_MIN},
      {Value(9223372036854775808.0), std::nullopt},
      {Value(1e19), std::nullopt},
      {Value(NAN), std::nullopt},
      {Value("7"), std::nullopt},
      {Value(true), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(json::asInt64(c.value), c.expected) << json::stringify(c.value);
}

TEST_F(JsonReaderTest, LenientReadersAcceptNumbersSentAsStringsAndTheReverse) {
  EXPECT_EQ(json::numberFor(obj_, "numericString"), std::nullopt);  // strict
  EXPECT_EQ(json::numberLike(obj_, "numericString"), 12.0);
  EXPECT_EQ(json::int64Like(obj_, "numericString"), 12);
  EXPECT_EQ(json::stringLike(obj_, "int"), "42");
  EXPECT_EQ(json::stringLike(obj_, "null"), std::nullopt);
  EXPECT_EQ(json::numberLike(obj_, "missing"), std::nullopt);

  struct Case {
    Value value;
    std::optional<double> number;
    std::optional<int64_t> int64;
    std::optional<std::string> string;
  };
  const Case cases[] = {
      {Value("-3.5"), -3.5, std::nullopt, "-3.5"},
      {Value(" 12 "), 12.0, 12, " 12 "},
      {Value("1e3"), 1000.0, 1000, "1e3"},
      {Value("9223372036854775807"), 9223372036854775807.0, INT64_MAX, "9223372036854775807"},
      {Value("12abc"), std::nullopt, std::nullopt, "12abc"},
      {Value(""), std::nullopt, std::nullopt, ""},
      {Value("nan"), std::nullopt, std::nullopt, "nan"},
      {Value("inf"), std::nullopt, std::nullopt, "inf"},
      {Value("0x10"), std::nullopt, std::nullopt, "0x10"},
      {Value(12.0), 12.0, 12, "12"},
      {Value(10.5), 10.5, std::nullopt, "10.5"},
      {Value(1234567890123ll), 1234567890123.0, 1234567890123, "1234567890123"},
      {Value(18446744073709551615ull), 18446744073709551615.0, std::nullopt, "18446744073709551615"},
      {Value(true), std::nullopt, std::nullopt, std::nullopt},
      {Value(json::Array{}), std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(json::stringify(c.value));
    EXPECT_EQ(json::asNumberLike(c.value), c.number);
    EXPECT_EQ(json::asInt64Like(c.value), c.int64);
    EXPECT_EQ(json::asStringLike(c.value), c.string);
  }
}
