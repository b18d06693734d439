#include "UI/Lists/RefreshControl.h"

namespace platform {

VD_REGISTER_CLASS(RefreshControl, Control);

bool RefreshControl::simulatePull() {
  if (refreshing_ || !isEnabled() || isHidden() || !isUserInteractionEnabled()) return false;
  auto keep = weak_from_this().lock();
  refreshing_ = true;
  sendActions(ControlEvent::ValueChanged);
  return true;
}

}  // namespace platform
