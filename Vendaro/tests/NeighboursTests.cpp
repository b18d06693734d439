#include <gtest/gtest.h>

#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Notifications/VDNotificationEvents.h"
#include "Vendaro/Neighbours/NotificationsConfig.h"
#include "Vendaro/Neighbours/NotificationsManager.h"
#include "Vendaro/Neighbours/VDFacebookHelper.h"
#include "Vendaro/Networking/VDVendaroAPI.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Shell/VDTabBarItemBadge.h"
#include "Vendaro/Shell/VendaroAppDelegate.h"
#include "Vendaro/User/VDUserServices.h"
#include "testserver/TestServer.h"

using platform::Application;
using platform::Ref;
using testserver::Answer;

namespace {

class Neighbours : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl())); }

  Ref<VendaroAppDelegate> launch(platform::LaunchOptions options = {}) {
    auto app = Application::shared();
    EXPECT_TRUE(app->launch(VendaroAppDelegate::staticClassName(), std::move(options)));
    platform::MainLoop::main().runUntilIdle();
    return std::dynamic_pointer_cast<VendaroAppDelegate>(app->delegate());
  }
  static void signIn() {
    VDSession::Values values;
    values.accessToken = "tok";
    values.userId = "123";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
  static void allowBadges() {
    platform::UserNotificationCenter::current()->requestAuthorization(
        platform::NotificationAuthorizationOption::kBadge | platform::NotificationAuthorizationOption::kAlert,
        [](bool, std::optional<platform::Error>) {});
    platform::MainLoop::main().runUntilIdle();
  }
  static std::optional<std::string> notificationsTabBadge(const VendaroAppDelegate& delegate) {
    auto badge = vd_customBadge(delegate.tabBarController()->viewControllers().at(3)->tabBarItem());
    if (!badge) return std::nullopt;
    return badge->text;
  }
  size_t profileRequests() const { return server.requestCount("GET", kUserProfileSetupPath); }
  // Runs the main loop until `count` profile requests were answered and handled (the legacy client holds
  // a request until its answer has been handled).
  void settle(size_t count) {
    // Generous bounds: under a loaded machine the answer may take seconds; a passing run never waits them out.
    ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return profileRequests() >= count; }, 30));
    ASSERT_TRUE(platform::MainLoop::main().runUntilQuiet(30));
  }

  testserver::TestServer server;
};

TEST_F(Neighbours, CountersFeedTheNotificationsTabAndTheIconBadge) {
  signIn();
  allowBadges();
  server.route("GET", kUserProfileSetupPath, Answer::json(R"({"counters": {"news": 4}, "cards": 1})"));
  auto delegate = launch();
  ASSERT_TRUE(delegate);
  settle(1);
  ASSERT_TRUE(NotificationsManager::instance()->configured());
  for (const auto& sent : server.requests())
    if (sent.path == kUserProfileSetupPath) {
      EXPECT_EQ(sent.param("access_token"), "tok");
    }
  EXPECT_EQ(notificationsTabBadge(*delegate), "4");
  EXPECT_EQ(Application::shared()->applicationIconBadgeNumber(), 4);

  // Counters of the wrong shape, or a body that is no object, leave the badges as they are.
  for (const char* body : {R"({"counters": {"news": "many"}})", R"({"counters": [4]})", R"(["news", 9])"}) {
    server.removeAllRoutes();
    server.route("GET", kUserProfileSetupPath, Answer::json(body));
    // Counted before the request goes: its answer may be back before the next line runs.
    auto sent = profileRequests();
    NotificationsManager::instance()->fetchCounters();
    settle(sent + 1);
    EXPECT_EQ(NotificationsConfig::instance()->unreadNewsCount(), 4u) << body;
    EXPECT_EQ(notificationsTabBadge(*delegate), "4") << body;
  }

  server.removeAllRoutes();
  server.route("GET", kUserProfileSetupPath, Answer::json(R"({"counters": {"news": 0}})"));
  auto sent = profileRequests();
  NotificationsManager::instance()->fetchCounters();
  settle(sent + 1);
  EXPECT_EQ(notificationsTabBadge(*delegate), std::nullopt);
  EXPECT_EQ(Application::shared()->applicationIconBadgeNumber(), 0);
}

TEST_F(Neighbours, TheIconBadgeWaitsForThePermission) {
  auto delegate = launch();
  NotificationsConfig::instance()->setUnreadNewsCount(7);
  NotificationsConfig::instance()->updateBadge();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(notificationsTabBadge(*delegate), "7");
  EXPECT_EQ(Application::shared()->applicationIconBadgeNumber(), 0);
}

TEST_F(Neighbours, CountersAreFetchedOnlyForASignedInUserAndOnCounterPushes) {
  server.route("GET", kUserProfileSetupPath, Answer::json(R"({"counters": {"news": 2}})"));
  int loginPrompts = 0;
  auto token = platform::NotificationCenter::defaultCenter()->addObserverForName(
      VDRestClientNeedsLoginNotification, nullptr, [&](const platform::Notification&) { ++loginPrompts; });
  auto manager = NotificationsManager::instance();
  manager->configureNotifications();
  manager->configureNotifications();
  manager->fetchCounters();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(profileRequests(), 0u);
  EXPECT_EQ(loginPrompts, 0);

  signIn();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDNotificationEventTypeCounterUpdate);
  settle(1);
  EXPECT_EQ(profileRequests(), 1u);  // observed once, though configured twice
  EXPECT_EQ(NotificationsConfig::instance()->unreadNewsCount(), 2u);
  platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(Neighbours, ALaunchWithOptionsDoesNotFetchAtLaunch) {
  signIn();
  server.route("GET", kUserProfileSetupPath, Answer::json("{}"));
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  platform::LaunchOptions options;
  options.sourceApplication = "other.app";
  launch(options);
  // Only the activation that follows the launch asks.
  settle(1);
  EXPECT_EQ(profileRequests(), 1u);
}

TEST_F(Neighbours, TheSocialHelperSeesLaunchActivationAndEveryOpenedURLFirst) {
  auto delegate = launch();
  auto helper = VDFacebookHelper::sharedInstance();
  EXPECT_EQ(helper->launches(), 1);
  EXPECT_EQ(helper->activations(), 1);

  platform::OpenURLOptions options;
  options.sourceApplication = "other.app";
  EXPECT_FALSE(delegate->openURL(*Application::shared(), *platform::Url::parse("fbx://authorize?code=1"), options));
  EXPECT_EQ(helper->offeredURLs(), std::vector<std::string>{"fbx://authorize?code=1"});

  Application::shared()->enterBackground();
  Application::shared()->enterForeground();
  EXPECT_EQ(helper->activations(), 2);
}

TEST_F(Neighbours, EnteringTheBackgroundSavesTheRatingStatus) {
  auto delegate = launch();
  VDAppRatingManager::getSerialQueue()->sync([] {
    VDAppRatingManager::sharedInstance()->statusDAO()->getStatus()->reminderRequestDate = platform::Clock::now();
  });
  EXPECT_FALSE(platform::UserDefaults::standard()->dateForKey(kAppRatingReminderRequestDate));
  Application::shared()->enterBackground();
  ASSERT_TRUE(platform::DispatchQueue::waitUntilAllIdle(5));
  EXPECT_EQ(platform::UserDefaults::standard()->dateForKey(kAppRatingReminderRequestDate), platform::Clock::now());
}

}  // namespace
