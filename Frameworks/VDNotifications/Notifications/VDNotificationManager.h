#pragma once
// The single front of the push framework. The app configures it once (configure), then the application
// delegate base (VDNotificationApplicationDelegate) forwards every push callback of the platform here. The
// manager hands device tokens to VDDeviceTokenManager, gives every incoming notification and user response to
// its processor, is the delegate of the platform's user-notification centre, re-checks permission and token
// whenever the app becomes active, and posts the token events.
//
// Callbacks run on the thread that delivers them (the main loop); events are posted there.

#include <boost/json/object.hpp>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Errors/Error.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Objects/Object.h"
#include "UI/Application/Application.h"
#include "VDNotifications/Notifications/VDNotificationManagerConfiguration.h"
#include "VDNotifications/Notifications/VDNotificationProcessor.h"

// The launch-options key of a local notification's user info (the remote one is
// platform::kApplicationLaunchOptionsRemoteNotificationKey).
inline const std::string VDApplicationLaunchOptionsLocalNotificationKey =
    "UIApplicationLaunchOptionsLocalNotificationKey";

class VDNotificationManager : public platform::Object, public platform::UserNotificationCenterDelegate {
  VD_OBJECT(VDNotificationManager)

 public:
  static platform::Ref<VDNotificationManager> sharedInstance();
  VDNotificationManager();
  ~VDNotificationManager() override;

  void configure(const platform::Ref<VDNotificationManagerConfiguration>& configuration);
  bool isConfigured() const { return configured_; }
  std::shared_ptr<VDNotificationManagerDelegate> delegate() const;
  // Read by the registration requests on the token manager's queue.
  std::shared_ptr<VDNotificationManagerDatasource> datasource() const;
  const platform::Ref<VDNotificationProcessor>& notificationProcessor() const { return notificationProcessor_; }

  // Has the delegate ask the system for permission.
  void requestPermissions();
  // True when the user allowed notifications (authorised or provisional).
  static bool hasPermissionForNotifications();
  static platform::Ref<platform::NotificationCenter> notificationCenter();
  // Marks the news item read and watched on the server; nothing is sent without an id. Not awaited.
  void markNewAsReadWithNewId(const std::optional<std::string>& newsId);

  void tokenRetrieved(const std::optional<std::string>& token);
  void tokenRetrievedWithError(const std::optional<platform::Error>& error);
  void postTokenOrRetrieveCurrentFromApple();
  void applicationDidBecomeActive();

  // ---- The platform's callbacks ----
  // `launchOptions` is the did-finish-launching dictionary (LaunchOptions::toUserInfo), nothing without options.
  void applicationDidFinishLaunchingWithOptions(const std::optional<boost::json::object>& launchOptions);
  void applicationDidRegisterForRemoteNotificationsWithDeviceToken(const std::string& deviceToken);
  void applicationDidFailToRegisterForRemoteNotificationsWithError(const platform::Error& error);
  void applicationDidRegisterUserNotificationSettings();
  void applicationDidReceiveRemoteNotification(const boost::json::object& userInfo);
  void applicationDidReceiveLocalNotification(const platform::NotificationRequest& notification);
  void applicationHandleActionWithIdentifierForRemoteNotification(const std::string& identifier,
                                                                  const boost::json::object& userInfo,
                                                                  std::function<void()> completionHandler);
  void applicationHandleActionWithIdentifierForLocalNotification(const std::string& identifier,
                                                                 const platform::NotificationRequest& notification,
                                                                 std::function<void()> completionHandler);
  void applicationHandleActionWithIdentifierForRemoteNotificationWithResponseInfo(
      const std::string& identifier, const boost::json::object& userInfo, const boost::json::object& responseInfo,
      std::function<void()> completionHandler);
  void applicationHandleActionWithIdentifierForLocalNotificationWithResponseInfo(
      const std::string& identifier, const platform::NotificationRequest& notification,
      const boost::json::object& responseInfo, std::function<void()> completionHandler);

  // ---- platform::UserNotificationCenterDelegate ----
  void willPresentNotification(platform::UserNotificationCenter& center, const platform::UserNotification& notification,
                               std::function<void(unsigned presentationOptions)> completion) override;
  void didReceiveNotificationResponse(platform::UserNotificationCenter& center,
                                      const platform::NotificationResponse& response,
                                      std::function<void()> completion) override;

  // The token text of device-token bytes: lowercase hexadecimal, two digits a byte.
  static std::string tokenString(const std::string& deviceToken);
  // What a will-present call answers when the processor reports false: alert (banner and list), sound, badge.
  static unsigned presentAllOptions();

 private:
  static VDNotificationCompletionHandler plainWrapper(std::function<void()> handler);

  bool configured_ = false;
  mutable std::mutex mutex_;  // delegate_ and datasource_: the token manager's queue reads the datasource
  std::weak_ptr<VDNotificationManagerDelegate> delegate_;
  std::weak_ptr<VDNotificationManagerDatasource> datasource_;
  platform::Ref<VDNotificationProcessor> notificationProcessor_;
};
