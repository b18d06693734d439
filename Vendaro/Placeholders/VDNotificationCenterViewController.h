#pragma once
// Placeholder of the notifications inbox, the root of tab 3 until its owning library lands (see
// VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDNotificationCenterViewController : public VDPlaceholderViewController,
                                           public VDTabBarRootViewControllerDelegate {
  VD_OBJECT(VDNotificationCenterViewController)

 public:
  VDNotificationCenterViewController();
  std::string screenName() override { return "/notification_center"; }
  void refreshRootViewController() override { countRefresh(); }
};
