#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Window.h"

using namespace platform;

namespace {

// One log shared by the delegate and the notification observers, so tests see their interleaving.
std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

class RecordingAppDelegate : public ApplicationDelegate {
  VD_OBJECT(RecordingAppDelegate)

 public:
  bool finishLaunching = true;
  bool handleURLs = true;
  std::vector<std::string> tokens;
  std::vector<Error> registrationErrors;
  std::vector<boost::json::object> pushes;

  bool willFinishLaunchingWithOptions(Application&, const LaunchOptions&) override {
    events().push_back("willFinishLaunching");
    return true;
  }
  bool didFinishLaunchingWithOptions(Application&, const LaunchOptions&) override {
    events().push_back("didFinishLaunching");
    return finishLaunching;
  }
  void applicationDidBecomeActive(Application&) override { events().push_back("didBecomeActive"); }
  void applicationWillResignActive(Application&) override { events().push_back("willResignActive"); }
  void applicationDidEnterBackground(Application& app) override {
    events().push_back("didEnterBackground:" + toString(app.applicationState()));
  }
  void applicationWillEnterForeground(Application&) override { events().push_back("willEnterForeground"); }
  void applicationWillTerminate(Application&) override { events().push_back("willTerminate"); }
  bool openURL(Application& app, const Url& url, const OpenURLOptions& options) override {
    events().push_back("openURL:" + url.absoluteString() + ":" + toString(app.applicationState()) + ":" +
                       options.sourceApplication.value_or(""));
    return handleURLs;
  }
  void performActionForShortcutItem(Application&, const ShortcutItem& item,
                                    std::function<void(bool)> completion) override {
    events().push_back("shortcut:" + item.type);
    completion(item.type == "sell");
  }
  bool continueUserActivity(Application&, const UserActivity& activity) override {
    events().push_back("activity:" + activity.activityType);
    return activity.webpageURL.has_value();
  }
  void didRegisterForRemoteNotificationsWithDeviceToken(Application&, const std::string& token) override {
    tokens.push_back(token);
  }
  void didFailToRegisterForRemoteNotificationsWithError(Application&, const Error& error) override {
    registrationErrors.push_back(error);
  }
  void didReceiveRemoteNotification(Application&, const boost::json::object& payload,
                                    std::function<void(BackgroundFetchResult)> completion) override {
    pushes.push_back(payload);
    completion(BackgroundFetchResult::NewData);
  }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events().clear();
    for (const auto& name : {kApplicationDidFinishLaunchingNotification, kApplicationDidBecomeActiveNotification,
                             kApplicationWillResignActiveNotification, kApplicationDidEnterBackgroundNotification,
                             kApplicationWillEnterForegroundNotification, kApplicationWillTerminateNotification}) {
      tokens_.push_back(NotificationCenter::defaultCenter()->addObserverForName(
          name, nullptr, [](const Notification& n) { events().push_back(n.name); }));
    }
    app = Application::shared();
  }
  void TearDown() override {
    for (auto& token : tokens_) NotificationCenter::defaultCenter()->removeObserver(token.get());
  }
  void launch(LaunchOptions options = {}) {
    ASSERT_TRUE(app->launch(delegate, std::move(options)).ok());
    events().clear();
  }

  Ref<Application> app;
  Ref<RecordingAppDelegate> delegate = std::make_shared<RecordingAppDelegate>();

 private:
  std::vector<Ref<Object>> tokens_;
};

}  // namespace

VD_REGISTER_CLASS(RecordingAppDelegate, ApplicationDelegate);

TEST_F(ApplicationTest, LaunchByClassNameCallsTheDelegateAndPostsInOrder) {
  ASSERT_TRUE(app->launch("RecordingAppDelegate").ok());
  EXPECT_EQ(app->delegate()->className(), "RecordingAppDelegate");
  EXPECT_EQ(events(), (std::vector<std::string>{"willFinishLaunching", "didFinishLaunching",
                                                kApplicationDidFinishLaunchingNotification, "didBecomeActive",
                                                kApplicationDidBecomeActiveNotification}));
  EXPECT_EQ(app->applicationState(), ApplicationState::Active);
  EXPECT_FALSE(app->launch("RecordingAppDelegate").ok()) << "an app launches once";
}

TEST_F(ApplicationTest, LaunchRefusesClassesThatAreNotDelegates) {
  for (const char* name : {"NoSuchDelegate", "Object", "ApplicationDelegate", "Window"}) {
    auto status = app->launch(name);
    EXPECT_FALSE(status.ok()) << name;
  }
  EXPECT_FALSE(app->isLaunched());
  EXPECT_EQ(app->run("NoSuchDelegate"), 1);
}

TEST_F(ApplicationTest, LaunchOptionsAreHandedOverBeforeBecomingActive) {
  LaunchOptions options;
  options.url = Url::parse("kelto://item/VDA1");
  options.sourceApplication = "com.example.mail";
  options.shortcutItem = ShortcutItem{"sell", "Sell", std::nullopt, std::nullopt, {}};
  options.remoteNotification = boost::json::object{{"id", 7}};
  boost::json::object received;
  auto token = NotificationCenter::defaultCenter()->addObserverForName(
      kApplicationDidFinishLaunchingNotification, nullptr, [&](const Notification& n) { received = n.userInfo; });
  ASSERT_TRUE(app->launch(delegate, options).ok());
  NotificationCenter::defaultCenter()->removeObserver(token.get());
  EXPECT_EQ(events(), (std::vector<std::string>{"willFinishLaunching", "didFinishLaunching",
                                                kApplicationDidFinishLaunchingNotification,
                                                "openURL:kelto://item/VDA1:inactive:com.example.mail", "shortcut:sell",
                                                "didBecomeActive", kApplicationDidBecomeActiveNotification}));
  EXPECT_EQ(received.at(kApplicationLaunchOptionsURLKey), "kelto://item/VDA1");
  EXPECT_EQ(received.at(kApplicationLaunchOptionsRemoteNotificationKey).at("id"), 7);
  EXPECT_EQ(app->launchOptions().sourceApplication, "com.example.mail");
}

TEST_F(ApplicationTest, ADelegateThatDeclinesLaunchGetsNoLaunchURL) {
  delegate->finishLaunching = false;
  LaunchOptions options;
  options.url = Url::parse("kelto://home");
  ASSERT_TRUE(app->launch(delegate, options).ok());
  for (auto& e : events()) EXPECT_EQ(e.rfind("openURL", 0), std::string::npos) << e;
}

TEST_F(ApplicationTest, TransitionsWalkTheStatesInOrder) {
  launch();
  app->enterBackground();
  app->enterBackground();
  EXPECT_EQ(app->applicationState(), ApplicationState::Background);
  app->enterForeground();
  app->resignActive();
  EXPECT_EQ(app->applicationState(), ApplicationState::Inactive);
  app->terminate();
  app->enterForeground();
  EXPECT_EQ(events(),
            (std::vector<std::string>{
                "willResignActive", kApplicationWillResignActiveNotification, "didEnterBackground:background",
                kApplicationDidEnterBackgroundNotification, "willEnterForeground",
                kApplicationWillEnterForegroundNotification, "didBecomeActive", kApplicationDidBecomeActiveNotification,
                "willResignActive", kApplicationWillResignActiveNotification, "didEnterBackground:background",
                kApplicationDidEnterBackgroundNotification, "willTerminate", kApplicationWillTerminateNotification}));
  EXPECT_TRUE(app->isTerminated());
  EXPECT_EQ(app->applicationState(), ApplicationState::Background);
}

TEST_F(ApplicationTest, BackgroundTasksExpireAfterThirtySecondsInTheBackground) {
  launch();
  int expired = 0;
  BackgroundTaskIdentifier upload = 0;
  upload = app->beginBackgroundTask("upload", [&] {
    ++expired;
    app->endBackgroundTask(upload);
  });
  app->beginBackgroundTask("flush");  // never ended, no handler
  ASSERT_NE(upload, kInvalidBackgroundTask);
  EXPECT_EQ(app->backgroundTimeRemaining(), std::numeric_limits<double>::max());

  MainLoop::main().advanceBy(100);
  EXPECT_EQ(expired, 0) << "time in the foreground does not count";

  app->enterBackground();
  MainLoop::main().advanceBy(29.5);
  EXPECT_EQ(expired, 0);
  EXPECT_DOUBLE_EQ(app->backgroundTimeRemaining(), 0.5);
  MainLoop::main().advanceBy(0.5);
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(app->backgroundTaskNames().empty());
  EXPECT_TRUE(log::containsText("\"flush\" did not end"));
  EXPECT_FALSE(log::containsText("\"upload\" did not end"));

  EXPECT_EQ(app->beginBackgroundTask("late"), kInvalidBackgroundTask) << "the background time is used up";
}

TEST_F(ApplicationTest, ReturningToTheForegroundResetsTheBackgroundClock) {
  launch();
  int expired = 0;
  app->enterBackground();
  auto id = app->beginBackgroundTask("sync", [&] { ++expired; });
  MainLoop::main().advanceBy(20);
  app->enterForeground();
  MainLoop::main().advanceBy(20);
  app->enterBackground();
  MainLoop::main().advanceBy(20);
  EXPECT_EQ(expired, 0);
  EXPECT_DOUBLE_EQ(app->backgroundTimeRemaining(), 10);
  app->endBackgroundTask(id);
  MainLoop::main().advanceBy(20);
  EXPECT_EQ(expired, 0) << "an ended task never expires";
  app->endBackgroundTask(id);
  EXPECT_TRUE(log::containsText("unknown background task"));
}

TEST_F(ApplicationTest, OpenURLIsRecordedAndAnsweredFromTheKnownSchemes) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {{"https://www.example.com/a?b=1", true},
               {"HTTP://example.com", true},
               {"tel:+15551234", true},
               {"mailto:help@example.com", true},
               {"kelto://item/VDA1", true},
               {"app-settings:", true},
               {"ftp://example.com/file", false},
               {"otherapp://open", false},
               {"not a url", false},
               {"", false}};
  for (auto& c : cases) EXPECT_EQ(app->canOpenURL(c.url), c.opens) << c.url;

  std::vector<bool> answers;
  app->openURL("https://www.example.com/help", {}, [&](bool ok) { answers.push_back(ok); });
  app->openURL("otherapp://open", {}, [&](bool ok) { answers.push_back(ok); });
  app->openURL("https://www.example.com/app", OpenURLOptions{std::nullopt, true},
               [&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty()) << "answers come on the main loop";
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(app->openedURLs(), std::vector<std::string>{"https://www.example.com/help"});
  ASSERT_EQ(app->openURLRecords().size(), 3u);
  EXPECT_EQ(app->openURLRecords()[1].url, "otherapp://open");

  DeviceSettings::shared()->openableURLSchemes.insert("otherapp");
  EXPECT_TRUE(app->canOpenURL("otherapp://open"));
}

TEST_F(ApplicationTest, IncomingURLInTheBackgroundWakesTheAppAroundTheDelegateCall) {
  launch();
  app->enterBackground();
  events().clear();
  EXPECT_TRUE(app->simulateOpenURL("kelto://search?q=bike", OpenURLOptions{"com.example.browser", false}));
  EXPECT_EQ(events(), (std::vector<std::string>{"willEnterForeground", kApplicationWillEnterForegroundNotification,
                                                "openURL:kelto://search?q=bike:inactive:com.example.browser",
                                                "didBecomeActive", kApplicationDidBecomeActiveNotification}));
  events().clear();
  EXPECT_FALSE(app->simulateOpenURL("kelto://bad url"));
  EXPECT_TRUE(events().empty()) << "text that is not a URL never reaches the delegate";
  delegate->handleURLs = false;
  EXPECT_FALSE(app->simulateOpenURL("kelto://home"));
}

TEST_F(ApplicationTest, IncomingEventsBeforeLaunchAreDropped) {
  EXPECT_FALSE(app->simulateOpenURL("kelto://home"));
  std::optional<bool> handled;
  app->simulatePerformShortcut(ShortcutItem{"sell", "Sell", {}, {}, {}}, [&](bool h) { handled = h; });
  EXPECT_EQ(handled, false);
  EXPECT_TRUE(events().empty());
}

TEST_F(ApplicationTest, ShortcutsAndUserActivitiesReachTheDelegate) {
  launch();
  app->setShortcutItems(
      {ShortcutItem{"sell", "Sell", "List an item", "camera", {}}, ShortcutItem{"search", "Search", {}, {}, {}}});
  EXPECT_EQ(app->shortcutItems().size(), 2u);
  std::vector<bool> handled;
  app->simulatePerformShortcut(app->shortcutItems()[0], [&](bool h) { handled.push_back(h); });
  app->simulatePerformShortcut(app->shortcutItems()[1], [&](bool h) { handled.push_back(h); });
  EXPECT_EQ(handled, (std::vector<bool>{true, false}));

  UserActivity activity{kUserActivityTypeBrowsingWeb, Url::parse("https://www.example.com/item/1"), {}};
  EXPECT_TRUE(app->simulateContinueUserActivity(activity));
  EXPECT_EQ(events().back(), "activity:" + kUserActivityTypeBrowsingWeb);
}

TEST_F(ApplicationTest, RemoteNotificationRegistrationAnswersOnTheMainLoop) {
  launch();
  app->registerForRemoteNotifications();
  EXPECT_TRUE(delegate->tokens.empty());
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(delegate->tokens.size(), 1u);
  EXPECT_EQ(delegate->tokens[0].size(), 32u);
  EXPECT_EQ(delegate->tokens[0].substr(0, 6), "VDTEST");
  EXPECT_TRUE(app->isRegisteredForRemoteNotifications());

  struct Case {
    const char* token;
    bool fails;
    int64_t code;
  } cases[] = {{"00ff", false, RemoteNotificationError::kNotAvailable},
               {"abc", false, RemoteNotificationError::kInvalidToken},
               {"zz", false, RemoteNotificationError::kInvalidToken}};
  for (auto& c : cases) {
    DeviceSettings::shared()->pushToken = c.token;
    DeviceSettings::shared()->pushRegistrationFails = c.fails;
    app->registerForRemoteNotifications();
    MainLoop::main().runUntilIdle();
  }
  ASSERT_EQ(delegate->tokens.size(), 2u);
  EXPECT_EQ(delegate->tokens[1], std::string("\x00\xff", 2));
  ASSERT_EQ(delegate->registrationErrors.size(), 2u);
  EXPECT_TRUE(delegate->registrationErrors[0].is(kCocoaErrorDomain, RemoteNotificationError::kInvalidToken));

  DeviceSettings::shared()->pushRegistrationFails = true;
  app->registerForRemoteNotifications();
  MainLoop::main().runUntilIdle();
  EXPECT_TRUE(delegate->registrationErrors.back().is(kCocoaErrorDomain, RemoteNotificationError::kNotAvailable));
  EXPECT_FALSE(app->isRegisteredForRemoteNotifications());
}

TEST_F(ApplicationTest, RemoteNotificationsReachTheDelegate) {
  std::optional<BackgroundFetchResult> result;
  app->simulateRemoteNotification({{"aps", {{"alert", "Hi"}}}}, [&](BackgroundFetchResult r) { result = r; });
  EXPECT_EQ(result, BackgroundFetchResult::NoData) << "without a delegate";
  launch();
  app->simulateRemoteNotification({{"id", "42"}}, [&](BackgroundFetchResult r) { result = r; });
  EXPECT_EQ(result, BackgroundFetchResult::NewData);
  ASSERT_EQ(delegate->pushes.size(), 1u);
  EXPECT_EQ(delegate->pushes[0].at("id"), "42");
}

TEST_F(ApplicationTest, TopViewControllerFollowsTheKeyWindowsScreens) {
  EXPECT_EQ(app->topViewController(), nullptr);
  delegate->window = std::make_shared<Window>();
  auto root = std::make_shared<ViewController>();
  auto navigation = NavigationController::withRoot(root);
  delegate->window->setRootViewController(navigation);
  launch();
  delegate->window->makeKeyAndVisible();
  EXPECT_EQ(app->keyWindow(), delegate->window);
  EXPECT_EQ(app->windows().size(), 1u);
  EXPECT_EQ(app->topViewController(), root);

  auto detail = std::make_shared<ViewController>();
  navigation->pushViewController(detail, false);
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(app->topViewController(), detail);
}

TEST_F(ApplicationTest, SmallFlagsAndTheSharedObjectIsFreshPerTest) {
  app->setApplicationIconBadgeNumber(5);
  EXPECT_EQ(app->applicationIconBadgeNumber(), 5);
  app->setApplicationIconBadgeNumber(-2);
  EXPECT_EQ(app->applicationIconBadgeNumber(), 0);
  app->setIdleTimerDisabled(true);
  app->setNetworkActivityIndicatorVisible(true);
  EXPECT_EQ(Application::statusBarHeight(), 20);
  resetAll();
  auto fresh = Application::shared();
  EXPECT_NE(fresh, app);
  EXPECT_FALSE(fresh->isIdleTimerDisabled());
  EXPECT_FALSE(fresh->isNetworkActivityIndicatorVisible());
  EXPECT_EQ(fresh->applicationState(), ApplicationState::Inactive);
}
