#pragma once
// Every push, local notification and user response goes through one processor, owned by the notification
// manager: it makes the registered payload class, checks the push against the signed-in user, posts the
// events of VDNotificationEvents.h, keeps the icon badge in step, decides whether a push that arrives in the
// foreground is shown, and opens the push or the action the user picked.
//
// Two variants differ in the last step: VDNotificationProcessorForNotification (system version 10 and later:
// the user-notification centre presents pushes) and VDNotificationProcessorForLegacyNotification (earlier
// systems: the app shows its own in-app alert, VDNotificationPresenter). Runs on the thread that delivers the
// platform's callback (the main loop); events are posted synchronously there.

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Objects/Object.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"

class VDNotificationManagerConfiguration;
class VDNotificationManagerDelegate;

// true: the system must not present the notification (handled or discarded); false: it may present it.
using VDNotificationCompletionHandler = std::function<void(bool)>;
using VDNotificationResponseInfo = std::optional<boost::json::object>;

class VDNotificationProcessor : public platform::Object {
  VD_OBJECT(VDNotificationProcessor)

 public:
  VDNotificationProcessor() = default;

  // Takes the default payload class, the two registries and the delegate of the configuration.
  void configure(const platform::Ref<VDNotificationManagerConfiguration>& configuration);

  // The registered payload for the dictionary's "notification_type" (or the default class), or nothing.
  platform::Ref<VDNotificationPayload> createNotification(const std::optional<boost::json::object>& dictionary) const;
  // The registered action for the dictionary's "type", or nothing (there is no default action class).
  platform::Ref<VDNotificationPayloadAction> createNotificationAction(
      const std::optional<boost::json::object>& dictionary) const;

  // The entry point for everything the manager receives.
  void processNotification(const std::optional<boost::json::object>& dictionary,
                           const std::optional<std::string>& actionId, const VDNotificationResponseInfo& responseInfo,
                           VDNotificationCompletionHandler completion);

  // The variant's last step.
  virtual void finishProcessing(const platform::Ref<VDNotificationPayload>& payload,
                                const platform::Ref<VDNotificationPayloadAction>& action,
                                const std::optional<std::string>& actionId,
                                const VDNotificationResponseInfo& responseInfo,
                                VDNotificationCompletionHandler completion);

  // Posts the will-show event, then asks the observers' veto, then the delegate (true without one).
  bool shouldShowAlert(const platform::Ref<VDNotificationPayload>& payload);
  platform::Notification buildUserInfoForEvent(const std::string& name,
                                               const platform::Ref<VDNotificationPayload>& payload,
                                               const platform::Ref<VDNotificationPayloadAction>& action,
                                               const VDNotificationResponseInfo& responseInfo);
  static bool isNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
  static bool hasPermissionToBadgeApp();

  void updateBadgeWithNotification(const platform::Ref<VDNotificationPayload>& payload,
                                   const platform::Ref<VDNotificationPayloadAction>& action,
                                   const VDNotificationResponseInfo& responseInfo, int64_t badge);
  void decrementBadgeWithPayload(const platform::Ref<VDNotificationPayload>& payload,
                                 const platform::Ref<VDNotificationPayloadAction>& action,
                                 const VDNotificationResponseInfo& responseInfo);
  void notifyCounterTypeUpdate(const platform::Ref<VDNotificationPayload>& payload,
                               const platform::Ref<VDNotificationPayloadAction>& action,
                               const VDNotificationResponseInfo& responseInfo);
  void openNotification(const platform::Ref<VDNotificationPayload>& payload);
  void openNotificationAction(const platform::Ref<VDNotificationPayload>& payload,
                              const platform::Ref<VDNotificationPayloadAction>& action,
                              const VDNotificationResponseInfo& responseInfo);

  // The event family: each posts one event with the processor as the object.
  void arriveNotification(const platform::Ref<VDNotificationPayload>& payload,
                          const platform::Ref<VDNotificationPayloadAction>& action,
                          const VDNotificationResponseInfo& responseInfo);
  void receiveNotification(const platform::Ref<VDNotificationPayload>& payload,
                           const platform::Ref<VDNotificationPayloadAction>& action,
                           const VDNotificationResponseInfo& responseInfo);
  void discardNotification(const platform::Ref<VDNotificationPayload>& payload,
                           const platform::Ref<VDNotificationPayloadAction>& action,
                           const VDNotificationResponseInfo& responseInfo);
  void discardNotificationPayload(const std::optional<boost::json::object>& dictionary,
                                  const std::optional<std::string>& actionId,
                                  const VDNotificationResponseInfo& responseInfo);
  void shownNotification(const platform::Ref<VDNotificationPayload>& payload);
  void suggestShowNotification(const platform::Ref<VDNotificationPayload>& payload);
  void dismissNotification(const platform::Ref<VDNotificationPayload>& payload);

  const std::map<std::string, std::string>& notificationByType() const { return notificationByType_; }
  const std::map<std::string, std::string>& notificationActionByType() const { return notificationActionByType_; }
  const std::optional<std::string>& defaultNotification() const { return defaultNotification_; }

 protected:
  void post(platform::Notification notification);

 private:
  std::optional<std::string> defaultNotification_;
  std::map<std::string, std::string> notificationByType_;
  std::map<std::string, std::string> notificationActionByType_;
  std::weak_ptr<VDNotificationManagerDelegate> delegate_;
};

// Systems before version 10: decides by the application state and shows the in-app alert.
class VDNotificationProcessorForLegacyNotification : public VDNotificationProcessor {
  VD_OBJECT(VDNotificationProcessorForLegacyNotification)

 public:
  void finishProcessing(const platform::Ref<VDNotificationPayload>& payload,
                        const platform::Ref<VDNotificationPayloadAction>& action,
                        const std::optional<std::string>& actionId, const VDNotificationResponseInfo& responseInfo,
                        VDNotificationCompletionHandler completion) override;
};

// Version 10 and later: the platform's user-notification centre presents pushes.
class VDNotificationProcessorForNotification : public VDNotificationProcessor {
  VD_OBJECT(VDNotificationProcessorForNotification)

 public:
  void finishProcessing(const platform::Ref<VDNotificationPayload>& payload,
                        const platform::Ref<VDNotificationPayloadAction>& action,
                        const std::optional<std::string>& actionId, const VDNotificationResponseInfo& responseInfo,
                        VDNotificationCompletionHandler completion) override;
};

class VDNotificationProcessorFactory {
 public:
  // The variant for the running system version (platform::Device).
  static platform::Ref<VDNotificationProcessor> processorForCurrentiOS();
  // True when `systemVersion` is numerically "10" or later ("10.0", "11.3"); false for "9.3.5".
  static bool isVersion10OrLater(const std::string& systemVersion);
};
