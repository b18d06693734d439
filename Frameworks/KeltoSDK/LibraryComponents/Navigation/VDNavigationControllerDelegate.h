#pragma once
// A navigation controller's delegate that lets a subclass animate pushes and pops with its own animator,
// and that adds a swipe from the left edge to go back.
//
// The delegate follows the stack it serves: when a change of the top screen is animated, it asks the
// subclass's shouldAnimatePush/PopOperation with the screens that leave and arrive; a yes runs the animator
// over the views that the navigation controller has just put in place. On every shown screen it attaches a
// left-edge pan that pops the top screen (animated) when the swipe begins, while the navigation controller's
// back swipe is enabled (vd_setInteractivePopGestureEnabled).
//
// The navigation controller holds its delegate weakly: the owner keeps it alive (the base screen keeps the
// list delegate as myNavigationControllerDelegate).

#include <memory>
#include <vector>

#include "KeltoSDK/LibraryComponents/Navigation/VDAnimatedTransitioning.h"
#include "KeltoSDK/LibraryComponents/Navigation/VDScreenEdgePanGestureRecognizer.h"
#include "UI/Gestures/GestureRecognizer.h"
#include "UI/Screens/NavigationController.h"

enum class VDNavigationControllerOperation { None, Push, Pop };

// Whether the navigation controller's own back swipe is on (default on). Screens that switch the system's back
// swipe off switch it off here, which also stops the delegate's left-edge swipe.
bool vd_isInteractivePopGestureEnabled(const platform::NavigationController& navigation);
void vd_setInteractivePopGestureEnabled(const platform::NavigationController& navigation, bool enabled);

class VDNavigationControllerDelegate : public platform::Object,
                                       public platform::NavigationControllerDelegate,
                                       public platform::GestureRecognizerDelegate {
  VD_OBJECT(VDNavigationControllerDelegate)

 public:
  // Makes itself the navigation controller's delegate; call through std::make_shared + attach(), or use create().
  VDNavigationControllerDelegate(const platform::Ref<platform::NavigationController>& navigationController,
                                 std::shared_ptr<VDAnimatedTransitioning> animator);
  ~VDNavigationControllerDelegate() override;

  template <class T, class... Args>
  static platform::Ref<T> create(Args&&... args) {
    auto delegate = std::make_shared<T>(std::forward<Args>(args)...);
    delegate->attach();
    return delegate;
  }
  // Becomes the navigation controller's delegate (create() calls it).
  void attach();

  platform::Ref<platform::NavigationController> navigationController() const { return navigationController_.lock(); }
  const std::shared_ptr<VDAnimatedTransitioning>& animator() const { return animator_; }
  platform::Ref<platform::ViewController> toViewController() const { return toViewController_.lock(); }

  // Subclasses answer; the base has no answer: it logs the failed check "CannotInstantiateException" and
  // answers false (standard transition).
  virtual bool shouldAnimatePushOperationFromViewControllerToViewController(platform::ViewController& from,
                                                                            platform::ViewController& to);
  virtual bool shouldAnimatePopOperationFromViewControllerToViewController(platform::ViewController& from,
                                                                           platform::ViewController& to);

  // The animator for this change, or nothing for the standard transition.
  std::shared_ptr<VDAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
      platform::NavigationController& navigation, VDNavigationControllerOperation operation,
      platform::ViewController& from, platform::ViewController& to);

  // The context of the custom transition that ran last (nothing when the last change was standard).
  const platform::Ref<VDViewControllerContextTransitioning>& lastTransitionContext() const { return lastContext_; }

  void handleSwipeFromLeftEdge(platform::GestureRecognizer& recognizer);

  // platform::NavigationControllerDelegate
  void willShowViewController(platform::NavigationController& navigation, platform::ViewController& screen,
                              bool animated) override;
  void didShowViewController(platform::NavigationController& navigation, platform::ViewController& screen,
                             bool animated) override;
  // platform::GestureRecognizerDelegate
  bool gestureRecognizerShouldBegin(platform::GestureRecognizer& recognizer) override;
  bool shouldRecognizeSimultaneously(platform::GestureRecognizer& recognizer,
                                     platform::GestureRecognizer& other) override;

 protected:
  void setToViewController(const platform::Ref<platform::ViewController>& screen) { toViewController_ = screen; }
  void rememberStack(const platform::NavigationController& navigation);

 private:
  platform::Weak<platform::NavigationController> navigationController_;
  std::shared_ptr<VDAnimatedTransitioning> animator_;
  platform::Weak<platform::ViewController> toViewController_;
  std::vector<platform::Weak<platform::ViewController>> lastStack_;
  platform::Ref<VDViewControllerContextTransitioning> lastContext_;
};
