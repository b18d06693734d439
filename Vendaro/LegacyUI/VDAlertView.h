#pragma once
// An alert that closes only through its cancel button: a tap on any other button tells the delegate and
// leaves the alert on screen.

#include "UI/Alerts/AlertView.h"

class VDAlertView : public platform::AlertView {
  VD_OBJECT(VDAlertView)

 public:
  VDAlertView() = default;

  // Dismisses as the platform does when `index` is the cancel button index; any other index does nothing.
  void dismissWithClickedButtonIndexAnimated(long index, bool animated) override;
};
