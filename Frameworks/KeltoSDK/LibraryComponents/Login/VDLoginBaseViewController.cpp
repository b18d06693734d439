#include "KeltoSDK/LibraryComponents/Login/VDLoginBaseViewController.h"

#include "VDUI/Extensions/VDColorExtensions.h"

VD_REGISTER_CLASS(VDLoginBaseViewController, VDViewController);

void VDLoginBaseViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  applyOpaqueNavigationBar();
}

void VDLoginBaseViewController::setUpNavigationBar() {
  VDViewController::setUpNavigationBar();
  applyOpaqueNavigationBar();
}

void VDLoginBaseViewController::applyOpaqueNavigationBar() {
  auto navigation = navigationController();
  if (!navigation) return;
  auto bar = navigation->navigationBar();
  bar->setTranslucent(false);
  bar->setBarTintColor(vd_navigationBarColor());
}
