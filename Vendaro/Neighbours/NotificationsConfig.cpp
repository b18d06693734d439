#include "Vendaro/Neighbours/NotificationsConfig.h"

#include <optional>
#include <string>

#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"
#include "Vendaro/Shell/VDTabBarController.h"
#include "Vendaro/Shell/VDTabBarItemBadge.h"

VD_REGISTER_CLASS(NotificationsConfig, Object);

platform::Ref<NotificationsConfig> NotificationsConfig::instance() {
  static platform::SharedInstance<NotificationsConfig> shared("NotificationsConfig");
  return shared.get();
}

void NotificationsConfig::updateBadge() {
  std::optional<std::string> text;
  if (unreadNewsCount_ > 0) text = std::to_string(unreadNewsCount_);
  if (auto tabBar = VDTabBarController::currentTabBar()) {
    const auto& tabs = tabBar->viewControllers();
    if (tabs.size() > kVDNotificationsTabIndex && tabs[kVDNotificationsTabIndex])
      setVDCustomBadgeValue(tabs[kVDNotificationsTabIndex]->tabBarItem(), text);
  }
  auto weak = weakSelf<NotificationsConfig>();
  platform::UserNotificationCenter::current()->getNotificationSettings([weak](platform::NotificationSettings settings) {
    auto self = weak.lock();
    using Status = platform::NotificationAuthorizationStatus;
    if (!self ||
        (settings.authorizationStatus != Status::Authorized && settings.authorizationStatus != Status::Provisional))
      return;
    if (!(settings.grantedOptions & platform::NotificationAuthorizationOption::kBadge)) return;
    // The count of the latest update: an older answer never shows a stale number.
    platform::Application::shared()->setApplicationIconBadgeNumber(static_cast<int64_t>(self->unreadNewsCount_));
  });
}
