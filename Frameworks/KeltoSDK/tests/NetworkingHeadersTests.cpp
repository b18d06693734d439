#include <gtest/gtest.h>

#include <regex>

#include "Device/Hardware/Device.h"
#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Networking/VDSDKNetworkingHeaders.h"
#include "KeltoSDK/LibraryComponents/Networking/VDSDKURLPlaceholderReplacer.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/DeviceSettings.h"
#include "VDCommons/Location/VDLocationManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace {

class NetworkingHeadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("NetworkingHeaders"));
    VDSiteInternationalization::initializeWithDatasource(VDCoreUserDefaults::coreUserDefaults());
  }

  static void logIn(std::optional<std::string> deviceProfileId = "profile 1/2") {
    VDSession::Values values;
    values.accessToken = "secret-token";
    values.userId = "123456";
    values.deviceProfileId = std::move(deviceProfileId);
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }

  static platform::HttpRequest requestWithHeaders(const std::string& url = "https://api.vendaro.com/items") {
    platform::HttpRequest request(url);
    request.setHeader("User-Agent", "curl");
    VDSDKNetworkingHeaders().setGenericHeadersForRequest(request);
    return request;
  }

  // The client-info header decoded back into its name=value pairs, in order.
  static std::vector<platform::QueryItem> clientInfo(const platform::HttpRequest& request) {
    auto header = request.header("X-Client-Info");
    EXPECT_TRUE(header);
    auto query = platform::percentDecode(header.value_or(""));
    EXPECT_TRUE(query);
    return platform::Url::parse("x://h/?" + query.value_or(""))->queryItems();
  }
};

std::optional<std::string> itemValue(const std::vector<platform::QueryItem>& items, const std::string& name) {
  for (const auto& item : items)
    if (item.name == name) return item.value;
  return std::nullopt;
}

}  // namespace

TEST_F(NetworkingHeadersTest, LoggedOutWithoutSiteOrLocation) {
  auto request = requestWithHeaders();
  EXPECT_EQ(request.header("Accept-Encoding"), "gzip,deflate");
  EXPECT_FALSE(request.header("Accept-Language"));
  EXPECT_FALSE(request.header("X-Kelto-Session-Id"));
  EXPECT_FALSE(request.header("X-Location"));

  auto items = clientInfo(request);
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.name);
  EXPECT_EQ(names, (std::vector<std::string>{"device_id", "app_id", "user_id", "site_id", "density", "resolution",
                                             "connectivity", "utc_offset"}));
  EXPECT_EQ(itemValue(items, "user_id"), "guest");
  EXPECT_EQ(itemValue(items, "site_id"), "undefined");
  EXPECT_EQ(itemValue(items, "app_id"), VDSDKAppId());
  EXPECT_EQ(itemValue(items, "connectivity"), "unknown");
  EXPECT_EQ(itemValue(items, "density"), "2.00");
  EXPECT_EQ(itemValue(items, "resolution"), "750x1334");
  EXPECT_TRUE(platform::isUUIDString(itemValue(items, "device_id").value_or("")));
  EXPECT_TRUE(std::regex_match(itemValue(items, "utc_offset").value_or(""), std::regex("[+-][0-9]{4}")));
}

TEST_F(NetworkingHeadersTest, LoggedInWithSiteAndLocation) {
  logIn();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
  VDLocationManager::sharedInstance()->saveLocation(-23.55052, -46.633308);
  auto request = requestWithHeaders();

  EXPECT_EQ(request.header("Accept-Language"), "pt-BR");
  EXPECT_EQ(request.header("X-Kelto-Session-Id"), "profile%201%2F2");
  EXPECT_EQ(request.header("X-Location"), "latitude:-23.550520;longitude:-46.633308");
  auto items = clientInfo(request);
  EXPECT_EQ(itemValue(items, "user_id"), "123456");
  EXPECT_EQ(itemValue(items, "site_id"), "VDB");
  // The session's token never travels in the generic headers.
  for (const auto& [name, value] : request.headers) EXPECT_EQ(value.find("secret-token"), std::string::npos) << name;
}

TEST_F(NetworkingHeadersTest, WhoAndWhereGoOnlyWhereTheTokenMayGo) {
  logIn();
  VDLocationManager::sharedInstance()->saveLocation(-34.6, -58.4);
  for (const char* url : {"https://api.vendaro.com/items", "https://www.vendaro.com.ar/help"}) {
    auto request = requestWithHeaders(url);
    EXPECT_TRUE(request.header("X-Client-Info")) << url;
    EXPECT_TRUE(request.header("X-Location")) << url;
    EXPECT_TRUE(request.header("X-Kelto-Session-Id")) << url;
  }
  for (const char* url : {"http://api.vendaro.com/items", "https://images.example.net/a.png",
                          "https://api.vendaro.com.example.net/items", "https://vendaro.com@example.net/"}) {
    auto request = requestWithHeaders(url);
    EXPECT_FALSE(request.header("X-Client-Info")) << url;
    EXPECT_FALSE(request.header("X-Location")) << url;
    EXPECT_FALSE(request.header("X-Kelto-Session-Id")) << url;
    EXPECT_EQ(request.header("Accept-Encoding"), "gzip,deflate") << url;  // the harmless ones still go
    EXPECT_TRUE(request.header("User-Agent")) << url;
  }
}

TEST_F(NetworkingHeadersTest, UserAgentIsReplacedAndEncodedWhileThePlatformLosesSeparators) {
  auto settings = platform::DeviceSettings::shared();
  settings->platformString = "Phone9,3 (A/B);x";
  settings->systemVersion = "16.4";
  VDSDKNetworkingHeaders headers;
  EXPECT_EQ(headers.platform(), "Phone9,3 #A#B##x");
  EXPECT_EQ(headers.osVersion(), "16.4.0");
  EXPECT_EQ(headers.userAgent(), "Vendaro-iOS/5.12.1 (Phone9,3 #A#B##x; iOS 16.4.0)");

  auto request = requestWithHeaders();
  EXPECT_EQ(request.header("User-Agent"),
            "Vendaro-iOS%2F5.12.1%20%28Phone9%2C3%20%23A%23B%23%23x%3B%20iOS%2016.4.0%29");
  size_t agents = 0;
  for (const auto& header : request.headers) agents += header.first == "User-Agent";
  EXPECT_EQ(agents, 1u);

  settings->platformString = "";
  EXPECT_EQ(headers.platform(), "unknown");
  settings->systemVersion = "17";
  EXPECT_EQ(headers.osVersion(), "17.0.0");
  settings->systemVersion = "15.7.9";
  EXPECT_EQ(headers.osVersion(), "15.7.9");
}

TEST_F(NetworkingHeadersTest, UserIdPlaceholder) {
  platform::HttpRequest request("https://api.vendaro.com/users/:userId/navigation?owner=:userId");
  VDSDKURLPlaceholderReplacer().replacePlaceholdersForRequest(request);
  EXPECT_EQ(request.url, "https://api.vendaro.com/users/:userId/navigation?owner=:userId");  // nobody signed in

  logIn();
  VDSDKURLPlaceholderReplacer().replacePlaceholdersForRequest(request);
  EXPECT_EQ(request.url, "https://api.vendaro.com/users/123456/navigation?owner=123456");
}

TEST_F(NetworkingHeadersTest, UserIdStaysOnePieceOfTheUrl) {
  VDSession::Values values;
  values.accessToken = "t";
  values.userId = "1/../admin?x=1#";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  platform::HttpRequest request("https://api.vendaro.com/users/:userId/navigation");
  VDSDKURLPlaceholderReplacer().replaceUserIDForRequest(request);
  auto url = platform::Url::parse(request.url);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->pathComponents(), (std::vector<std::string>{"/", "users", "1/../admin?x=1#", "navigation"}));
  EXPECT_FALSE(url->query());
}
