#include "UI/Views/Window.h"

#include "Foundation/Testing/Reset.h"
#include "UI/Animation/ScreenTransitions.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Screens/ViewController.h"

namespace platform {
namespace {

Weak<Window>& keyWindowSlot() {
  static Weak<Window> slot;
  return slot;
}

[[maybe_unused]] const bool kRegistered = [] {
  registerReset("Window.keyWindow", [] { keyWindowSlot().reset(); });
  return true;
}();

}  // namespace

VD_REGISTER_CLASS(Window, View);

Window::Window() : View(kDefaultScreenBounds) { setHidden(true); }

Window::Window(const Rect& frame) : View(frame) { setHidden(true); }

Window::~Window() = default;

Ref<Window> Window::selfAsWindow() const {
  return std::static_pointer_cast<Window>(std::const_pointer_cast<Object>(weak_from_this().lock()));
}

Ref<Window> Window::keyWindow() { return keyWindowSlot().lock(); }

bool Window::isKeyWindow() const { return keyWindowSlot().lock().get() == this; }

void Window::setRootViewController(const Ref<ViewController>& screen) {
  if (screen == root_) return;
  finishPendingTransitions();
  Ref<ViewController> old = root_;
  bool visible = !isHidden();
  if (screen) screen->loadViewIfNeeded();
  if (old) {
    if (visible) old->beginAppearanceTransition(false, false);
    // The old root's presented screens leave with it.
    for (auto p = old->presented_; p; p = p->presented_) {
      if (p->view_) p->view_->removeFromSuperview();
    }
    if (old->view_) old->view_->removeFromSuperview();
  }
  root_ = screen;
  if (screen) {
    auto v = screen->view();
    v->setFrame(bounds());
    v->setAutoresizingMask(Autoresizing::kFlexibleSize);
    insertSubview(v, 0);
    if (visible) screen->beginAppearanceTransition(true, false);
  }
  if (visible) {
    scheduleTransitionEnd([old, screen] {
      if (old) old->endAppearanceTransition();
      if (screen) screen->endAppearanceTransition();
    });
  }
}

void Window::makeKeyAndVisible() {
  keyWindowSlot() = std::static_pointer_cast<Window>(weak_from_this().lock());
  if (!isHidden()) return;
  finishPendingTransitions();
  setHidden(false);
  if (root_) {
    root_->beginAppearanceTransition(true, false);
    auto screen = root_;
    scheduleTransitionEnd([screen] { screen->endAppearanceTransition(); });
  }
}

Ref<ViewController> Window::topMostViewController() const {
  Ref<ViewController> current = root_;
  // Bounded: a screen graph never loops, but a bad one must not hang the caller.
  for (int steps = 0; current && steps < 1000; ++steps) {
    if (current->presented_) {
      current = current->presented_;
    } else if (auto tab = std::dynamic_pointer_cast<TabBarController>(current); tab && tab->selectedViewController()) {
      current = tab->selectedViewController();
    } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(current); nav && nav->topViewController()) {
      current = nav->topViewController();
    } else {
      break;
    }
  }
  return current;
}

bool Window::endEditing() {
  auto responder = firstResponder();
  return !responder || responder->resignFirstResponder();
}

}  // namespace platform
