#include <gtest/gtest.h>

#include "Vendaro/Utilities/VDJSONAndURL.h"

namespace {

// The URLs here are valid: a "%" must be followed by two hex digits for the platform parser.
platform::Url url(const char* text) { return platform::Url::parse(text).value(); }

TEST(JSONString, WritesIndentedJsonInMemberOrder) {
  EXPECT_EQ(JSONString(platform::json::Object{{"a", 1}}), "{\n  \"a\" : 1\n}");
  EXPECT_EQ(JSONString(platform::json::Object{{"z", "x"}, {"a", platform::json::Array{1, true}}}),
            "{\n  \"z\" : \"x\",\n  \"a\" : [\n    1,\n    true\n  ]\n}");
  EXPECT_FALSE(JSONString(platform::json::Value(42)));
  EXPECT_FALSE(JSONString(platform::json::Value("text")));
}

TEST(QueryDictionary, ReadsPairsAndReportsBadOnes) {
  struct Case {
    const char* url;
    platform::json::Object expected;
    std::optional<std::string> reason;
  };
  const Case cases[] = {
      {"https://x.com/p?a=1&b=2&a=3", {{"a", "3"}, {"b", "2"}}, std::nullopt},
      {"https://x.com/p?a=b=c&d=4", {{"d", "4"}}, std::nullopt},
      {"https://x.com/p?name=John+Smith", {{"name", "John Smith"}}, std::nullopt},
      {"https://x.com/p?x=1%2B1", {{"x", "1+1"}}, std::nullopt},
      {"https://x.com/p?=5&b=", {}, "Invalid value []"},
      {"https://x.com/p?a=%FF", {}, "Invalid value [%FF]"},
      {"https://x.com/p?%FF=1", {}, "Invalid key [%FF]"},
      {"https://x.com/p", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    platform::Error error;
    auto result = queryDictionary(url(c.url), &error);
    EXPECT_EQ(result, c.expected) << c.url;
    if (c.reason) {
      EXPECT_EQ(error.domain, kURLDictionaryQueryErrorDomain);
      EXPECT_EQ(error.code, 403);
      EXPECT_EQ(error.userInfoString("reason"), c.reason) << c.url;
    } else {
      EXPECT_TRUE(error.domain.empty()) << c.url;
    }
  }
  EXPECT_EQ(queryDictionary(url("https://x.com/?a=%FF&b=1")), (platform::json::Object{{"b", "1"}}));
}

TEST(AppendingQuery, AddsAfterTheQueryAndKeepsTheFragment) {
  struct Case {
    const char* url;
    std::optional<std::string> query;
    const char* expected;
  };
  const Case cases[] = {
      {"https://x.com/p?a=1", "c=3", "https://x.com/p?a=1&c=3"},
      {"https://x.com/p", "c=3", "https://x.com/p?c=3"},
      {"https://x.com/p#top", "c=3", "https://x.com/p?c=3#top"},
      {"https://x.com/p/", "c=3", "https://x.com/p?c=3"},
      {"https://u:pw@x.com:8080/a%20b?q=1#f", "c=3", "https://u:pw@x.com:8080/a%20b?q=1&c=3#f"},
      {"https://x.com/p?a=1", "", "https://x.com/p?a=1"},
      {"https://x.com/p?a=1", std::nullopt, "https://x.com/p?a=1"},
  };
  for (const auto& c : cases) {
    auto result = vd_URLByAppendingQueryString(url(c.url), c.query);
    ASSERT_TRUE(result) << c.url;
    EXPECT_EQ(result->absoluteString(), c.expected);
  }
  EXPECT_FALSE(vd_URLByAppendingQueryString(url("https://x.com/p"), std::string("a b")));
}

TEST(UrlDecode, PlusIsASpaceAndEscapesMustBeValid) {
  EXPECT_EQ(urlDecodeString("a+b%2Bc"), "a b+c");
  EXPECT_FALSE(urlDecodeString("%G1"));
}

}  // namespace
