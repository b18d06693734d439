#pragma once
// Placeholder of the new-listing sell flow container, the root of tab 2 until its owning library lands (see
// VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDSellListFlowContainerViewController : public VDPlaceholderViewController,
                                              public VDTabBarDoubleTapProtocol,
                                              public VDTabBarRootViewControllerDelegate {
  VD_OBJECT(VDSellListFlowContainerViewController)

 public:
  VDSellListFlowContainerViewController();
  std::string screenName() override { return "/sell/list"; }
  void refreshRootViewController() override { countRefresh(); }
  // Whether the container loaded its flow when it started (a placeholder never does unless told).
  bool didLoadFlowOnStartup() const { return didLoadFlowOnStartup_; }
  void setDidLoadFlowOnStartup(bool loaded) { didLoadFlowOnStartup_ = loaded; }

 private:
  bool didLoadFlowOnStartup_ = false;
};
