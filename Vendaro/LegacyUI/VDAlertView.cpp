#include "Vendaro/LegacyUI/VDAlertView.h"

VD_REGISTER_CLASS(VDAlertView, AlertView);

void VDAlertView::dismissWithClickedButtonIndexAnimated(long index, bool animated) {
  if (index != cancelButtonIndex()) return;
  platform::AlertView::dismissWithClickedButtonIndexAnimated(index, animated);
}
