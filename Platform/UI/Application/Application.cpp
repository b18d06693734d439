#include "UI/Application/Application.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Keyboard/Keyboard.h"
#include "UI/Screens/ViewController.h"
#include "UI/Views/Window.h"

namespace platform {
namespace {

const std::string kApplicationErrorDomain = "ApplicationErrorDomain";

std::optional<std::string> bytesFromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

}  // namespace

boost::json::object LaunchOptions::toUserInfo() const {
  boost::json::object info;
  if (url) info[kApplicationLaunchOptionsURLKey] = url->absoluteString();
  if (sourceApplication) info[kApplicationLaunchOptionsSourceApplicationKey] = *sourceApplication;
  if (remoteNotification) info[kApplicationLaunchOptionsRemoteNotificationKey] = *remoteNotification;
  if (shortcutItem) info[kApplicationLaunchOptionsShortcutItemKey] = shortcutItem->type;
  if (userActivity) info[kApplicationLaunchOptionsUserActivityTypeKey] = userActivity->activityType;
  return info;
}

std::string toString(ApplicationState state) {
  switch (state) {
    case ApplicationState::Active:
      return "active";
    case ApplicationState::Inactive:
      return "inactive";
    case ApplicationState::Background:
      return "background";
  }
  return "unknown";
}

Ref<Application> Application::shared() {
  static SharedInstance<Application> instance("Application");
  return instance.get();
}

Application::Application() = default;

Application::~Application() {
  if (expiryTimer_) MainLoop::main().cancelTimer(expiryTimer_);
}

// --- Launch ------------------------------------------------------------------------------------------------

Status Application::launch(const std::string& delegateClassName, LaunchOptions options) {
  if (!Class::isSubclassOf(delegateClassName, ApplicationDelegate::staticClassName()))
    return Error(kApplicationErrorDomain, 1, "\"" + delegateClassName + "\" is not an application delegate class");
  auto delegate = std::dynamic_pointer_cast<ApplicationDelegate>(Class::create(delegateClassName));
  if (!delegate)
    return Error(kApplicationErrorDomain, 1, "cannot make an application delegate of \"" + delegateClassName + "\"");
  return launch(std::move(delegate), std::move(options));
}

Status Application::launch(Ref<ApplicationDelegate> delegate, LaunchOptions options) {
  if (!delegate) return Error(kApplicationErrorDomain, 1, "no application delegate");
  if (launched_ || terminated_) return Error(kApplicationErrorDomain, 2, "the application was launched already");
  auto keepAlive = self<Application>();
  delegate_ = std::move(delegate);
  launchOptions_ = std::move(options);
  launched_ = true;
  state_ = ApplicationState::Inactive;
  Keyboard::shared();  // from now on the keyboard follows text inputs

  bool proceed = delegate_->willFinishLaunchingWithOptions(*this, launchOptions_);
  proceed = delegate_->didFinishLaunchingWithOptions(*this, launchOptions_) && proceed;
  post(kApplicationDidFinishLaunchingNotification, launchOptions_.toUserInfo());
  if (proceed) {
    OpenURLOptions urlOptions{launchOptions_.sourceApplication, false};
    if (launchOptions_.url) delegate_->openURL(*this, *launchOptions_.url, urlOptions);
    if (launchOptions_.shortcutItem)
      delegate_->performActionForShortcutItem(*this, *launchOptions_.shortcutItem, [](bool) {});
    if (launchOptions_.userActivity) delegate_->continueUserActivity(*this, *launchOptions_.userActivity);
  }
  if (!terminated_) stepBecomeActive();
  return success();
}

int Application::run(const std::string& delegateClassName, LaunchOptions options) {
  auto launchedOK = launch(delegateClassName, std::move(options));
  if (!launchedOK.ok()) {
    log::error("application", launchedOK.error().localizedDescription());
    return 1;
  }
  MainLoop::main().run();
  return 0;
}

// --- State -------------------------------------------------------------------------------------------------

void Application::post(const std::string& name, boost::json::object userInfo) {
  NotificationCenter::defaultCenter()->postNotificationName(name, self<Object>(), std::move(userInfo));
}

void Application::stepResignActive() {
  if (state_ != ApplicationState::Active) return;
  if (delegate_) delegate_->applicationWillResignActive(*this);
  post(kApplicationWillResignActiveNotification);
  state_ = ApplicationState::Inactive;
}

void Application::stepEnterBackground() {
  if (state_ != ApplicationState::Inactive) return;
  state_ = ApplicationState::Background;
  startBackgroundClock();
  if (delegate_) delegate_->applicationDidEnterBackground(*this);
  post(kApplicationDidEnterBackgroundNotification);
}

void Application::stepEnterForeground() {
  if (state_ != ApplicationState::Background) return;
  stopBackgroundClock();
  if (delegate_) delegate_->applicationWillEnterForeground(*this);
  post(kApplicationWillEnterForegroundNotification);
  state_ = ApplicationState::Inactive;
}

void Application::stepBecomeActive() {
  if (state_ != ApplicationState::Inactive) return;
  state_ = ApplicationState::Active;
  if (delegate_) delegate_->applicationDidBecomeActive(*this);
  post(kApplicationDidBecomeActiveNotification);
}

void Application::enterBackground() {
  if (terminated_) return;
  auto keepAlive = self<Application>();
  stepResignActive();
  stepEnterBackground();
}

void Application::enterForeground() {
  if (terminated_) return;
  auto keepAlive = self<Application>();
  stepEnterForeground();
  stepBecomeActive();
}

void Application::resignActive() {
  if (terminated_) return;
  stepResignActive();
}

void Application::becomeActive() {
  if (terminated_) return;
  stepBecomeActive();
}

void Application::terminate() {
  if (terminated_) return;
  auto keepAlive = self<Application>();
  stepResignActive();
  stepEnterBackground();
  if (delegate_) delegate_->applicationWillTerminate(*this);
  post(kApplicationWillTerminateNotification);
  terminated_ = true;
  stopBackgroundClock();
  backgroundTasks_.clear();
}

bool Application::wakeForEvent() {
  if (state_ != ApplicationState::Background) return false;
  stepEnterForeground();
  return true;
}

void Application::finishEvent(bool woke) {
  if (woke) stepBecomeActive();
}

// --- Background tasks ---------------------------------------------------------------------------------------

void Application::startBackgroundClock() {
  backgroundDeadline_ = dateByAdding(Clock::now(), kBackgroundTaskTimeLimit);
  if (!backgroundTasks_.empty() && !expiryTimer_) {
    expiryTimer_ = MainLoop::main().postAfter(kBackgroundTaskTimeLimit, [weak = weakSelf<Application>()] {
      if (auto app = weak.lock()) app->expireBackgroundTasks();
    });
  }
}

void Application::stopBackgroundClock() {
  if (expiryTimer_) MainLoop::main().cancelTimer(expiryTimer_);
  expiryTimer_ = 0;
  backgroundDeadline_.reset();
}

BackgroundTaskIdentifier Application::beginBackgroundTask(std::string name, std::function<void()> expiryHandler) {
  if (terminated_) return kInvalidBackgroundTask;
  if (state_ == ApplicationState::Background && backgroundTimeRemaining() <= 0) {
    log::warning("application", "no background time left for the task \"" + name + "\"");
    return kInvalidBackgroundTask;
  }
  BackgroundTaskIdentifier id = nextBackgroundTask_++;
  backgroundTasks_.emplace(id, BackgroundTask{std::move(name), std::move(expiryHandler)});
  if (state_ == ApplicationState::Background && backgroundDeadline_ && !expiryTimer_) {
    TimeInterval left = std::max(0.0, timeIntervalBetween(Clock::now(), *backgroundDeadline_));
    expiryTimer_ = MainLoop::main().postAfter(left, [weak = weakSelf<Application>()] {
      if (auto app = weak.lock()) app->expireBackgroundTasks();
    });
  }
  return id;
}

void Application::endBackgroundTask(BackgroundTaskIdentifier identifier) {
  if (backgroundTasks_.erase(identifier) == 0) {
    log::warning("application", "ending an unknown background task " + std::to_string(identifier));
    return;
  }
  if (backgroundTasks_.empty() && expiryTimer_) {
    MainLoop::main().cancelTimer(expiryTimer_);
    expiryTimer_ = 0;
  }
}

void Application::expireBackgroundTasks() {
  expiryTimer_ = 0;
  auto keepAlive = self<Application>();
  std::vector<BackgroundTaskIdentifier> ids;
  for (auto& [id, _] : backgroundTasks_) ids.push_back(id);
  for (auto id : ids) {
    auto it = backgroundTasks_.find(id);
    if (it == backgroundTasks_.end()) continue;
    auto handler = it->second.expiryHandler;
    if (handler) handler();
  }
  for (auto id : ids) {
    auto it = backgroundTasks_.find(id);
    if (it == backgroundTasks_.end()) continue;
    log::warning("application",
                 "the background task \"" + it->second.name + "\" did not end before its time ran out; ending it");
    backgroundTasks_.erase(it);
  }
}

TimeInterval Application::backgroundTimeRemaining() const {
  if (state_ != ApplicationState::Background) return std::numeric_limits<double>::max();
  if (!backgroundDeadline_) return kBackgroundTaskTimeLimit;
  return std::max(0.0, timeIntervalBetween(Clock::now(), *backgroundDeadline_));
}

std::vector<std::string> Application::backgroundTaskNames() const {
  std::vector<std::string> names;
  for (auto& [_, task] : backgroundTasks_) names.push_back(task.name);
  return names;
}

// --- URLs ----------------------------------------------------------------------------------------------------

bool Application::canOpenURL(const std::string& url) const {
  auto parsed = Url::parse(url);
  if (!parsed) return false;
  return DeviceSettings::shared()->openableURLSchemes.count(parsed->scheme()) > 0;
}

void Application::openURL(const std::string& url, const OpenURLOptions& options, std::function<void(bool)> completion) {
  bool opened = !options.universalLinksOnly && canOpenURL(url);
  openURLRecords_.push_back(OpenURLRecord{url, options, opened});
  log::info("application", std::string(opened ? "opened " : "could not open ") + url);
  if (completion) MainLoop::main().post([completion = std::move(completion), opened] { completion(opened); });
}

std::vector<std::string> Application::openedURLs() const {
  std::vector<std::string> urls;
  for (auto& record : openURLRecords_)
    if (record.opened) urls.push_back(record.url);
  return urls;
}

bool Application::simulateOpenURL(const std::string& url, const OpenURLOptions& options) {
  auto parsed = Url::parse(url);
  if (!parsed) {
    log::warning("application", "not handing over \"" + url + "\": not a URL");
    return false;
  }
  if (!launched_ || terminated_ || !delegate_) return false;
  auto keepAlive = self<Application>();
  bool woke = wakeForEvent();
  bool handled = delegate_->openURL(*this, *parsed, options);
  finishEvent(woke);
  return handled;
}

void Application::simulatePerformShortcut(const ShortcutItem& item, std::function<void(bool)> completion) {
  if (!launched_ || terminated_ || !delegate_) {
    if (completion) completion(false);
    return;
  }
  auto keepAlive = self<Application>();
  bool woke = wakeForEvent();
  auto answered = std::make_shared<bool>(false);
  delegate_->performActionForShortcutItem(*this, item, [completion = std::move(completion), answered](bool handled) {
    if (*answered) return;
    *answered = true;
    if (completion) completion(handled);
  });
  finishEvent(woke);
}

bool Application::simulateContinueUserActivity(const UserActivity& activity) {
  if (!launched_ || terminated_ || !delegate_) return false;
  auto keepAlive = self<Application>();
  bool woke = wakeForEvent();
  bool handled = delegate_->continueUserActivity(*this, activity);
  finishEvent(woke);
  return handled;
}

// --- Remote notifications ------------------------------------------------------------------------------------

void Application::registerForRemoteNotifications() {
  MainLoop::main().post([weak = weakSelf<Application>()] {
    auto app = weak.lock();
    if (!app || app->terminated_) return;
    auto settings = DeviceSettings::shared();
    std::optional<Error> failure;
    std::optional<std::string> token;
    if (settings->pushRegistrationFails) {
      failure =
          Error(kCocoaErrorDomain, RemoteNotificationError::kNotAvailable, "remote notifications are not available");
    } else if (!(token = bytesFromHex(settings->pushToken))) {
      failure = Error(kCocoaErrorDomain, RemoteNotificationError::kInvalidToken, "the device token is not valid");
    }
    if (failure) {
      app->registeredForRemoteNotifications_ = false;
      if (app->delegate_) app->delegate_->didFailToRegisterForRemoteNotificationsWithError(*app, *failure);
      return;
    }
    app->registeredForRemoteNotifications_ = true;
    if (app->delegate_) app->delegate_->didRegisterForRemoteNotificationsWithDeviceToken(*app, *token);
  });
}

void Application::simulateRemoteNotification(const boost::json::object& payload,
                                             std::function<void(BackgroundFetchResult)> completion) {
  if (!delegate_ || terminated_) {
    if (completion) completion(BackgroundFetchResult::NoData);
    return;
  }
  auto keepAlive = self<Application>();
  auto answered = std::make_shared<bool>(false);
  delegate_->didReceiveRemoteNotification(*this, payload,
                                          [completion = std::move(completion), answered](BackgroundFetchResult result) {
                                            if (*answered) return;
                                            *answered = true;
                                            if (completion) completion(result);
                                          });
}

// --- Windows -----------------------------------------------------------------------------------------------

Ref<Window> Application::keyWindow() const { return Window::keyWindow(); }

std::vector<Ref<Window>> Application::windows() const {
  std::vector<Ref<Window>> list;
  if (delegate_ && delegate_->window) list.push_back(delegate_->window);
  if (auto key = keyWindow(); key && std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
  return list;
}

Ref<ViewController> Application::topViewController() const {
  auto window = keyWindow();
  if (!window && delegate_) window = delegate_->window;
  return window ? window->topMostViewController() : nullptr;
}

VD_REGISTER_ABSTRACT_CLASS(ApplicationDelegate, Object);
VD_REGISTER_ABSTRACT_CLASS(Application, Object);

}  // namespace platform
