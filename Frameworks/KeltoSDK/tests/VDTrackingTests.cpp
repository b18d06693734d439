#include <gtest/gtest.h>

#include "Device/Hardware/Device.h"
#include "Device/Network/NetworkStatus.h"
#include "Device/Telephony/Telephony.h"
#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackerVerticalMapping.h"
#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackingCustomInfo.h"
#include "KeltoSDK/LibraryComponents/IssueTracker/VDTrackingModuleMapping.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDGAGlobalDimensionsBuilder.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDKeltodataTrackeableIOS.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDTrackingHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Controls/Label.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDNetworking/Session/VDRestClientManager.h"

using platform::PropertyValue;

namespace {

// A main bundle holding `files` (name → property-list root).
void useMainBundle(const std::map<std::string, PropertyValue>& files) {
  auto dir = platform::testing::testDataDirectory() / "MainBundle";
  std::filesystem::create_directories(dir);
  for (const auto& [name, root] : files) {
    ASSERT_TRUE(platform::files::writeAtomically(dir / name, platform::toXmlPlist(root)).ok());
  }
  platform::Bundle::setMainBundlePath(dir);
}

void signIn(const std::string& userId, const std::string& nickname) {
  VDSession::Values values;
  values.accessToken = "token";
  values.userId = userId;
  values.nickname = nickname;
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
}

}  // namespace

TEST(VDIssueTrackerVerticalMapping, NamesTheVerticals) {
  const std::pair<int64_t, const char*> cases[] = {{1, "CORE"}, {2, "MOTORS"}, {3, "REAL_ESTATE"}, {4, "SERVICES"},
                                                   {0, "NONE"}, {5, "NONE"},   {-1, "NONE"}};
  for (const auto& [value, name] : cases) EXPECT_EQ(VDIssueTrackerVerticalMapping::verticalName(value), name) << value;
}

TEST(VDTrackingModuleMapping, LongestPrefixWins) {
  PropertyValue::Dictionary prefixes{{"VDVIP", "vip"}, {"VDVIPQuestions", "questions"}, {"VDCheckout", 7}};
  useMainBundle({{"VDIssueTrackerContexts.plist", PropertyValue::Dictionary{{"prefixes", prefixes}}}});
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("VDVIPQuestionsViewController"), "questions");
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("VDVIPViewController"), "vip");
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("MyVDVIPViewController"), "mobile-ios");
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("VDCheckoutViewController"), "mobile-ios");
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassNameVdVertical("VDVIPViewController", 2), "vip - MOTORS");
}

TEST(VDTrackingModuleMapping, WithoutTheListEveryClassIsTheDefaultModule) {
  useMainBundle({});
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("VDVIPViewController"), "mobile-ios");
  useMainBundle({{"VDIssueTrackerContexts.plist", PropertyValue::Dictionary{{"other", "x"}}}});
  EXPECT_EQ(VDTrackingModuleMapping::getModuleFromClassName("VDVIPViewController"), "mobile-ios");  // read once
}

TEST(VDGAGlobalDimensionsBuilder, ConnectionType) {
  using platform::NetworkReachability;
  struct Case {
    NetworkReachability network;
    std::string technology;
    const char* label;
  };
  const Case cases[] = {
      {NetworkReachability::WiFi, platform::kRadioAccessTechnologyLTE, "WIFI"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyLTE, "4G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyHSUPA, "3G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyHSDPA, "3.5G"},
      {NetworkReachability::Mobile, platform::kRadioAccessTechnologyNR, "NONE"},  // not in the table
      {NetworkReachability::Mobile, "", "MOBILEDATA"},                            // no technology reported
      {NetworkReachability::None, platform::kRadioAccessTechnologyLTE, "NONE"},
  };
  for (const auto& c : cases) {
    platform::NetworkStatus::setStatus(c.network);
    platform::Telephony::shared()->setRadioAccessTechnology(c.technology);
    EXPECT_EQ(VDGAGlobalDimensionsBuilder::connectionTypeCustomDimension(), c.label) << c.technology;
  }
  EXPECT_EQ(VDGAGlobalDimensionsBuilder::reachableViaWWANWithRadioAccess(platform::kRadioAccessTechnologyEdge), "2.5G");
  EXPECT_EQ(VDGAGlobalDimensionsBuilder::reachableViaWWANWithRadioAccess(std::nullopt), std::nullopt);
}

TEST(VDIssueTrackingCustomInfo, KeepsSiteAndDeviceOnEveryReport) {
  VDIssueTrackingCustomInfo::updateSiteId();
  VDIssueTrackingCustomInfo::updateDeviceId();
  VDIssueTrackingCustomInfo::startCountrySelectedUpdate();
  VDIssueTrackingCustomInfo::startCountrySelectedUpdate();
  auto tab = [] { return VDIssueTracker::alwaysTabs()["GLOBAL TAB"]; };
  EXPECT_EQ(tab().count("site id"), 0u);  // no site yet: the key is left out
  EXPECT_EQ(tab()["uid"], platform::Device::current()->identifierForVendor());

  VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VDA"));  // "CountrySelected"
  EXPECT_EQ(tab()["site id"], "VDA");
  VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VDB"));  // "CountryChanged"
  EXPECT_EQ(tab()["site id"], "VDB");
}

TEST(VDTestHelper, SetsLabelAndIdentifier) {
  auto label = std::make_shared<platform::Label>();
  VDTestHelper::setAccessibilityIdForView("buy_button", label);
  EXPECT_EQ(label->accessibilityIdentifier(), "buy_button");
  EXPECT_EQ(label->accessibilityLabel(), "buy_button");
  VDTestHelper::setAccessibilityIdForView("x", std::make_shared<platform::Object>());
  VDTestHelper::setAccessibilityIdForView("x", nullptr);
}

TEST(VDKeltodataTrackeableIOS, AnswersAreReadFresh) {
  useMainBundle({{"Info.plist", PropertyValue::Dictionary{{"CFBundleShortVersionString", "10.4.1"}}}});
  auto identity = std::make_shared<VDKeltodataTrackeableIOS>();
  EXPECT_EQ(identity->getBusiness(), "vendaro");
  EXPECT_EQ(identity->getVersion(), "10.4.1");
  EXPECT_EQ(identity->getAppId(), VDSDKAppId());
  EXPECT_EQ(identity->getSite(), "UNKNOWN");
  EXPECT_EQ(identity->getUserId(), std::nullopt);
  EXPECT_EQ(identity->getUserNickname(), std::nullopt);
  EXPECT_EQ(identity->getUniqueId(), platform::Device::current()->identifierForVendor());

  VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VCO"));
  signIn("77", "ANA");
  EXPECT_EQ(identity->getSite(), "VCO");
  EXPECT_EQ(identity->getUserId(), "77");
  EXPECT_EQ(identity->getUserNickname(), "ANA");
}

TEST(VDTrackingHelper, ScreenViewCarriesSiteUserAndConnection) {
  platform::NetworkStatus::setStatus(platform::NetworkReachability::WiFi);
  VDCoreUserDefaults::coreUserDefaults()->setSiteId(std::string("VDA"));
  auto trackingKey = VDSiteConfigManager::sharedInstance()->trackingKeys().at("VDA");
  auto hits = VDAnalyticsHits::sharedInstance();
  hits->clearSentHits();

  VDTrackingHelper::trackPageWithScreenName("/home/");
  signIn("77", "ANA");
  VDTrackingHelper::trackPageOnGAWithScreenNameAndCustomDimensions("/vip/", VDAnalyticsCustomDimensions{{5, "gold"}});

  auto sent = hits->sentHits();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].trackingId, trackingKey);
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitScreenName), "/home/");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitAppName), "Vendaro iOS");
  EXPECT_EQ(sent[0].field(VDAnalyticsHitCustomDimension(13)), "WIFI");
  EXPECT_FALSE(sent[0].hasField("&uid"));
  EXPECT_EQ(sent[1].field(kVDAnalyticsHitScreenName), "/vip/");
  EXPECT_EQ(sent[1].field(VDAnalyticsHitCustomDimension(5)), "gold");
  EXPECT_EQ(sent[1].field("&uid"), "77");
  EXPECT_EQ(VDAnalyticsFacade::sharedInstance()->globalCustomDimensions(), (VDAnalyticsCustomDimensions{{13, "WIFI"}}));

  // Switched off, the facade drops the hit.
  VDAnalyticsFacade::sharedInstance()->setEnabled(false);
  VDTrackingHelper::trackPageWithScreenName("/home/");
  EXPECT_EQ(hits->sentHits().size(), 2u);
}
