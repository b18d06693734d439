#pragma once
// Placeholder of the my-account screen, the root of tab 4 until its owning library lands (see
// VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDMyAccountViewController : public VDPlaceholderViewController, public VDTabBarRootViewControllerDelegate {
  VD_OBJECT(VDMyAccountViewController)

 public:
  VDMyAccountViewController();
  std::string screenName() override { return "/my_account"; }
  void refreshRootViewController() override { countRefresh(); }
};
