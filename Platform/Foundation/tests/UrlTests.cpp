#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Foundation/Url/Url.h"
#include "Testing/Fixture.h"

using platform::Allowed;
using platform::QueryItem;
using platform::Url;
using platform::UrlComponents;
using Strings = std::vector<std::string>;

namespace {

Url url(std::string_view text) {
  auto parsed = Url::parse(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed ? *parsed : *Url::parse("invalid:");
}

}  // namespace

// ---- Parsing ----

TEST(UrlParseTest, ValidUrlsSplitIntoTheirParts) {
  struct Case {
    const char* text;
    const char* scheme;
    std::optional<std::string> user, password, host;
    std::optional<int> port;
    const char* path;
    std::optional<std::string> query, fragment;
  };
  const auto none = std::nullopt;
  const Case cases[] = {
      {"https://api.vendaro.com/items/VDA1?attributes=id,price#top", "https", none, none, "api.vendaro.com", none,
       "/items/VDA1", "attributes=id,price", "top"},
      {"HTTP://Us%20er:Pa%3Ass@Example.COM:8080/a%20b/c?x=1", "http", "Us er", "Pa:ss", "example.com", 8080, "/a b/c",
       "x=1", none},
      {"kelto://item?id=VDA123", "kelto", none, none, "item", none, "", "id=VDA123", none},
      {"kelto://search/?q=tv", "kelto", none, none, "search", none, "/", "q=tv", none},
      {"mailto:a@b.c", "mailto", none, none, none, none, "a@b.c", none, none},
      {"tel:+5411-4444-5555", "tel", none, none, none, none, "+5411-4444-5555", none, none},
      {"urn:isbn:0451450523", "urn", none, none, none, none, "isbn:0451450523", none, none},
      {"x:", "x", none, none, none, none, "", none, none},
      {"http://[::1]:80/x", "http", none, none, "::1", 80, "/x", none, none},
      {"http://[2001:DB8::A:1.2.3.4]/", "http", none, none, "2001:db8::a:1.2.3.4", none, "/", none, none},
      {"http://[v1.fe:80]/", "http", none, none, "v1.fe:80", none, "/", none, none},
      {"http://192.168.0.1:65535", "http", none, none, "192.168.0.1", 65535, "", none, none},
      {"file:///tmp/a.txt", "file", none, none, none, none, "/tmp/a.txt", none, none},
      {"http://host:/p", "http", none, none, "host", none, "/p", none, none},
      {"http://u@h", "http", "u", none, "h", none, "", none, none},
      {"http://:@h", "http", "", "", "h", none, "", none, none},
      {"http://h?", "http", none, none, "h", none, "", "", none},
      {"http://h#", "http", none, none, "h", none, "", none, ""},
      {"http://h/p?a=1?b/c#f?/:@", "http", none, none, "h", none, "/p", "a=1?b/c", "f?/:@"},
      {"git+ssh.v2-x://h/~user/!$&'()*+,;=:@", "git+ssh.v2-x", none, none, "h", none, "/~user/!$&'()*+,;=:@", none,
       none},
      {"localhost:8080", "localhost", none, none, none, none, "8080", none, none},  // as the grammar reads it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = Url::parse(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->absoluteString(), c.text);
    EXPECT_EQ(parsed->scheme(), c.scheme);
    EXPECT_EQ(parsed->user(), c.user);
    EXPECT_EQ(parsed->password(), c.password);
    EXPECT_EQ(parsed->host(), c.host);
    EXPECT_EQ(parsed->port(), c.port);
    EXPECT_EQ(parsed->path(), c.path);
    EXPECT_EQ(parsed->query(), c.query);
    EXPECT_EQ(parsed->fragment(), c.fragment);
  }
}

TEST(UrlParseTest, TextThatIsNotAUrlGivesNothing) {
  const std::string cases[] = {
      "",
      " ",
      "http://a b.com/",
      "http://a.com/x y",
      " http://a.com/",
      "http://a.com/\t",
      "http://a.com/\n",
      std::string("http://a.com/\0", 14),
      "http://a.com/\x7F",
      "no scheme at all",
      "www.vendaro.com/items",
      "/items/1",
      "//host/x",
      "?q=1",
      ":x",
      "1http://x",
      "ht tp://x",
      "ht_tp://x",
      "http://h:80a/",
      "http://h:65536/",
      "http://h:99999999999999999999/",
      "http://h:-1/",
      "http://h: 80/",
      "http://[::1/",
      "http://[::1]x/",
      "http://[1::2::3]/",
      "http://[12345::]/",
      "http://[1:2:3:4:5:6:7]/",
      "http://[1:2:3:4:5:6:7:8:9]/",
      "http://[::1.2.3.256]/",
      "http://[::01.2.3.4]/",
      "http://[hello]/",
      "http://::1/",
      "http://a@b@c/",
      "http://h/a%2",
      "http://h/a%zz",
      "http://h/a%",
      "http://h/café",
      "http://h/a|b",
      "http://h/{x}",
      "http://h/[x]",
      "http://h/<x>",
      "http://h/\"x\"",
      "http://h/a^b",
      "http://h/a`b",
      "http://h\\x",
      "http://h/a#b#c",
      "http://h/?q=a b",
  };
  for (const auto& text : cases) EXPECT_FALSE(Url::parse(text).has_value()) << "[" << text << "]";
}

TEST(UrlParseTest, DamagedUrlsNeverCrashAndWhatParsesStaysUsable) {
  const std::string seeds[] = {"https://u:p@api.vendaro.com:443/a/b%20c/?q=1&r=caf%C3%A9#frag",
                               "kelto://item?id=VDA123", "http://[2001:db8::1]:80/", "mailto:a@b.c"};
  const std::string alphabet = ":/?#[]@%!$&'()*+,;=-._~aZ09 \x80\xC3";
  std::mt19937 random(42);
  int parsedCount = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = seeds[round % 4];
    for (int edits = 1 + round % 3; edits > 0 && !text.empty(); --edits) {
      std::size_t at = random() % text.size();
      if (random() % 2) {
        text[at] = alphabet[random() % alphabet.size()];
      } else {
        text.erase(at, 1);
      }
    }
    auto parsed = Url::parse(text);
    if (!parsed) continue;
    ++parsedCount;
    SCOPED_TRACE(text);
    EXPECT_EQ(parsed->absoluteString(), text);
    (void)parsed->pathComponents();
    (void)parsed->host();
    Url withQuery = parsed->byAppendingQueryItems({{"k", "v & w=x#"}});
    ASSERT_FALSE(withQuery.queryItems().empty());
    EXPECT_EQ(withQuery.queryItems().back(), (QueryItem{"k", "v & w=x#"}));
    EXPECT_EQ(withQuery.fragment(), parsed->fragment());
    EXPECT_EQ(parsed->byAppendingPathComponent("x/y z").lastPathComponent(), "x/y z");
    EXPECT_TRUE(Url::resolve(*parsed, "../g?h").has_value());
  }
  EXPECT_GT(parsedCount, 500);
}

TEST(UrlParseTest, PathComponentsFollowThePlatform) {
  struct Case {
    const char* text;
    Strings components;
    const char* last;
  };
  const Case cases[] = {
      {"https://h/a/b/", {"/", "a", "b"}, "b"},
      {"https://h/a/b", {"/", "a", "b"}, "b"},
      {"https://h//a//b", {"/", "a", "b"}, "b"},
      {"https://h/", {"/"}, "/"},
      {"https://h", {}, ""},
      {"kelto://item?id=1", {}, ""},
      {"https://h/a%2Fb/caf%C3%A9%20au%20lait", {"/", "a/b", "café au lait"}, "café au lait"},
      {"https://h/bad%FF", {"/", "bad%FF"}, "bad%FF"},  // not UTF-8 once decoded: kept encoded
      {"mailto:a@b.c", {"a@b.c"}, "a@b.c"},
      {"urn:a/b", {"a", "b"}, "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Url u = url(c.text);
    EXPECT_EQ(u.pathComponents(), c.components);
    EXPECT_EQ(u.lastPathComponent(), c.last);
  }
  Url u = url("https://h/a%2Fb/c%20d?x");
  EXPECT_EQ(u.path(), "/a/b/c d");
  EXPECT_EQ(u.percentEncodedPath(), "/a%2Fb/c%20d");
}

TEST(UrlParseTest, QueryItemsKeepOrderDuplicatesAndPlusSigns) {
  Url u = url("https://h/s?a&b=&c=1&a=2&&d=x=y&e=%20+%2B&caf%C3%A9=%E2%98%95&bad=%FF#frag&z=9");
  std::vector<QueryItem> expected = {
      {"a", std::nullopt}, {"b", ""},      {"c", "1"},
      {"a", "2"},          {"d", "x=y"},   {"e", " ++"},  // "+" is not a space in a URL
      {"café", "☕"},       {"bad", "%FF"},
  };
  EXPECT_EQ(u.queryItems(), expected);
  EXPECT_EQ(u.queryValue("a"), std::nullopt);  // the first "a" has no value
  EXPECT_EQ(u.queryValue("c"), "1");
  EXPECT_EQ(u.queryValue("z"), std::nullopt);  // after "#": the fragment's, not the query's
  EXPECT_TRUE(url("https://h/s").queryItems().empty());
  EXPECT_TRUE(url("https://h/s?").queryItems().empty());
}

// ---- Percent-encoding ----

TEST(UrlEncodingTest, EachPlaceEncodesWhatWouldChangeItsMeaning) {
  struct Case {
    const char* text;
    Allowed allowed;
    const char* expected;
  };
  const Case cases[] = {
      {"café & co", Allowed::QueryValue, "caf%C3%A9%20%26%20co"},
      {"a=b&c+d#e?f/g:h@i", Allowed::QueryValue, "a%3Db%26c%2Bd%23e?f/g:h@i"},
      {"a=b", Allowed::QueryName, "a%3Db"},
      {"café & co", Allowed::PathSegment, "caf%C3%A9%20&%20co"},
      {"a/b?c#d", Allowed::PathSegment, "a%2Fb%3Fc%23d"},
      {"..", Allowed::PathSegment, "%2E%2E"},
      {".", Allowed::PathSegment, "%2E"},
      {"...", Allowed::PathSegment, "..."},
      {"/a b/c", Allowed::Path, "/a%20b/c"},
      {"me@x:y/z", Allowed::User, "me%40x%3Ay%2Fz"},
      {"p:w@d", Allowed::Password, "p%3Aw%40d"},
      {"Bad Host/x", Allowed::Host, "Bad%20Host%2Fx"},
      {"100% #1 ?", Allowed::Fragment, "100%25%20%231%20?"},
      {"AZaz09-._~", Allowed::QueryValue, "AZaz09-._~"},
      {"\x01\x7F\"<>\\^`{|}", Allowed::Path, "%01%7F%22%3C%3E%5C%5E%60%7B%7C%7D"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::percentEncode(c.text, c.allowed), c.expected) << c.text;
}

TEST(UrlEncodingTest, DecodingUndoesEncodingAndRefusesBadInput) {
  const std::string texts[] = {"café & co", "☕ 😀 日本", "100%", "a+b=c&d", std::string("nul\0x", 5), "..", ""};
  for (const auto& text : texts) {
    for (Allowed allowed : {Allowed::QueryValue, Allowed::PathSegment, Allowed::Path, Allowed::Fragment}) {
      EXPECT_EQ(platform::percentDecode(platform::percentEncode(text, allowed)), text) << text;
    }
  }
  EXPECT_EQ(platform::percentDecode("a+b%2b%2B"), "a+b++");
  EXPECT_EQ(platform::percentDecode("caf%c3%a9"), "café");
  for (const char* bad : {"%", "%2", "a%zz", "%G0", "%C3", "%FF", "%C0%80", "%ED%A0%80", "%F4%90%80%80"}) {
    EXPECT_EQ(platform::percentDecode(bad), std::nullopt) << bad;
  }
}

// ---- Building ----

TEST(UrlBuildTest, ComponentsAreEncodedForTheirPlace) {
  UrlComponents c;
  c.scheme = "https";
  c.user = "me@home";
  c.password = "p:ss";
  c.host = "API.Vendaro.com";
  c.port = 8443;
  c.path = "/sites/VDA/search/café";
  c.queryItems = {{"q", "café & co"}, {"flag", std::nullopt}, {"empty", ""}, {"q", "a+b=c#d"}};
  c.fragment = "part 2";
  EXPECT_EQ(c.string(),
            "https://me%40home:p%3Ass@API.Vendaro.com:8443/sites/VDA/search/caf%C3%A9"
            "?q=caf%C3%A9%20%26%20co&flag&empty=&q=a%2Bb%3Dc%23d#part%202");
  auto u = c.url();
  ASSERT_TRUE(u.has_value());
  EXPECT_EQ(u->host(), "api.vendaro.com");
  EXPECT_EQ(u->user(), "me@home");
  EXPECT_EQ(u->password(), "p:ss");
  EXPECT_EQ(u->path(), "/sites/VDA/search/café");
  EXPECT_EQ(u->queryItems(), c.queryItems);
}

TEST(UrlBuildTest, PartsThatCannotMakeAUrlGiveNothing) {
  auto make = [](auto change) {
    UrlComponents c;
    c.scheme = "https";
    c.host = "h";
    c.path = "/p";
    change(c);
    return c;
  };
  EXPECT_EQ(make([](UrlComponents& c) { c.host = "::1"; }).string(), "https://[::1]/p");
  EXPECT_EQ(make([](UrlComponents& c) { c.host = "[::1]"; }).string(), "https://[::1]/p");
  EXPECT_EQ(make([](UrlComponents& c) { c.host = "::zz"; }).string(), std::nullopt);
  EXPECT_EQ(make([](UrlComponents& c) { c.scheme = "1x"; }).string(), std::nullopt);
  EXPECT_EQ(make([](UrlComponents& c) { c.port = 70000; }).string(), std::nullopt);
  EXPECT_EQ(make([](UrlComponents& c) { c.path = "relative"; }).string(), std::nullopt);
  EXPECT_EQ(make([](UrlComponents& c) {
              c.host.reset();
              c.path = "//x";
            }).string(),
            std::nullopt);
  EXPECT_EQ(make([](UrlComponents& c) {
              c.host.reset();
              c.scheme = "mailto";
              c.path = "a@b.c";
            }).string(),
            "mailto:a@b.c");
  // Without a scheme it is a relative reference, and a ":" in its first segment is encoded.
  auto relative = make([](UrlComponents& c) {
    c.scheme.clear();
    c.host.reset();
    c.path = "a:b/c:d";
  });
  EXPECT_EQ(relative.string(), "a%3Ab/c:d");
  EXPECT_EQ(relative.url(), std::nullopt);
}

TEST(UrlBuildTest, AppendingQueryItemsKeepsWhatIsThere) {
  struct Case {
    const char* base;
    const char* expected;
  };
  const Case cases[] = {
      {"https://h/p", "https://h/p?q=a%20%26%20b&f"},
      {"https://h", "https://h?q=a%20%26%20b&f"},
      {"https://h/p?x=1#frag", "https://h/p?x=1&q=a%20%26%20b&f#frag"},
      {"https://h/p?", "https://h/p?q=a%20%26%20b&f"},
      {"https://h/p?x&", "https://h/p?x&q=a%20%26%20b&f"},
      {"kelto://item?id=1", "kelto://item?id=1&q=a%20%26%20b&f"},
  };
  for (const auto& c : cases) {
    Url u = url(c.base).byAppendingQueryItems({{"q", "a & b"}, {"f", std::nullopt}});
    EXPECT_EQ(u.absoluteString(), c.expected) << c.base;
  }
  EXPECT_EQ(url("https://h/p").byAppendingQueryItems({}).absoluteString(), "https://h/p");
}

TEST(UrlBuildTest, AppendingAPathComponentEncodesItAsOneSegment) {
  struct Case {
    const char* base;
    const char* segment;
    const char* expected;
  };
  const Case cases[] = {
      {"https://h", "items", "https://h/items"},
      {"https://h/a", "b c", "https://h/a/b%20c"},
      {"https://h/a/", "x/y?z#w", "https://h/a/x%2Fy%3Fz%23w"},
      {"https://h/a?q=1#f", "café", "https://h/a/caf%C3%A9?q=1#f"},
      {"https://h/items", "..", "https://h/items/%2E%2E"},
      {"kelto://search/?q=tv", "more", "kelto://search/more?q=tv"},
  };
  for (const auto& c : cases) {
    Url u = url(c.base).byAppendingPathComponent(c.segment);
    EXPECT_EQ(u.absoluteString(), c.expected) << c.base;
    EXPECT_EQ(u.lastPathComponent(), c.segment) << c.base;
  }
}

// ---- Relative resolution ----

TEST(UrlResolveTest, FollowsTheStandardsExamples) {
  Url base = url("http://a/b/c/d;p?q");
  struct Case {
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"g:h", "g:h"},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p?q#s"},
      {"g#s", "http://a/b/c/g#s"},
      {"g?y#s", "http://a/b/c/g?y#s"},
      {";x", "http://a/b/c/;x"},
      {"g;x?y#s", "http://a/b/c/g;x?y#s"},
      {"", "http://a/b/c/d;p?q"},
      {".", "http://a/b/c/"},
      {"./", "http://a/b/c/"},
      {"..", "http://a/b/"},
      {"../", "http://a/b/"},
      {"../g", "http://a/b/g"},
      {"../..", "http://a/"},
      {"../../", "http://a/"},
      {"../../g", "http://a/g"},
      {"../../../g", "http://a/g"},
      {"../../../../g", "http://a/g"},
      {"/./g", "http://a/g"},
      {"/../g", "http://a/g"},
      {"g.", "http://a/b/c/g."},
      {".g", "http://a/b/c/.g"},
      {"g..", "http://a/b/c/g.."},
      {"..g", "http://a/b/c/..g"},
      {"./../g", "http://a/b/g"},
      {"./g/.", "http://a/b/c/g/"},
      {"g/./h", "http://a/b/c/g/h"},
      {"g/../h", "http://a/b/c/h"},
      {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"g?y/./x", "http://a/b/c/g?y/./x"},
      {"g#s/../x", "http://a/b/c/g#s/../x"},
      {"http:g", "http:g"},
  };
  for (const auto& c : cases) {
    auto resolved = Url::resolve(base, c.relative);
    ASSERT_TRUE(resolved.has_value()) << c.relative;
    EXPECT_EQ(resolved->absoluteString(), c.expected) << c.relative;
  }
}

TEST(UrlResolveTest, OtherBasesAndBadReferences) {
  EXPECT_EQ(Url::resolve(url("kelto://item?id=1"), "detail")->absoluteString(), "kelto://item/detail");
  EXPECT_EQ(Url::resolve(url("https://h/a/b"), "https://other/x")->absoluteString(), "https://other/x");
  EXPECT_EQ(Url::resolve(url("https://h/a/b"), "//[::1]:8080/x")->port(), 8080);
  EXPECT_EQ(Url::resolve(url("x:/a"), "..//b")->absoluteString(), "x:/.//b");
  EXPECT_FALSE(Url::resolve(url("x:/a"), "..//b")->hasAuthority());
  for (const char* bad : {"a b", "1x:y", "%zz", "//h:port/", "g#a#b", "ü"}) {
    EXPECT_EQ(Url::resolve(url("https://h/a/b"), bad), std::nullopt) << bad;
  }
}
