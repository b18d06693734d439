#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/OnDemandResources/VDSDKLocaleProvider.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKGrabTestResource.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDKeltodataTrackeableIOS.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDStyleSheet.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceFactory.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Images/VDWebImageCacheManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Transport/VDNetworkingRetryAfterHandler.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"
#include "VDOnDemandResources/RemoteResources/VDODConstants.h"
#include "VDOnDemandResources/RemoteResources/VDODRemoteResources.h"
#include "VDPlace/Place/VDPlace.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"
#include "testserver/TestServer.h"

namespace {

class SDKStartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { useMainBundle("Plain"); }

  static void useMainBundle(const std::string& name) {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("SDKStartUp/" + name));
  }

  static void logIn() {
    VDSession::Values values;
    values.accessToken = "token";
    values.userId = "123456";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
};

}  // namespace

TEST_F(SDKStartUpTest, EveryRequestGetsTheGenericHeadersAndTheUserId) {
  testserver::TestServer server;
  server.route("GET", "/users/123456/navigation", testserver::Answer::json("{}"));
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  KeltoSDKLoad();
  KeltoSDKLoad();  // once per process
  EXPECT_EQ(VDNetworkingSessionManager::sharedInstance()->interceptorCount(), 1u);
  logIn();

  std::optional<platform::Result<platform::HttpResponse>> result;
  VDNetworkingSessionManager::sharedInstance()->sendRequest(
      platform::HttpRequest(server.url("/users/:userId/navigation")), {},
      [&](platform::Result<platform::HttpResponse> answer) { result = std::move(answer); });
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return result.has_value(); }));
  ASSERT_TRUE(result->ok());
  EXPECT_EQ(result->value().statusCode, 200);

  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->header("Accept-Language"), "es-AR");
  // The loopback server hands header values over percent-decoded.
  EXPECT_EQ(request->header("User-Agent"), "Vendaro-iOS/5.12.1 (x86_64; iOS 16.4.0)");
  auto info = request->header("X-Client-Info");
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("user_id=123456&site_id=VDA"), std::string::npos) << *info;
}

TEST_F(SDKStartUpTest, BootstrapSettings) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
  KeltoSDKLoad();
  EXPECT_EQ(VDRestClientManager::sharedInstance()->appId(), VDSDKAppId());
  EXPECT_EQ(VDNetworkingRetryAfterHandler::sharedInstance()->cacheSizeLimit(), 10485760u);
  VDWebImageCacheManager images;
  EXPECT_EQ(images.memoryCacheCostLimit(), 6000000u);
  EXPECT_EQ(images.diskCacheByteLimit(), 41943040u);
  EXPECT_EQ(vd_language(), "pt-BR");
  // The app's own style sheet, not the UI kit's default, answers every font and colour.
  EXPECT_TRUE(std::dynamic_pointer_cast<VDStyleSheet>(VDStyleSheetManager::styleSheet()));

  // The web views' user agent is the plain one, registered but never stored.
  auto defaults = platform::UserDefaults::standard();
  EXPECT_EQ(defaults->stringForKey("UserAgent"), "Vendaro-iOS/5.12.1 (x86_64; iOS 16.4.0)");
  EXPECT_EQ(defaults->stringForKey("UserAgent"), VDSDK::sharedInstance()->userAgent());
  defaults->synchronize();
  platform::UserDefaults::dropInMemoryStores();
  EXPECT_FALSE(platform::UserDefaults::standard()->object("UserAgent"));
}

TEST_F(SDKStartUpTest, TrackerStartsEnabledAndInDebugModeUnlessTheAppSaysOtherwise) {
  KeltoSDKLoad();
  auto tracker = VDKeltodata::sharedTracker();
  EXPECT_TRUE(tracker->trackerEnabled());
  EXPECT_TRUE(std::dynamic_pointer_cast<VDKeltodataTrackeableIOS>(tracker->trackeable()));
  EXPECT_EQ(tracker->dispatchInterval(), 30);
  EXPECT_TRUE(VDKeltodataTrackSenderServiceFactory::sharedFactory()->debugMode());
}

TEST_F(SDKStartUpTest, TrackerLeavesDebugModeWhenTheEntryIsFalse) {
  useMainBundle("Configured");
  KeltoSDKLoad();
  EXPECT_TRUE(VDKeltodata::sharedTracker()->trackerEnabled());
  EXPECT_FALSE(VDKeltodataTrackSenderServiceFactory::sharedFactory()->debugMode());
}

TEST_F(SDKStartUpTest, FreshInstallSelectsNoLanguage) {
  vd_setLanguage("es-MX");
  KeltoSDKLoad();
  EXPECT_EQ(vd_language(), "");
}

TEST_F(SDKStartUpTest, LoginAndLogoutKeepTheCrashReporterUserInStep) {
  KeltoSDKLoad();
  logIn();
  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(VDRestClientLoginEndedNotification);
  EXPECT_EQ(VDIssueTracker::userIdentifier(), "123456");
  center->postNotificationName(VDRestClientDidUserLogoutNotification);
  EXPECT_EQ(VDIssueTracker::userIdentifier(), std::nullopt);
}

TEST_F(SDKStartUpTest, PlaceFailuresReachTheIssueTracker) {
  KeltoSDKLoad();
  auto url = *platform::Url::parse("kelto://sdkstartuptest");
  auto place = VDPlace::sharedInstance();
  place->registerHandlerClassForDeepLinkURL("NoSuchPlaceHandler", url);
  place->didShowViewControllerWithDeepLinkURL(url);
  place->unregisterHandlerClassForDeepLinkURL("NoSuchPlaceHandler", url);
  auto reports = VDIssueTracker::loggedExceptions();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].exception.name, VDPlaceErrorDomain);
}

TEST_F(SDKStartUpTest, IssueTrackerWithoutInformationEntries) {
  VDIssueTracker::setEnabled(false);
  VDSDK::sharedInstance()->initializeIssueTracker();
  EXPECT_EQ(VDIssueTracker::crashReporterApiKey(), VDSDKCrashReporterApiKey());
  EXPECT_FALSE(VDIssueTracker::isEnabled());  // left as it was
  EXPECT_EQ(VDIssueTracker::userIdentifier(), std::nullopt);
}

TEST_F(SDKStartUpTest, IssueTrackerWithInformationEntries) {
  useMainBundle("Configured");
  logIn();
  VDIssueTracker::setEnabled(true);
  VDSDK::sharedInstance()->initializeIssueTracker();
  EXPECT_EQ(VDIssueTracker::crashReporterApiKey(), "00112233445566778899aabbccddeeff");
  EXPECT_FALSE(VDIssueTracker::isEnabled());
  EXPECT_EQ(VDIssueTracker::userIdentifier(), "123456");
}

TEST_F(SDKStartUpTest, IssueTrackerCustomInfoFollowsTheSite) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  VDSDK::sharedInstance()->initializeIssueTracker();
  auto tabs = VDIssueTracker::alwaysTabs();
  EXPECT_EQ(tabs["GLOBAL TAB"]["site id"], "VDA");
  EXPECT_FALSE(tabs["GLOBAL TAB"]["uid"].empty());
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDM");
  EXPECT_EQ(VDIssueTracker::alwaysTabs()["GLOBAL TAB"]["site id"], "VDM");
}

TEST_F(SDKStartUpTest, OnDemandImagesAreSetUpAndRefreshedAfterLaunchOnlyWhenTheFeatureIsOn) {
  KeltoSDKLoad();
  auto images = VDODRemoteResources::sharedInstance();
  EXPECT_EQ(images->baseURL(), VDODDefaultBaseURL());
  EXPECT_TRUE(std::dynamic_pointer_cast<VDSDKLocaleProvider>(images->localeProvider()));

  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(platform::kApplicationDidFinishLaunchingNotification);
  EXPECT_EQ(VDODRemoteResources::lastCacheUpdateDate(), 0);

  VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{kVDSDKOnDemandFeature, true}});
  center->postNotificationName(platform::kApplicationDidFinishLaunchingNotification);
  // The first refresh only records when it happened.
  EXPECT_NE(VDODRemoteResources::lastCacheUpdateDate(), 0);
}

TEST_F(SDKStartUpTest, ItemLinkRunsTheOnDemandSelfTestThatReportsAFailedImage) {
  testserver::TestServer server;  // no picture is served: every image request fails
  VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl());
  KeltoSDKLoad();
  VDIssueTracker::setEnabled(true);
  auto link = platform::Url::parse("kelto://item?id=MLA1");

  VDPlace::sharedInstance()->didShowViewControllerWithDeepLinkURL(*link);
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.05);  // a pause: nothing is awaited
  const std::string imagePath = "/remote_resources/image/test_argentina_flag";
  EXPECT_EQ(server.requestCount("GET", imagePath), 0u);  // feature off: nothing is asked for

  VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{kVDSDKOnDemandFeature, true}});
  VDPlace::sharedInstance()->didShowViewControllerWithDeepLinkURL(*link);
  ASSERT_TRUE(platform::MainLoop::main().runUntil([] { return !VDIssueTracker::loggedExceptions().empty(); }));
  auto report = VDIssueTracker::loggedExceptions().back();
  EXPECT_EQ(report.exception.name, "VDSDKGrabTestResourceExpection");
  EXPECT_EQ(report.exception.reason, "Remote resources test_argentina_flag failed");
  EXPECT_EQ(server.requestCount("GET", imagePath), 1u);
}
