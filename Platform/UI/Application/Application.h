#pragma once
// The application object: the one place that knows the app's state (active, inactive, background), its
// delegate, its windows, and what the system does for it: opening URLs, background tasks, the icon badge,
// home-screen shortcuts and remote-notification registration.
//
// Launch: run() (the program) or launch() (tests) makes the delegate by class name through the class
// registry and calls, in order: willFinishLaunchingWithOptions, didFinishLaunchingWithOptions (then posts
// kApplicationDidFinishLaunchingNotification), then - when both returned true - hands the launch URL,
// shortcut item or user activity to openURL / performActionForShortcutItem / continueUserActivity, and
// finally applicationDidBecomeActive (then posts kApplicationDidBecomeActiveNotification).
//
// Every life-cycle step calls the delegate first, then posts the matching notification on the default
// centre (object: the application), synchronously:
//   enterBackground:   [active ->] willResignActive, [inactive ->] didEnterBackground
//   enterForeground:   [background ->] willEnterForeground, [inactive ->] didBecomeActive
//   terminate:         the steps down to background, then willTerminate
// A URL, shortcut or user activity arriving while in the background first brings the app to inactive
// (willEnterForeground), is handed to the delegate, then the app becomes active.
//
// Nothing external is ever launched: openURL records the URL (openedURLs()) and answers whether the phone
// could open it (canOpenURL: its scheme is among DeviceSettings::openableURLSchemes).

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Result.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Time/Clock.h"
#include "Foundation/Url/Url.h"

namespace platform {

class Application;
class ViewController;
class Window;

// Life-cycle notifications.
inline const std::string kApplicationDidFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
inline const std::string kApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
inline const std::string kApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline const std::string kApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
inline const std::string kApplicationWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
inline const std::string kApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";

// Keys of the did-finish-launching notification's userInfo (present when the launch options have them).
inline const std::string kApplicationLaunchOptionsURLKey = "UIApplicationLaunchOptionsURLKey";
inline const std::string kApplicationLaunchOptionsSourceApplicationKey =
    "UIApplicationLaunchOptionsSourceApplicationKey";
inline const std::string kApplicationLaunchOptionsRemoteNotificationKey =
    "UIApplicationLaunchOptionsRemoteNotificationKey";
inline const std::string kApplicationLaunchOptionsShortcutItemKey = "UIApplicationLaunchOptionsShortcutItemKey";
inline const std::string kApplicationLaunchOptionsUserActivityTypeKey = "UIApplicationLaunchOptionsUserActivityTypeKey";

// The URL that opens the app's page in the phone's settings.
inline const std::string kOpenSettingsURLString = "app-settings:";
// The activity type of a universal link.
inline const std::string kUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

inline constexpr double kStatusBarHeight = 20;
// How long background tasks may run once the app is in the background.
inline constexpr TimeInterval kBackgroundTaskTimeLimit = 30;

using BackgroundTaskIdentifier = uint64_t;
inline constexpr BackgroundTaskIdentifier kInvalidBackgroundTask = 0;

// Failures of remote-notification registration.
namespace RemoteNotificationError {
inline constexpr int64_t kNotAvailable = 3010;
inline constexpr int64_t kInvalidToken = 3011;
}  // namespace RemoteNotificationError

enum class ApplicationState { Active, Inactive, Background };
enum class BackgroundFetchResult { NewData, NoData, Failed };

struct ShortcutItem {
  std::string type;
  std::string title;
  std::optional<std::string> subtitle;
  std::optional<std::string> iconName;
  boost::json::object userInfo;
};

struct UserActivity {
  std::string activityType;
  std::optional<Url> webpageURL;
  boost::json::object userInfo;
};

struct LaunchOptions {
  std::optional<Url> url;
  std::optional<std::string> sourceApplication;
  std::optional<ShortcutItem> shortcutItem;
  std::optional<UserActivity> userActivity;
  std::optional<boost::json::object> remoteNotification;

  // The options as the did-finish-launching notification carries them.
  boost::json::object toUserInfo() const;
};

struct OpenURLOptions {
  // Incoming: the app that asked to open the URL.
  std::optional<std::string> sourceApplication;
  // Outgoing: open only if an app claims the link as its own (never, on the stand-in).
  bool universalLinksOnly = false;
};

// One call of openURL: what was asked and whether the phone would have opened it.
struct OpenURLRecord {
  std::string url;
  OpenURLOptions options;
  bool opened = false;
};

// The app's delegate; every call has a default. The program's delegate registers itself with
// VD_REGISTER_CLASS(MyDelegate, ApplicationDelegate) so that Application::run can make it by name.
class ApplicationDelegate : public Object {
  VD_OBJECT(ApplicationDelegate)

 public:
  // The window the delegate shows the app in (the delegate sets it up while launching).
  Ref<Window> window;

  virtual bool willFinishLaunchingWithOptions(Application& app, const LaunchOptions& options) { return true; }
  virtual bool didFinishLaunchingWithOptions(Application& app, const LaunchOptions& options) { return true; }
  virtual void applicationDidBecomeActive(Application& app) {}
  virtual void applicationWillResignActive(Application& app) {}
  virtual void applicationDidEnterBackground(Application& app) {}
  virtual void applicationWillEnterForeground(Application& app) {}
  virtual void applicationWillTerminate(Application& app) {}

  // A URL given to the app; true when the app handled it.
  virtual bool openURL(Application& app, const Url& url, const OpenURLOptions& options) { return false; }
  virtual void performActionForShortcutItem(Application& app, const ShortcutItem& item,
                                            std::function<void(bool handled)> completion) {
    completion(false);
  }
  // A user activity (a universal link, a handoff); true when the app handled it.
  virtual bool continueUserActivity(Application& app, const UserActivity& activity) { return false; }

  // The device token as bytes.
  virtual void didRegisterForRemoteNotificationsWithDeviceToken(Application& app, const std::string& deviceToken) {}
  virtual void didFailToRegisterForRemoteNotificationsWithError(Application& app, const Error& error) {}
  virtual void didReceiveRemoteNotification(Application& app, const boost::json::object& payload,
                                            std::function<void(BackgroundFetchResult)> completion) {
    completion(BackgroundFetchResult::NoData);
  }
};

class Application : public Object {
  VD_OBJECT(Application)

 public:
  // The one application object (made on first use, dropped by the test fixture).
  static Ref<Application> shared();

  Application();
  ~Application() override;

  // --- Launch --------------------------------------------------------------------------------------------
  // Makes the delegate of the named class and launches (see the top of this file). Fails when the class is
  // unknown or not an ApplicationDelegate, or when the app was launched already.
  Status launch(const std::string& delegateClassName, LaunchOptions options = {});
  Status launch(Ref<ApplicationDelegate> delegate, LaunchOptions options = {});
  // The program's entry: launch, then run the main loop until it quits. Returns the process exit status.
  int run(const std::string& delegateClassName, LaunchOptions options = {});
  bool isLaunched() const { return launched_; }
  const Ref<ApplicationDelegate>& delegate() const { return delegate_; }
  const LaunchOptions& launchOptions() const { return launchOptions_; }

  // --- State ---------------------------------------------------------------------------------------------
  // Inactive before and during launch.
  ApplicationState applicationState() const { return state_; }
  void enterBackground();
  void enterForeground();
  // An interruption (a call, the control centre): active -> inactive, and back.
  void resignActive();
  void becomeActive();
  void terminate();
  bool isTerminated() const { return terminated_; }

  // --- Background tasks ----------------------------------------------------------------------------------
  // Asks for time to finish work in the background. Once the app is in the background, the tasks have
  // kBackgroundTaskTimeLimit seconds of the platform clock: then each unfinished task's expiry handler
  // runs (on the main loop), and a task its handler did not end is ended with a warning. Back in the
  // foreground the limit starts over. kInvalidBackgroundTask when the background time is used up.
  BackgroundTaskIdentifier beginBackgroundTask(std::string name, std::function<void()> expiryHandler = {});
  // Unknown or ended ids are ignored (with a warning).
  void endBackgroundTask(BackgroundTaskIdentifier identifier);
  // Seconds left in the background; the largest double while the app is not in the background.
  TimeInterval backgroundTimeRemaining() const;
  // Names of the tasks not ended yet, in the order they began.
  std::vector<std::string> backgroundTaskNames() const;

  // --- The icon badge and small flags ----------------------------------------------------------------------
  int64_t applicationIconBadgeNumber() const { return badgeNumber_; }
  // Negative numbers count as 0 (no badge).
  void setApplicationIconBadgeNumber(int64_t number) { badgeNumber_ = number < 0 ? 0 : number; }
  bool isNetworkActivityIndicatorVisible() const { return networkActivityIndicatorVisible_; }
  void setNetworkActivityIndicatorVisible(bool visible) { networkActivityIndicatorVisible_ = visible; }
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }
  static double statusBarHeight() { return kStatusBarHeight; }

  // --- Opening URLs ----------------------------------------------------------------------------------------
  // True when `url` is a URL whose scheme the phone can open (DeviceSettings::openableURLSchemes).
  bool canOpenURL(const std::string& url) const;
  // Records the URL and calls `completion` on the main loop with whether it would have opened. Never runs
  // anything outside the process.
  void openURL(const std::string& url, const OpenURLOptions& options = {},
               std::function<void(bool success)> completion = {});
  // The URLs that openURL opened, in order.
  std::vector<std::string> openedURLs() const;
  // Every openURL call, including the refused ones.
  const std::vector<OpenURLRecord>& openURLRecords() const { return openURLRecords_; }
  void clearOpenedURLs() { openURLRecords_.clear(); }

  // --- Incoming URLs, shortcuts, user activities (the system's part, played by tests and the program) ------
  // Hands `url` to the delegate's openURL; false when it is not a URL, the app is not launched, or the
  // delegate did not handle it.
  bool simulateOpenURL(const std::string& url, const OpenURLOptions& options = {});
  const std::vector<ShortcutItem>& shortcutItems() const { return shortcutItems_; }
  void setShortcutItems(std::vector<ShortcutItem> items) { shortcutItems_ = std::move(items); }
  // The user picks a home-screen shortcut; `completion` gets what the delegate answered.
  void simulatePerformShortcut(const ShortcutItem& item, std::function<void(bool handled)> completion = {});
  bool simulateContinueUserActivity(const UserActivity& activity);

  // --- Remote notifications ----------------------------------------------------------------------------------
  // Answered on the main loop: didRegisterForRemoteNotificationsWithDeviceToken with the token of
  // DeviceSettings::pushToken (hex), or didFailToRegister... when DeviceSettings::pushRegistrationFails or
  // the token is not hex.
  void registerForRemoteNotifications();
  void unregisterForRemoteNotifications() { registeredForRemoteNotifications_ = false; }
  bool isRegisteredForRemoteNotifications() const { return registeredForRemoteNotifications_; }
  // A push arrives: the delegate's didReceiveRemoteNotification, synchronously.
  void simulateRemoteNotification(const boost::json::object& payload,
                                  std::function<void(BackgroundFetchResult)> completion = {});

  // --- Windows and screens -------------------------------------------------------------------------------
  Ref<Window> keyWindow() const;
  // The delegate's window and the key window, without repeats.
  std::vector<Ref<Window>> windows() const;
  // The screen on top of the key window (or the delegate's window): presented screens, the selected tab
  // and navigation stacks followed to the end.
  Ref<ViewController> topViewController() const;

 private:
  void post(const std::string& name, boost::json::object userInfo = {});
  // Single steps between neighbouring states.
  void stepResignActive();
  void stepEnterBackground();
  void stepEnterForeground();
  void stepBecomeActive();
  // Brings the app from the background to inactive before handing it something; true when it was there.
  bool wakeForEvent();
  void finishEvent(bool woke);
  void startBackgroundClock();
  void stopBackgroundClock();
  void expireBackgroundTasks();

  struct BackgroundTask {
    std::string name;
    std::function<void()> expiryHandler;
  };

  Ref<ApplicationDelegate> delegate_;
  LaunchOptions launchOptions_;
  bool launched_ = false;
  bool terminated_ = false;
  ApplicationState state_ = ApplicationState::Inactive;

  std::map<BackgroundTaskIdentifier, BackgroundTask> backgroundTasks_;
  BackgroundTaskIdentifier nextBackgroundTask_ = 1;
  std::optional<Date> backgroundDeadline_;
  TimerId expiryTimer_ = 0;

  int64_t badgeNumber_ = 0;
  bool networkActivityIndicatorVisible_ = false;
  bool idleTimerDisabled_ = false;
  std::vector<OpenURLRecord> openURLRecords_;
  std::vector<ShortcutItem> shortcutItems_;
  bool registeredForRemoteNotifications_ = false;
};

std::string toString(ApplicationState state);

}  // namespace platform
