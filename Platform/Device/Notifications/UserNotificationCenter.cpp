#include "Device/Notifications/UserNotificationCenter.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"

namespace platform {
namespace {

bool allowsNotifications(NotificationAuthorizationStatus status) {
  return status == NotificationAuthorizationStatus::Authorized ||
         status == NotificationAuthorizationStatus::Provisional;
}

bool appIsInForeground() { return Application::shared()->applicationState() != ApplicationState::Background; }

}  // namespace

Ref<UserNotificationCenter> UserNotificationCenter::current() {
  static SharedInstance<UserNotificationCenter> instance("UserNotificationCenter");
  return instance.get();
}

UserNotificationCenter::~UserNotificationCenter() {
  for (auto& scheduled : pending_)
    if (scheduled.timer) MainLoop::main().cancelTimer(scheduled.timer);
}

// --- Permission ------------------------------------------------------------------------------------------------

NotificationAuthorizationStatus UserNotificationCenter::authorizationStatus() const {
  return DeviceSettings::shared()->notificationStatus;
}

void UserNotificationCenter::requestAuthorization(unsigned options,
                                                  std::function<void(bool, std::optional<Error>)> completion) {
  MainLoop::main().post([weak = weakSelf<UserNotificationCenter>(), options, completion = std::move(completion)] {
    auto center = weak.lock();
    if (!center) return;
    auto settings = DeviceSettings::shared();
    if (settings->notificationStatus == NotificationAuthorizationStatus::NotDetermined) {
      auto answer = settings->notificationAnswer;
      if (answer == NotificationAuthorizationStatus::Authorized &&
          options == NotificationAuthorizationOption::kProvisional)
        answer = NotificationAuthorizationStatus::Provisional;
      settings->notificationStatus = answer;
      if (allowsNotifications(answer)) center->grantedOptions_ = options;
    }
    if (completion) completion(allowsNotifications(settings->notificationStatus), std::nullopt);
  });
}

void UserNotificationCenter::getNotificationSettings(std::function<void(NotificationSettings)> completion) const {
  if (!completion) return;
  NotificationSettings settings{authorizationStatus(), grantedOptions_};
  MainLoop::main().post([completion = std::move(completion), settings] { completion(settings); });
}

// --- Scheduling ---------------------------------------------------------------------------------------------------

void UserNotificationCenter::addNotificationRequest(NotificationRequest request,
                                                    std::function<void(std::optional<Error>)> completion) {
  std::optional<Error> error;
  if (request.identifier.empty()) {
    error = Error(kNotificationErrorDomain, NotificationError::kInvalidRequest, "a notification needs an identifier");
  } else if (request.trigger &&
             (request.trigger->timeInterval <= 0 || (request.trigger->repeats && request.trigger->timeInterval < 60))) {
    error = Error(kNotificationErrorDomain, NotificationError::kInvalidRequest,
                  "the time interval must be above 0, and at least 60 seconds when repeating");
  }
  if (!error) {
    removePendingNotificationRequests({request.identifier});
    Scheduled scheduled{request, 0};
    auto weak = weakSelf<UserNotificationCenter>();
    std::string identifier = request.identifier;
    TimeInterval delay = request.trigger ? request.trigger->timeInterval : 0;
    scheduled.timer = MainLoop::main().postAfter(delay, [weak, identifier] {
      if (auto center = weak.lock()) center->fire(identifier);
    });
    pending_.push_back(std::move(scheduled));
  }
  if (completion) MainLoop::main().post([completion = std::move(completion), error] { completion(error); });
}

void UserNotificationCenter::fire(const std::string& identifier) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const Scheduled& s) { return s.request.identifier == identifier; });
  if (it == pending_.end()) return;
  NotificationRequest request = it->request;
  if (request.trigger && request.trigger->repeats) {
    it->timer = MainLoop::main().postAfter(request.trigger->timeInterval,
                                           [weak = weakSelf<UserNotificationCenter>(), identifier] {
                                             if (auto center = weak.lock()) center->fire(identifier);
                                           });
  } else {
    pending_.erase(it);
  }
  deliver(request);
}

void UserNotificationCenter::deliver(const NotificationRequest& request) {
  if (!allowsNotifications(authorizationStatus())) {
    log::debug("notifications", "not showing \"" + request.identifier + "\": notifications are not allowed");
    return;
  }
  UserNotification notification{Clock::now(), request};
  std::erase_if(delivered_, [&](const UserNotification& n) { return n.request.identifier == request.identifier; });
  delivered_.push_back(notification);
  if (!appIsInForeground()) return;
  auto d = delegate();
  if (!d) return;
  auto answered = std::make_shared<bool>(false);
  d->willPresentNotification(
      *this, notification,
      [weak = weakSelf<UserNotificationCenter>(), answered, id = request.identifier](unsigned options) {
        auto center = weak.lock();
        if (!center || *answered) return;
        *answered = true;
        center->lastPresentationOptions_ = options;
        // Not listed in the foreground: it never reaches the notification list.
        if (!(options & (NotificationPresentationOption::kList | NotificationPresentationOption::kBanner)))
          center->removeDeliveredNotifications({id});
      });
}

std::vector<NotificationRequest> UserNotificationCenter::pendingNotificationRequests() const {
  std::vector<NotificationRequest> requests;
  for (auto& scheduled : pending_) requests.push_back(scheduled.request);
  return requests;
}

std::vector<UserNotification> UserNotificationCenter::deliveredNotifications() const { return delivered_; }

void UserNotificationCenter::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
  std::erase_if(pending_, [&](const Scheduled& s) {
    bool remove = std::find(identifiers.begin(), identifiers.end(), s.request.identifier) != identifiers.end();
    if (remove && s.timer) MainLoop::main().cancelTimer(s.timer);
    return remove;
  });
}

void UserNotificationCenter::removeAllPendingNotificationRequests() {
  for (auto& scheduled : pending_)
    if (scheduled.timer) MainLoop::main().cancelTimer(scheduled.timer);
  pending_.clear();
}

void UserNotificationCenter::removeDeliveredNotifications(const std::vector<std::string>& identifiers) {
  std::erase_if(delivered_, [&](const UserNotification& n) {
    return std::find(identifiers.begin(), identifiers.end(), n.request.identifier) != identifiers.end();
  });
}

void UserNotificationCenter::removeAllDeliveredNotifications() { delivered_.clear(); }

// --- Simulation ----------------------------------------------------------------------------------------------------

NotificationContent UserNotificationCenter::contentFromPushPayload(const boost::json::object& payload) {
  NotificationContent content;
  const json::Object* aps = json::objectFor(payload, "aps");
  if (const json::Value* alert = json::valueFor(aps, "alert")) {
    if (auto text = json::asString(*alert)) {
      content.body = *text;
    } else {
      content.title = json::stringFor(*alert, "title").value_or("");
      content.subtitle = json::stringFor(*alert, "subtitle").value_or("");
      content.body = json::stringFor(*alert, "body").value_or("");
    }
  }
  content.badge = json::int64For(aps, "badge");
  content.sound = json::stringFor(aps, "sound");
  content.categoryIdentifier = json::stringFor(aps, "category").value_or("");
  content.threadIdentifier = json::stringFor(aps, "thread-id").value_or("");
  content.userInfo = payload;
  return content;
}

UserNotification UserNotificationCenter::simulatePush(const boost::json::object& payload) {
  NotificationRequest request;
  request.identifier = "push-" + std::to_string(++pushCounter_);
  request.content = contentFromPushPayload(payload);
  request.isPush = true;
  MainLoop::main().post([weak = weakSelf<UserNotificationCenter>(), request] {
    if (auto center = weak.lock()) center->deliver(request);
  });
  return UserNotification{Clock::now(), request};
}

void UserNotificationCenter::simulateResponse(const boost::json::object& payload, const std::string& actionIdentifier,
                                              std::function<void()> done) {
  NotificationRequest request;
  request.identifier = "push-" + std::to_string(++pushCounter_);
  request.content = contentFromPushPayload(payload);
  request.isPush = true;
  respond(NotificationResponse{UserNotification{Clock::now(), std::move(request)}, actionIdentifier, std::nullopt},
          std::move(done));
}

void UserNotificationCenter::simulateResponseToDelivered(const std::string& identifier,
                                                         const std::string& actionIdentifier,
                                                         std::optional<std::string> userText,
                                                         std::function<void()> done) {
  auto it = std::find_if(delivered_.begin(), delivered_.end(),
                         [&](const UserNotification& n) { return n.request.identifier == identifier; });
  if (it == delivered_.end()) {
    log::warning("notifications", "no delivered notification \"" + identifier + "\" to respond to");
    return;
  }
  NotificationResponse response{*it, actionIdentifier, std::move(userText)};
  delivered_.erase(it);  // the user took it from the list
  respond(std::move(response), std::move(done));
}

void UserNotificationCenter::respond(NotificationResponse response, std::function<void()> done) {
  MainLoop::main().post(
      [weak = weakSelf<UserNotificationCenter>(), response = std::move(response), done = std::move(done)] {
        auto center = weak.lock();
        if (!center) return;
        auto d = center->delegate();
        if (!d) {
          if (done) done();
          return;
        }
        auto answered = std::make_shared<bool>(false);
        d->didReceiveNotificationResponse(*center, response, [done, answered] {
          if (*answered) return;
          *answered = true;
          if (done) done();
        });
      });
}

VD_REGISTER_ABSTRACT_CLASS(UserNotificationCenter, Object);

}  // namespace platform
