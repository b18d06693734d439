#pragma once
// The base of the core SDK's login screens (the login form and the new-user screen): an opaque, non-translucent
// navigation bar in the kit's bar colour. The login dismissal recognises login screens by this class.

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDLoginBaseViewController : public VDViewController {
  VD_OBJECT(VDLoginBaseViewController)

 public:
  VDLoginBaseViewController() = default;

  // The base screen's bar look, then the login's opaque bar (the base screen sets its bar up again on every
  // appearance, so the login's look is applied there too).
  void setUpNavigationBar() override;

 protected:
  void viewDidLoad() override;

 private:
  void applyOpaqueNavigationBar();
};
