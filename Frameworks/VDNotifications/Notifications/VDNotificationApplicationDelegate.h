#pragma once
// The base of the app's application delegate: implements the push callbacks of the platform once and forwards
// each to the shared VDNotificationManager, so the app never wires them itself. A subclass that overrides one
// of them calls the base implementation.
//
// The platform calls the launch, token, registration-failure and remote-notification callbacks; the others
// (settings registered, local notifications, actions of older systems) are forwarded for whoever delivers
// them. The user-notification centre of newer systems calls the manager directly: the manager becomes its
// delegate while handling the launch.

#include <boost/json/object.hpp>
#include <functional>
#include <string>

#include "Device/Notifications/UserNotificationCenter.h"
#include "UI/Application/Application.h"

class VDNotificationApplicationDelegate : public platform::ApplicationDelegate {
  VD_OBJECT(VDNotificationApplicationDelegate)

 public:
  VDNotificationApplicationDelegate() = default;

  // Forwards the launch options (nothing when there are none); returns true.
  bool didFinishLaunchingWithOptions(platform::Application& app, const platform::LaunchOptions& options) override;
  void didRegisterForRemoteNotificationsWithDeviceToken(platform::Application& app,
                                                        const std::string& deviceToken) override;
  void didFailToRegisterForRemoteNotificationsWithError(platform::Application& app,
                                                        const platform::Error& error) override;
  // Forwards the payload, then completes the platform's fetch handler with "no data".
  void didReceiveRemoteNotification(platform::Application& app, const boost::json::object& payload,
                                    std::function<void(platform::BackgroundFetchResult)> completion) override;

  virtual void didRegisterUserNotificationSettings(platform::Application& app);
  virtual void didReceiveLocalNotification(platform::Application& app,
                                           const platform::NotificationRequest& notification);
  virtual void handleActionWithIdentifierForLocalNotification(platform::Application& app, const std::string& identifier,
                                                              const platform::NotificationRequest& notification,
                                                              std::function<void()> completionHandler);
  virtual void handleActionWithIdentifierForRemoteNotification(platform::Application& app,
                                                               const std::string& identifier,
                                                               const boost::json::object& userInfo,
                                                               std::function<void()> completionHandler);
  virtual void handleActionWithIdentifierForRemoteNotificationWithResponseInfo(platform::Application& app,
                                                                               const std::string& identifier,
                                                                               const boost::json::object& userInfo,
                                                                               const boost::json::object& responseInfo,
                                                                               std::function<void()> completionHandler);
  virtual void handleActionWithIdentifierForLocalNotificationWithResponseInfo(
      platform::Application& app, const std::string& identifier, const platform::NotificationRequest& notification,
      const boost::json::object& responseInfo, std::function<void()> completionHandler);
};
