#include "UI/Controls/TextField.h"

#include <algorithm>

#include "UI/Text/TextMeasurement.h"

namespace platform {

VD_REGISTER_CLASS(TextField, TextInputView);

void TextField::setLeftView(Ref<View> view) {
  if (leftView_) leftView_->removeFromSuperview();
  leftView_ = std::move(view);
  if (leftView_) addSubview(leftView_);
}

void TextField::setRightView(Ref<View> view) {
  if (rightView_) rightView_->removeFromSuperview();
  rightView_ = std::move(view);
  if (rightView_) addSubview(rightView_);
}

bool TextField::simulateReturn() {
  if (!TextInputView::simulateReturn()) return false;
  auto keep = weak_from_this().lock();
  sendActions(ControlEvent::EditingDidEndOnExit);
  sendActions(ControlEvent::PrimaryActionTriggered);
  return true;
}

bool TextField::simulateClear() {
  if (!isEditing()) return false;
  auto keep = weak_from_this().lock();
  if (auto d = delegate(); d && !d->shouldClear(*this)) return false;
  setText("");
  if (auto d = delegate()) d->didChange(*this);
  sendActions(ControlEvent::EditingChanged);
  postNotification(didChangeNotificationName());
  return true;
}

Size TextField::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  Size measured = measureText(text().empty() ? placeholder() : text(), font(), kUnlimited, 1);
  return Size{measured.width + 14, lineHeight(font()) + 14};
}

}  // namespace platform
