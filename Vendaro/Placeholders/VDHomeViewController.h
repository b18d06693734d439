#pragma once
// Placeholder of the home screen, the root of tab 0 until its owning library lands (see VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"
#include "Vendaro/Shell/VDTabBarProtocols.h"

class VDHomeViewController : public VDPlaceholderViewController, public VDTabBarDoubleTapProtocol {
  VD_OBJECT(VDHomeViewController)

 public:
  VDHomeViewController();
  std::string screenName() override { return "/home"; }
};
