#pragma once
// The window: the top of a view tree, with the root screen, the key-window flag and the first responder.
// Presented screens' views sit above the root screen's view in the window's subviews.

#include "UI/Views/View.h"

namespace platform {

class ViewController;

class Window : public View {
  VD_OBJECT(Window)

 public:
  Window();
  explicit Window(const Rect& frame);
  ~Window() override;

  Ref<ViewController> rootViewController() const { return root_; }
  // Shows `screen`'s view filling the window. When the window is visible, the old root disappears and the
  // new one appears (life-cycle calls as for any transition).
  void setRootViewController(const Ref<ViewController>& screen);
  // Becomes the key window and shows itself; the root screen appears.
  void makeKeyAndVisible();
  bool isKeyWindow() const;
  // The last window made key that is still alive (nothing after the test fixture's reset).
  static Ref<Window> keyWindow();

  // The screen the user sees on top: from the root, follows presented screens, the selected tab and the
  // top of navigation stacks until none applies.
  Ref<ViewController> topMostViewController() const;

  Ref<View> firstResponder() const { return firstResponder_.lock(); }
  // Asks the first responder to resign; false when it refused.
  bool endEditing();

 private:
  friend class View;
  friend class ViewController;
  Ref<Window> selfAsWindow() const override;

  Ref<ViewController> root_;
  Weak<View> firstResponder_;
};

}  // namespace platform
