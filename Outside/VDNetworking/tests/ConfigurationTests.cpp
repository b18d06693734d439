#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Json/Json.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Extensions/VDNetworkingStringEncoding.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"

namespace {

TEST(VDNetworkingEncoding, URLEncodedStringKeepsOnlyUnreservedCharacters) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"abc-XYZ_0.9~", "abc-XYZ_0.9~"},
      {"a b", "a%20b"},
      {"a+b&c=d?e/f#g%h", "a%2Bb%26c%3Dd%3Fe%2Ff%23g%25h"},
      {"Vendaro/1.0 (iPhone; iOS 17.2)", "Vendaro%2F1.0%20%28iPhone%3B%20iOS%2017.2%29"},
      {"año", "a%C3%B1o"},
      {std::string("\0\n", 2), "%00%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(vdNetworking_URLEncodedString(c.in), c.out) << c.in;
}

TEST(VDNetworkingEncoding, QueryStringKeepsTheDictionaryOrderAndWritesEveryKind) {
  boost::json::object dictionary;
  dictionary["z"] = "last letter";
  dictionary["app_id"] = 1234567890123;
  dictionary["ratio"] = 1.5;
  dictionary["debug"] = true;
  dictionary["none"] = nullptr;
  dictionary["a&b"] = "x=y";
  dictionary["list"] = boost::json::array{1, "two"};
  EXPECT_EQ(vdNetworking_queryString(dictionary),
            "z=last%20letter&app_id=1234567890123&ratio=1.5&debug=true&none=&a%26b=x%3Dy&list=%5B1%2C%22two%22%5D");
  EXPECT_EQ(vdNetworking_queryString({}), "");
}

TEST(VDNetworkingConfiguration, BuildsTheURLFromBasePathAndQuery) {
  struct Case {
    std::string base, path;
    boost::json::object query;
    std::string expected;  // empty: an error
  };
  const std::vector<Case> cases = {
      {"https://api.vendaro.com", "/users/1/navigation", {}, "https://api.vendaro.com/users/1/navigation"},
      {"https://api.vendaro.com/", "/users", {}, "https://api.vendaro.com/users"},
      {"https://api.vendaro.com", "users", {}, "https://api.vendaro.com/users"},
      {"https://api.vendaro.com/v2", "/items", {}, "https://api.vendaro.com/v2/items"},
      {"https://api.vendaro.com", "", {}, "https://api.vendaro.com"},
      {"https://api.vendaro.com", "/search/red lamp", {}, "https://api.vendaro.com/search/red%20lamp"},
      {"https://api.vendaro.com", "/a%2Fb", {}, "https://api.vendaro.com/a%2Fb"},
      {"https://api.vendaro.com",
       "/items",
       {{"q", "a b&c=d"}, {"limit", 20}, {"new", true}},
       "https://api.vendaro.com/items?q=a%20b%26c%3Dd&limit=20&new=true"},
      {"https://m.vendaro.com/remote/search?type=image",
       "",
       {{"locale", "es_AR"}},
       "https://m.vendaro.com/remote/search?type=image&locale=es_AR"},
      {"ftp://api.vendaro.com", "/x", {}, ""},
      {"not a url", "/x", {}, ""},
      {"", "/x", {}, ""},
  };
  for (const auto& c : cases) {
    VDNetworkingConfiguration config;
    config.setBaseURLString(c.base);
    config.setPath(c.path);
    config.setQueryParams(c.query);
    auto url = config.urlString();
    if (c.expected.empty()) {
      ASSERT_FALSE(url.ok()) << c.base << " " << c.path;
      EXPECT_EQ(url.error().code, platform::URLError::kBadURL);
    } else {
      ASSERT_TRUE(url.ok()) << c.base << " " << c.path;
      EXPECT_EQ(*url, c.expected);
    }
  }
}

TEST(VDNetworkingConfiguration, MethodCodesAndBodies) {
  const std::vector<std::pair<int, std::string>> methods = {
      {0, "GET"}, {1, "POST"}, {2, "PUT"}, {3, "PATCH"}, {4, "DELETE"}};
  for (const auto& [code, name] : methods) {
    VDNetworkingConfigurationDataJSON config;
    config.setBaseURLString("https://api.vendaro.com");
    config.setHttpMethod(code);
    auto request = config.makeRequest();
    ASSERT_TRUE(request.ok());
    EXPECT_EQ(request->method, name);
    EXPECT_EQ(request->header("Accept"), "application/json");
    EXPECT_EQ(request->timeout, 60);
  }
  for (int unknown : {-1, 5, 99}) {
    VDNetworkingConfiguration config;
    config.setBaseURLString("https://api.vendaro.com");
    config.setHttpMethod(unknown);
    auto request = config.makeRequest();
    ASSERT_FALSE(request.ok());
    EXPECT_EQ(request.error().code, platform::URLError::kUnsupportedURL);
  }

  VDNetworkingConfigurationDataJSON json;
  json.setBaseURLString("https://api.vendaro.com");
  json.setHttpMethod(VDNetworkingHttpMethodPOST);
  json.setBodyDic({{"item_id", "VDA1"}});
  json.setTimeoutInterval(15);
  json.setAditionalHeaders({{"X-Trace", "t1"}, {"Accept", "text/plain"}, {"X-Bad", "a\r\nInjected: 1"}});
  auto request = json.makeRequest();
  ASSERT_TRUE(request.ok());
  EXPECT_EQ(request->body, R"({"item_id":"VDA1"})");
  EXPECT_EQ(request->header("Content-Type"), "application/json");
  EXPECT_EQ(request->header("X-Trace"), "t1");
  EXPECT_EQ(request->header("Accept"), "text/plain");  // extra headers win
  EXPECT_EQ(request->header("X-Bad"), std::nullopt);   // a line break never reaches the wire
  EXPECT_EQ(request->timeout, 15);

  json.setBody(std::string("\x1f\x8b raw", 6));  // raw bytes replace the dictionary
  EXPECT_FALSE(json.bodyDic());
  EXPECT_EQ(json.makeRequest()->body, std::string("\x1f\x8b raw", 6));

  VDNetworkingConfiguration plain;  // a plain configuration sets no content headers
  plain.setBaseURLString("https://api.vendaro.com");
  plain.setBody("abc");
  EXPECT_EQ(plain.makeRequest()->header("Content-Type"), std::nullopt);
  EXPECT_EQ(plain.makeRequest()->header("Accept"), std::nullopt);
}

class EnvironmentTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv("VENDARO_API_BASE"); }
};

TEST_F(EnvironmentTest, KnownHostsByStoredEnvironmentAndOneOverrideForAll) {
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::Api), "https://api.vendaro.com");
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile), "https://mobile.vendaro.com");

  VDNetworkingEnvironment::setEnvironment(VDNetworkingEnvironmentKind::Beta);
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd), "https://frontend.beta.vendaro.com");
  // A stored value only chooses a table: a host written there is not used.
  platform::UserDefaults::standard()->set(VDNetworkingEnvironment::kEnvironmentDefaultsKey, "https://evil.example");
  EXPECT_EQ(VDNetworkingEnvironment::environment(), VDNetworkingEnvironmentKind::Production);
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::Tracking), "https://events.vendaro.com");

  ::setenv("VENDARO_API_BASE", "http://127.0.0.1:8080/", 1);
  for (auto host : {VDApiHost::Api, VDApiHost::Mobile, VDApiHost::FrontEnd, VDApiHost::Tracking}) {
    EXPECT_EQ(VDNetworkingEnvironment::baseURLString(host), "http://127.0.0.1:8080");
  }
  EXPECT_TRUE(VDNetworkingEnvironment::setApiBaseOverride("http://127.0.0.1:9090"));  // the program's wins
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::Api), "http://127.0.0.1:9090");
  EXPECT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(std::nullopt));

  for (const char* bad : {"127.0.0.1:8080", "file:///tmp", "http://h/?q=1", "http://h/#f", "http://user@h"}) {
    ::setenv("VENDARO_API_BASE", bad, 1);
    EXPECT_EQ(VDNetworkingEnvironment::apiBaseOverride(), std::nullopt) << bad;
    EXPECT_FALSE(VDNetworkingEnvironment::setApiBaseOverride(std::string(bad))) << bad;
  }
  EXPECT_EQ(VDNetworkingEnvironment::baseURLString(VDApiHost::Api), "https://api.vendaro.com");
}

TEST_F(EnvironmentTest, CredentialsGoOnlyToKnownHostsOverHttpsOrToTheOverrideBase) {
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride("http://127.0.0.1:8080"));
  struct Case {
    std::string url;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"https://api.vendaro.com/users/me", true},
      {"https://mobile.beta.vendaro.com/devices/1", true},
      {"http://api.vendaro.com/users/me", false},
      {"https://api.vendaro.com:8443/users/me", false},
      {"https://api.vendaro.com.evil.example/users", false},
      {"https://evil.example/?next=https://api.vendaro.com", false},
      {"http://127.0.0.1:8080/users/me", true},
      {"http://127.0.0.1:8081/users/me", false},
      {"https://127.0.0.1:8080/users/me", false},
      {"not a url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(VDNetworkingEnvironment::mayCarryCredentials(c.url), c.allowed) << c.url;
}

TEST_F(EnvironmentTest, AnOverrideBaseGetsCredentialsOverPlainHttpOnlyOnThisMachine) {
  struct Case {
    std::string base;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8080", true},    {"http://127.9.0.1:8080", true},          {"http://localhost:8080", true},
      {"http://[::1]:8080", true},        {"https://api.example.test", true},       {"http://10.0.0.5:8080", false},
      {"http://api.example.test", false}, {"http://127.0.0.1.evil.example", false}, {"http://1270.0.0.1", false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(c.base)) << c.base;
    EXPECT_EQ(VDNetworkingEnvironment::mayCarryCredentials(c.base + "/oauth/token"), c.allowed) << c.base;
  }
}

TEST_F(EnvironmentTest, AppCredentialsComeFromTheEnvironmentWithDefaults) {
  ::unsetenv("VENDARO_APP_ID");
  ::unsetenv("VENDARO_APP_SECRET");
  EXPECT_EQ(VDNetworkingEnvironment::appId(), "1000000000000001");
  EXPECT_EQ(VDNetworkingEnvironment::appSecret().size(), 32u);
  ::setenv("VENDARO_APP_ID", "77", 1);
  ::setenv("VENDARO_APP_SECRET", "s3cr3t", 1);
  EXPECT_EQ(VDNetworkingEnvironment::appId(), "77");
  EXPECT_EQ(VDNetworkingEnvironment::appSecret(), "s3cr3t");
  ::unsetenv("VENDARO_APP_ID");
  ::unsetenv("VENDARO_APP_SECRET");
}

}  // namespace
