#pragma once
// Local and remote notifications as the user sees them: permission, scheduled (pending) and shown
// (delivered) notifications, and the delegate that decides how a notification shows while the app is in
// the foreground and hears the user's response.
//
// Permission comes from DeviceSettings (status, and the answer to the first prompt); answers and the
// delegate's calls arrive on the main loop. A scheduled notification with a time trigger fires on the
// platform clock: it is delivered when notifications are allowed, and the delegate's willPresent runs
// when the app is not in the background. Tests and the program play the user and the push service:
// simulatePush (a push arrives), simulateResponse (the user taps a notification or one of its actions).

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Time/Clock.h"
#include "UI/Application/DeviceSettings.h"

namespace platform {

class UserNotificationCenter;

// What the app asks permission for (combine with |).
namespace NotificationAuthorizationOption {
inline constexpr unsigned kBadge = 1 << 0;
inline constexpr unsigned kSound = 1 << 1;
inline constexpr unsigned kAlert = 1 << 2;
inline constexpr unsigned kProvisional = 1 << 6;
}  // namespace NotificationAuthorizationOption

// How a notification shows while the app is in the foreground (combine with |; 0 = not at all).
namespace NotificationPresentationOption {
inline constexpr unsigned kBadge = 1 << 0;
inline constexpr unsigned kSound = 1 << 1;
inline constexpr unsigned kList = 1 << 3;
inline constexpr unsigned kBanner = 1 << 4;
}  // namespace NotificationPresentationOption

// The action identifiers of a plain tap and of a dismissal.
inline const std::string kNotificationDefaultActionIdentifier = "NotificationDefaultActionIdentifier";
inline const std::string kNotificationDismissActionIdentifier = "NotificationDismissActionIdentifier";

inline const std::string kNotificationErrorDomain = "NotificationErrorDomain";
namespace NotificationError {
inline constexpr int64_t kNotificationsNotAllowed = 1;
inline constexpr int64_t kInvalidRequest = 2;
}  // namespace NotificationError

struct NotificationContent {
  std::string title;
  std::string subtitle;
  std::string body;
  std::optional<int64_t> badge;
  std::optional<std::string> sound;
  std::string categoryIdentifier;
  std::string threadIdentifier;
  // The payload the app reads back: a push's whole payload, or what a local notification carries.
  boost::json::object userInfo;
};

// Fires `timeInterval` seconds after it is added (and every interval after that when repeating).
struct NotificationTrigger {
  TimeInterval timeInterval = 0;
  bool repeats = false;
};

struct NotificationRequest {
  std::string identifier;
  NotificationContent content;
  // Nothing: delivered at once. A push's request has none either.
  std::optional<NotificationTrigger> trigger;
  bool isPush = false;
};

struct UserNotification {
  Date date;
  NotificationRequest request;
};

struct NotificationResponse {
  UserNotification notification;
  std::string actionIdentifier = kNotificationDefaultActionIdentifier;
  // What the user typed, for a text-input action.
  std::optional<std::string> userText;
};

struct NotificationAction {
  std::string identifier;
  std::string title;
  bool foreground = false;
  bool destructive = false;
  bool textInput = false;
};

struct NotificationCategory {
  std::string identifier;
  std::vector<NotificationAction> actions;
};

struct NotificationSettings {
  NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::NotDetermined;
  // The options granted by the last authorised request.
  unsigned grantedOptions = 0;
};

// Both calls have defaults: show nothing in the foreground, and complete at once.
class UserNotificationCenterDelegate {
 public:
  virtual ~UserNotificationCenterDelegate() = default;
  virtual void willPresentNotification(UserNotificationCenter& center, const UserNotification& notification,
                                       std::function<void(unsigned presentationOptions)> completion) {
    completion(0);
  }
  virtual void didReceiveNotificationResponse(UserNotificationCenter& center, const NotificationResponse& response,
                                              std::function<void()> completion) {
    completion();
  }
};

class UserNotificationCenter : public Object {
  VD_OBJECT(UserNotificationCenter)

 public:
  static Ref<UserNotificationCenter> current();
  ~UserNotificationCenter() override;

  void setDelegate(Weak<UserNotificationCenterDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<UserNotificationCenterDelegate> delegate() const { return delegate_.lock(); }

  // --- Permission ----------------------------------------------------------------------------------------
  NotificationAuthorizationStatus authorizationStatus() const;
  // On the main loop: while not determined, the status becomes the configured answer (provisional when
  // only kProvisional is asked and the answer would be authorized); then `completion(granted, error)` with
  // granted for authorized or provisional. The system asks only once.
  void requestAuthorization(unsigned options, std::function<void(bool granted, std::optional<Error>)> completion);
  // On the main loop.
  void getNotificationSettings(std::function<void(NotificationSettings)> completion) const;

  // --- Scheduling --------------------------------------------------------------------------------------------
  // Schedules (or replaces, by identifier) a request; `completion` on the main loop with nothing or an error
  // (empty identifier, or a trigger interval not above 0, or below 60 s when repeating).
  void addNotificationRequest(NotificationRequest request, std::function<void(std::optional<Error>)> completion = {});
  std::vector<NotificationRequest> pendingNotificationRequests() const;
  std::vector<UserNotification> deliveredNotifications() const;
  void removePendingNotificationRequests(const std::vector<std::string>& identifiers);
  void removeAllPendingNotificationRequests();
  void removeDeliveredNotifications(const std::vector<std::string>& identifiers);
  void removeAllDeliveredNotifications();

  void setNotificationCategories(std::vector<NotificationCategory> categories) { categories_ = std::move(categories); }
  const std::vector<NotificationCategory>& notificationCategories() const { return categories_; }

  // How the delegate asked the last notification shown in the foreground to be presented (0 when none).
  unsigned lastPresentationOptions() const { return lastPresentationOptions_; }

  // --- The user's and the push service's part ---------------------------------------------------------------
  // A push arrives with `payload` (its "aps" alert gives title/subtitle/body, "aps.badge" the badge,
  // "aps.category" the category; the whole payload is the userInfo; wrong shapes are ignored). Delivered
  // and, in the foreground, offered to willPresent, on the main loop. Answers the delivered notification.
  UserNotification simulatePush(const boost::json::object& payload);
  // The user responds to a notification: a delivered one by identifier, else a new push with `payload`.
  // The delegate's didReceiveNotificationResponse runs on the main loop; `done` when it completes.
  void simulateResponse(const boost::json::object& payload,
                        const std::string& actionIdentifier = kNotificationDefaultActionIdentifier,
                        std::function<void()> done = {});
  void simulateResponseToDelivered(const std::string& identifier,
                                   const std::string& actionIdentifier = kNotificationDefaultActionIdentifier,
                                   std::optional<std::string> userText = std::nullopt, std::function<void()> done = {});

  // The content of a push payload (see simulatePush).
  static NotificationContent contentFromPushPayload(const boost::json::object& payload);

 private:
  struct Scheduled {
    NotificationRequest request;
    TimerId timer = 0;
  };
  void deliver(const NotificationRequest& request);
  void fire(const std::string& identifier);
  void respond(NotificationResponse response, std::function<void()> done);

  Weak<UserNotificationCenterDelegate> delegate_;
  std::vector<Scheduled> pending_;
  std::vector<UserNotification> delivered_;
  std::vector<NotificationCategory> categories_;
  unsigned grantedOptions_ = 0;
  unsigned lastPresentationOptions_ = 0;
  uint64_t pushCounter_ = 0;
};

}  // namespace platform
