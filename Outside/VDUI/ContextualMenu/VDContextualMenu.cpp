#include "VDUI/ContextualMenu/VDContextualMenu.h"

VD_REGISTER_CLASS(VDContextualMenuItem, Object);
VD_REGISTER_CLASS(VDContextualMenu, Object);

platform::Ref<platform::LongPressGestureRecognizer> VDContextualMenu::gestureRecognizerWithDelegate(
    platform::Weak<platform::GestureRecognizerDelegate> delegate) {
  auto weak = weakSelf<VDContextualMenu>();
  auto recognizer = std::make_shared<platform::LongPressGestureRecognizer>([weak](platform::GestureRecognizer& r) {
    auto menu = weak.lock();
    if (!menu) return;
    if (r.state() == platform::GestureRecognizerState::Began) menu->longPressBeganAtPoint(r.locationInView());
  });
  recognizer->setDelegate(std::move(delegate));
  return recognizer;
}

void VDContextualMenu::longPressBeganAtPoint(platform::Point point) {
  if (showing_) close();
  point_ = point;
  auto delegate = delegate_.lock();
  auto dataSource = dataSource_.lock();
  bool show = delegate ? delegate->contextualMenuShouldShowMenuAtPoint(*this, point) : true;
  if (show && dataSource) items_ = dataSource->contextualMenuItemsAtPoint(*this, point);
  if (!show || items_.empty()) {
    items_.clear();
    if (delegate) delegate->contextualMenuDidClose(*this);
    return;
  }
  showing_ = true;
}

bool VDContextualMenu::selectItemAtIndex(int index) {
  if (!showing_ || index < 0 || static_cast<size_t>(index) >= items_.size()) return false;
  auto point = point_;
  if (auto delegate = delegate_.lock()) delegate->contextualMenuDidSelectItemAtIndexAtPoint(*this, index, point);
  close();
  return true;
}

void VDContextualMenu::dismiss() {
  if (showing_) close();
}

void VDContextualMenu::close() {
  showing_ = false;
  items_.clear();
  if (auto delegate = delegate_.lock()) delegate->contextualMenuDidClose(*this);
}
