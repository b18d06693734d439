#pragma once
// A stack of screens with a navigation bar. The top screen's view fills the controller's view (the bar
// lies over it). Transitions follow ViewController.h: state at once, did-calls on the main loop.
//
// Mistakes the platform rejects with an exception (pushing a screen already in the stack, pushing a
// navigation controller, popping to a screen not in the stack) are failed assertions here: logged via
// assertionFailure and ignored.

#include <optional>
#include <string>
#include <vector>

#include "UI/Screens/NavigationBar.h"
#include "UI/Screens/ViewController.h"

namespace platform {

class NavigationController;

// Told around each change of the top screen (held weakly). All calls have defaults.
class NavigationControllerDelegate {
 public:
  virtual ~NavigationControllerDelegate() = default;
  // Right after the will-appear calls of the screen that becomes the top.
  virtual void willShowViewController(NavigationController& navigation, ViewController& screen, bool animated) {}
  // After its did-appear call, on the main loop.
  virtual void didShowViewController(NavigationController& navigation, ViewController& screen, bool animated) {}
};

class NavigationController : public ViewController {
  VD_OBJECT(NavigationController)

 public:
  NavigationController();
  ~NavigationController() override;
  static Ref<NavigationController> withRoot(const Ref<ViewController>& root);

  const std::vector<Ref<ViewController>>& viewControllers() const { return stack_; }
  // Replaces the stack; when the top changes, the old top disappears and the new one appears.
  void setViewControllers(std::vector<Ref<ViewController>> screens, bool animated = false);
  void pushViewController(const Ref<ViewController>& screen, bool animated);
  // Pops the top screen and answers it; nothing when only the root is left.
  Ref<ViewController> popViewController(bool animated);
  // Pops the screens above `screen` and answers them (bottom first).
  std::vector<Ref<ViewController>> popToViewController(const Ref<ViewController>& screen, bool animated);
  std::vector<Ref<ViewController>> popToRootViewController(bool animated);

  Ref<ViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  // The top-most screen presented over this stack, else the top screen.
  Ref<ViewController> visibleViewController() const;

  void setDelegate(Weak<NavigationControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  Ref<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }

  Ref<NavigationBar> navigationBar();
  bool isNavigationBarHidden() const { return navigationBarHidden_; }
  void setNavigationBarHidden(bool hidden, bool animated = false);

  // The title of the top screen's back button: the screen below's back item title, else its navigation
  // item title, else its title, else "Back". Nothing when the bar shows no back button (root screen, bar
  // hidden, hidesBackButton, or left items that replace it).
  std::optional<std::string> backButtonTitle() const;
  // A user's tap on the back button: pops (animated) when the bar shows one. False otherwise.
  bool simulateBackTap();

  std::vector<Ref<ViewController>> childrenForAppearance() const override;

 protected:
  void loadView() override;

 private:
  void changeStack(std::vector<Ref<ViewController>> stack, bool animated);
  void showTopView();

  std::vector<Ref<ViewController>> stack_;
  Weak<NavigationControllerDelegate> delegate_;
  Ref<NavigationBar> navigationBar_;
  bool navigationBarHidden_ = false;
};

}  // namespace platform
