#include "VDCheckout/Common/Views/VDCheckoutCommonTextField.h"

#include "UI/Text/Utf8.h"

VD_REGISTER_CLASS(VDCheckoutCommonTextField, TextField);

bool VDCheckoutCommonTextField::canPerformAction(platform::EditAction action) const {
  return canPerformActions_ && TextField::canPerformAction(action);
}

size_t VDCheckoutCommonTextField::closestPositionToPoint(platform::Point point) const {
  if (canChangeCursorPosition_) return TextField::closestPositionToPoint(point);
  return platform::utf16Length(text());
}

platform::Rect VDCheckoutCommonTextField::caretRectForPosition(size_t position) const {
  if (hideCaret_) return platform::Rect{};
  return TextField::caretRectForPosition(position);
}
