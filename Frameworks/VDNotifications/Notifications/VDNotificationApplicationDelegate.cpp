#include "VDNotifications/Notifications/VDNotificationApplicationDelegate.h"

#include "VDNotifications/Notifications/VDNotificationManager.h"

namespace {
auto manager() { return VDNotificationManager::sharedInstance(); }

bool hasOptions(const platform::LaunchOptions& options) {
  return options.url || options.sourceApplication || options.shortcutItem || options.userActivity ||
         options.remoteNotification;
}
}  // namespace

bool VDNotificationApplicationDelegate::didFinishLaunchingWithOptions(platform::Application&,
                                                                      const platform::LaunchOptions& options) {
  manager()->applicationDidFinishLaunchingWithOptions(hasOptions(options) ? std::optional(options.toUserInfo())
                                                                          : std::nullopt);
  return true;
}

void VDNotificationApplicationDelegate::didRegisterForRemoteNotificationsWithDeviceToken(
    platform::Application&, const std::string& deviceToken) {
  manager()->applicationDidRegisterForRemoteNotificationsWithDeviceToken(deviceToken);
}

void VDNotificationApplicationDelegate::didFailToRegisterForRemoteNotificationsWithError(platform::Application&,
                                                                                         const platform::Error& error) {
  manager()->applicationDidFailToRegisterForRemoteNotificationsWithError(error);
}

void VDNotificationApplicationDelegate::didReceiveRemoteNotification(
    platform::Application&, const boost::json::object& payload,
    std::function<void(platform::BackgroundFetchResult)> completion) {
  manager()->applicationDidReceiveRemoteNotification(payload);
  if (completion) completion(platform::BackgroundFetchResult::NoData);
}

void VDNotificationApplicationDelegate::didRegisterUserNotificationSettings(platform::Application&) {
  manager()->applicationDidRegisterUserNotificationSettings();
}

void VDNotificationApplicationDelegate::didReceiveLocalNotification(platform::Application&,
                                                                    const platform::NotificationRequest& notification) {
  manager()->applicationDidReceiveLocalNotification(notification);
}

void VDNotificationApplicationDelegate::handleActionWithIdentifierForLocalNotification(
    platform::Application&, const std::string& identifier, const platform::NotificationRequest& notification,
    std::function<void()> completionHandler) {
  manager()->applicationHandleActionWithIdentifierForLocalNotification(identifier, notification,
                                                                       std::move(completionHandler));
}

void VDNotificationApplicationDelegate::handleActionWithIdentifierForRemoteNotification(
    platform::Application&, const std::string& identifier, const boost::json::object& userInfo,
    std::function<void()> completionHandler) {
  manager()->applicationHandleActionWithIdentifierForRemoteNotification(identifier, userInfo,
                                                                        std::move(completionHandler));
}

void VDNotificationApplicationDelegate::handleActionWithIdentifierForRemoteNotificationWithResponseInfo(
    platform::Application&, const std::string& identifier, const boost::json::object& userInfo,
    const boost::json::object& responseInfo, std::function<void()> completionHandler) {
  manager()->applicationHandleActionWithIdentifierForRemoteNotificationWithResponseInfo(
      identifier, userInfo, responseInfo, std::move(completionHandler));
}

void VDNotificationApplicationDelegate::handleActionWithIdentifierForLocalNotificationWithResponseInfo(
    platform::Application&, const std::string& identifier, const platform::NotificationRequest& notification,
    const boost::json::object& responseInfo, std::function<void()> completionHandler) {
  manager()->applicationHandleActionWithIdentifierForLocalNotificationWithResponseInfo(
      identifier, notification, responseInfo, std::move(completionHandler));
}

VD_REGISTER_CLASS(VDNotificationApplicationDelegate, ApplicationDelegate);
