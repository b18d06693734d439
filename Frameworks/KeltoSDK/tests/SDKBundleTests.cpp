#include <gtest/gtest.h>

#include <cstdlib>

#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "Testing/Fixture.h"

TEST(SDKBundle, OneBundleForEveryCallerHoldingTheTables) {
  auto bundle = VDSDKBundle::bundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle, VDSDKBundle::bundle());
  for (const char* name : {"VDCountryConfig", "VDCurrencyConfig", "GAConfig", "VDPortanoDefaultConfig"}) {
    EXPECT_TRUE(bundle->pathForResource(name, "plist")) << name;
    EXPECT_FALSE(VDSDKBundle::dictionaryFromPlist(bundle, name).empty()) << name;
  }
}

TEST(SDKBundle, MissingNestedBundleAnswersTheKeyWithoutFailing) {
  EXPECT_EQ(VDSDKBundle::nestedBundleNamed("NoSuchBundle"), nullptr);
  EXPECT_EQ(VDSDKBundle::nestedBundleNamed("../Resources"), nullptr);
  EXPECT_EQ(VDSDKBundle::localizedString("SOME_KEY", "SomeTable", "NoSuchBundle"), "SOME_KEY");
}

TEST(SDKBundle, UnreadablePropertyListsGiveAnEmptyTable) {
  auto bundle = platform::Bundle::atPath(platform::testing::fixturePath("SDKBundle"));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(VDSDKBundle::dictionaryFromPlist(bundle, "Missing").empty());
  EXPECT_TRUE(VDSDKBundle::dictionaryFromPlist(bundle, "Damaged").empty());
  EXPECT_TRUE(VDSDKBundle::dictionaryFromPlist(bundle, "NotADictionary").empty());
  EXPECT_TRUE(VDSDKBundle::dictionaryFromPlist(nullptr, "VDCountryConfig").empty());
}

TEST(SDKConstants, PlaceholdersAndSettings) {
  EXPECT_EQ(VDSDKUnknownValue, "unknown");
  EXPECT_EQ(VDSDKGuestValue, "guest");
  EXPECT_EQ(VDSDKUndefinedValue, "undefined");

  // The app id is a string of decimal digits; the secret 32 letters and digits.
  std::string appId = VDSDKAppId();
  ASSERT_FALSE(appId.empty());
  EXPECT_EQ(appId.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(VDSDKAppSecret().size(), 32u);

  // The crash reporter's default key comes from the framework's information list unless the setting is given.
  ::unsetenv(kVDSDKCrashReporterApiKeyVariable.c_str());
  std::string key = VDSDKCrashReporterApiKey();
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  ::setenv(kVDSDKCrashReporterApiKeyVariable.c_str(), "0123456789abcdef0123456789abcdef", 1);
  EXPECT_EQ(VDSDKCrashReporterApiKey(), "0123456789abcdef0123456789abcdef");
  ::unsetenv(kVDSDKCrashReporterApiKeyVariable.c_str());

  EXPECT_EQ(VDSDKMobileLocalApiUrl().rfind("http", 0), 0u);
}
