#pragma once
// Placeholder of the favourites screen, the root of tab 1 until its owning library lands (see
// VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDMyBookmarksViewController : public VDPlaceholderViewController, public VDTabBarRootViewControllerDelegate {
  VD_OBJECT(VDMyBookmarksViewController)

 public:
  VDMyBookmarksViewController();
  std::string screenName() override { return "/bookmarks"; }
  void refreshRootViewController() override { countRefresh(); }
};
