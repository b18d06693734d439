#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "UI/Testing/UIDriver.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "Vendaro/Networking/VDVendaroAPI.h"
#include "Vendaro/Services/CheckVersionManager.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "testserver/TestServer.h"

using platform::Ref;
using testserver::Answer;

namespace {

const std::string kVersionPath = "/platforms/ios/versions/10.140.1";
constexpr double kDay = 86400;

struct RecordingManagerDelegate : CheckVersionManagerDelegate {
  std::vector<platform::Error> errors;
  void errorOcurredWhileManagerCheckedVersion(const platform::Error& error) override { errors.push_back(error); }
};

class CheckVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("ServicesBundle"));
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    root = std::make_shared<platform::ViewController>();
    driver = std::make_unique<platform::testing::UIDriver>(platform::testing::UIDriver::forRoot(root));
    manager = CheckVersionManager::sharedCheckInstance();
  }
  // The flags of an answer are written on the proxy's queue: let them land in this test's data directory.
  void TearDown() override { VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle(); }

  void answer(const std::string& json) {
    manager->handleAnswer(platform::json::parse(json).value());
    driver->settle();
  }
  Ref<platform::AlertController> shownAlert() const {
    return std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
  }
  static void declinedDaysAgo(double days, const std::string& version = "10.140.1") {
    auto defaults = platform::UserDefaults::standard();
    defaults->set(version + "-UPDATE-CANCELLED", true);
    defaults->set(kUpdateCancelledDateKey, platform::dateByAdding(platform::Clock::now(), -days * kDay));
  }
  // Runs the main loop until the manager's check has ended.
  bool waitForCheck() {
    return platform::MainLoop::main().runUntil([&] { return manager->versionService() == nullptr; }, 5);
  }

  testserver::TestServer server;
  Ref<platform::ViewController> root;
  std::unique_ptr<platform::testing::UIDriver> driver;
  Ref<CheckVersionManager> manager;
};

}  // namespace

TEST_F(CheckVersionTest, RequestGoesToTheMobileHostWithoutTokenAndAppliesTheSandboxAnswer) {
  std::ifstream file(platform::testing::fixturePath("sandbox/check_version.json"));
  std::stringstream body;
  body << file.rdbuf();
  server.route("GET", kVersionPath, Answer::json(body.str()));
  VDKeltodata::setTrackerEnabledOnSharedTracker(false);

  manager->checkCurrentVersion();
  ASSERT_TRUE(waitForCheck());
  driver->settle();

  ASSERT_EQ(server.requestCount("GET", kVersionPath), 1u);
  EXPECT_EQ(server.lastRequest()->param("access_token"), std::nullopt);
  EXPECT_TRUE(manager->cxEnabled());
  EXPECT_EQ(manager->cxContactTypes(), (platform::json::Array{"chat", "email"}));
  EXPECT_TRUE(VDKeltodata::sharedTracker()->trackerEnabled());
  EXPECT_EQ(VDNotificationPermissionHelper::sharedInstance()->startTimeInDays(), 14u);
  EXPECT_EQ(shownAlert(), nullptr);
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle();
  EXPECT_EQ(VDCGateKeeper::sharedGateKeeper()->dictionary().at("status"), "active");
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->dictionary().contains("adult_content_disabled"));
}

TEST_F(CheckVersionTest, UpdatableOffersDeclineThenUpdateAndDeclineIsRemembered) {
  answer(R"({"status":"updatable"})");
  auto alert = shownAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "");
  EXPECT_EQ(alert->message(), "UPDATABLE_MESSAGE");
  EXPECT_EQ(alert->actionTitles(), (std::vector<std::string>{"CHECK_VERSION_CANCEL", "CHECK_VERSION_OTHER_BUTTON"}));
  EXPECT_EQ(manager->currentAlert(), alert);

  ASSERT_TRUE(driver->pickAlertAction("CHECK_VERSION_CANCEL").ok());
  EXPECT_EQ(manager->currentAlert(), nullptr);
  EXPECT_TRUE(manager->hasCancelledUpdateInThisVersion());
  EXPECT_EQ(platform::UserDefaults::standard()->dateForKey(kUpdateCancelledDateKey), platform::Clock::now());
  EXPECT_FALSE(manager->isTimeToShowUpdateAgain());
  EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());

  // Asked again the same day: nothing.
  answer(R"({"status":"updatable"})");
  EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(CheckVersionTest, DeclineWaitsSevenWholeDaysPerVersion) {
  struct Case {
    double daysAgo;
    std::string version;
    bool alert;
  };
  const Case cases[] = {
      {3, "10.140.1", false}, {6.99, "10.140.1", false}, {7, "10.140.1", true},
      {10, "10.140.1", true}, {1, "10.139.0", true},  // declined in an earlier version
  };
  for (const auto& c : cases) {
    platform::UserDefaults::standard()->removeObject("10.140.1-UPDATE-CANCELLED");
    declinedDaysAgo(c.daysAgo, c.version);
    answer(R"({"status":"updatable"})");
    auto alert = shownAlert();
    EXPECT_EQ(alert != nullptr, c.alert) << c.daysAgo << " " << c.version;
    if (alert) {
      ASSERT_TRUE(driver->pickAlertAction("CHECK_VERSION_CANCEL").ok());
    }
  }
  // The last decline stored a new date.
  EXPECT_EQ(platform::UserDefaults::standard()->dateForKey(kUpdateCancelledDateKey), platform::Clock::now());
}

TEST_F(CheckVersionTest, RecentDeclineSkipsSupportContactAndAnalyticsButAppliesTheRest) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(false);
  auto before = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->sampleRate();
  declinedDaysAgo(3);
  answer(R"({"status":"updatable","cx_enabled":true,"flag":true,"keltodata_tracks_enabled":true,
            "notifications_config":{"notification_permission_start_time":3,"notification_permission_max_time":9},
            "analytics":{"settings":{"VDA":{"sample_rate":5}}}})");
  EXPECT_EQ(shownAlert(), nullptr);
  EXPECT_FALSE(manager->cxEnabled());
  EXPECT_EQ(VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->sampleRate(), before);
  EXPECT_TRUE(VDKeltodata::sharedTracker()->trackerEnabled());
  EXPECT_EQ(VDNotificationPermissionHelper::sharedInstance()->startTimeInDays(), 3u);
  EXPECT_EQ(VDNotificationPermissionHelper::sharedInstance()->maxTimeInDays(), 9u);
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle();
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("flag"));
}

TEST_F(CheckVersionTest, InactiveHasOnlyTheUpdateButtonAndReturnsAtEveryCheck) {
  answer(R"({"status":"inactive"})");
  auto alert = shownAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message(), "INACTIVE_MESSAGE");
  EXPECT_EQ(alert->actionTitles(), (std::vector<std::string>{"CHECK_VERSION_OTHER_BUTTON"}));

  // A second answer while the alert is on screen shows no second alert but is applied.
  answer(R"({"status":"inactive","cx_enabled":true})");
  EXPECT_EQ(shownAlert(), alert);
  EXPECT_EQ(alert->presentedViewController(), nullptr);
  EXPECT_TRUE(manager->cxEnabled());

  ASSERT_TRUE(driver->pickAlertAction("CHECK_VERSION_OTHER_BUTTON").ok());
  EXPECT_EQ(platform::Application::shared()->openURLRecords().back().url, kDefaultAppStoreURL);
  EXPECT_EQ(manager->currentAlert(), nullptr);

  answer(R"({"status":"inactive"})");
  EXPECT_NE(shownAlert(), nullptr);
}

TEST_F(CheckVersionTest, SettingsFollowEachAnswer) {
  answer(R"({"status":"active","cx_enabled":true,"cx_contact_types":["chat"],
            "analytics":{"settings":{"VDA":{"sample_rate":25,"event_tracking":true,"server_side_tracking":true},
                                     "XXX":{"sample_rate":1},"VDB":"wrong shape"}}})");
  EXPECT_TRUE(manager->cxEnabled());
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA");
  EXPECT_EQ(config->sampleRate(), 25.0);
  EXPECT_EQ(config->eventTracking(), true);
  EXPECT_EQ(config->serverSideTracking(), true);

  // No "cx_enabled": off; the contact types and the site settings stay; "analytics" without "settings"
  // changes nothing.
  answer(R"({"status":"active","analytics":{"other":1}})");
  EXPECT_FALSE(manager->cxEnabled());
  EXPECT_EQ(manager->cxContactTypes(), (platform::json::Array{"chat"}));
  EXPECT_EQ(config->sampleRate(), 25.0);

  // Unknown status and wrong-shaped values show nothing and break nothing.
  answer(R"({"status":"later","cx_enabled":"yes","notifications_config":{"notification_permission_start_time":-4}})");
  EXPECT_EQ(shownAlert(), nullptr);
  EXPECT_EQ(VDNotificationPermissionHelper::sharedInstance()->startTimeInDays(), DefaultStartTimeInDays);
}

TEST_F(CheckVersionTest, RulesVersionGoesToItsHandler) {
  std::vector<int64_t> versions;
  manager->setRulesVersionHandler([&](int64_t version) { versions.push_back(version); });
  answer(R"({"review_rules_version":7})");
  answer(R"({"review_rules_version":"8"})");
  EXPECT_EQ(versions, (std::vector<int64_t>{7}));
}

TEST_F(CheckVersionTest, BodyThatIsNotJsonEmptiesPlatformFlagsAndTurnsSupportContactOff) {
  answer(R"({"status":"active","cx_enabled":true,"flag":true})");
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle();
  ASSERT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("flag"));

  server.route("GET", kVersionPath, Answer::malformedJson());
  manager->checkCurrentVersion();
  ASSERT_TRUE(waitForCheck());
  driver->settle();
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle();
  EXPECT_FALSE(manager->cxEnabled());
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->dictionary().empty());
  EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(CheckVersionTest, FailureReachesTheDelegateAndChangesNothing) {
  answer(R"({"cx_enabled":true})");
  auto delegate = std::make_shared<RecordingManagerDelegate>();
  manager->setDelegate(delegate);
  server.route("GET", kVersionPath, Answer::json(R"({"message":"boom"})", 500));
  manager->checkCurrentVersion();
  ASSERT_TRUE(waitForCheck());
  ASSERT_EQ(delegate->errors.size(), 1u);
  EXPECT_EQ(delegate->errors[0].code, 500);
  EXPECT_TRUE(manager->cxEnabled());

  // Without a delegate a failure is silent.
  manager->setDelegate({});
  manager->checkCurrentVersion();
  ASSERT_TRUE(waitForCheck());
  EXPECT_EQ(delegate->errors.size(), 1u);
}

TEST_F(CheckVersionTest, SiteChangeCancelsTheCheckInFlight) {
  int served = 0;
  server.route("GET", kVersionPath, [&served](const testserver::RecordedRequest&) {
    // The first answer is slow; only the second may be handled.
    if (served++ == 0) return Answer::json(R"({"status":"inactive","cx_enabled":false})").withDelay(300);
    return Answer::json(R"({"status":"active","cx_enabled":true})");
  });
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");  // the first site: no check
  manager->checkCurrentVersion();
  ASSERT_TRUE(server.waitForRequests(1));
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");  // a change: a new check
  ASSERT_TRUE(waitForCheck());
  EXPECT_TRUE(manager->cxEnabled());
  // Give the slow first answer time to arrive: it is dropped.
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.5);  // a pause: nothing is awaited
  driver->settle();
  EXPECT_EQ(server.requestCount("GET", kVersionPath), 2u);
  EXPECT_TRUE(manager->cxEnabled());
  EXPECT_EQ(shownAlert(), nullptr);
  // The cancelled call was released by the legacy client as well.
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
}
