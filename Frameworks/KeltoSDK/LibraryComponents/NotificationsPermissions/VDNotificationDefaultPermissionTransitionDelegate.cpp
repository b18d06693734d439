#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationDefaultPermissionTransitionDelegate.h"

using platform::Ref;

VD_REGISTER_CLASS(VDNotificationDefaultPermissionTransitionDelegate, Object);

platform::TimeInterval VDNotificationDefaultPermissionViewControllerAnimator::transitionDuration(
    const VDViewControllerContextTransitioning*) const {
  return kDuration;
}

void VDNotificationDefaultPermissionViewControllerAnimator::animateTransition(
    const Ref<VDViewControllerContextTransitioning>& context) {
  auto container = context->containerView();
  if (presenting_) {
    auto screen = context->toViewController();
    if (!screen || !container) {
      context->completeTransition(!context->transitionWasCancelled());
      return;
    }
    auto view = screen->view();
    if (view->superview() != container) container->addSubview(view);
    container->setBackgroundColor(platform::Color::clear());
    view->setAlpha(0);
    view->setFrame(container->bounds());
    view->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
    view->layoutIfNeeded();
    view->animate(
        kDuration, [&] { view->setAlpha(1); },
        [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
  } else {
    auto screen = context->fromViewController();
    auto view = screen ? screen->viewIfLoaded() : nullptr;
    if (!view) {
      context->completeTransition(!context->transitionWasCancelled());
      return;
    }
    view->animate(
        kDuration, [&] { view->setAlpha(0); },
        [context, view](bool) {
          view->removeFromSuperview();
          context->completeTransition(!context->transitionWasCancelled());
        });
  }
}

VDNotificationDefaultPermissionTransitionDelegate::VDNotificationDefaultPermissionTransitionDelegate()
    : animator_(std::make_shared<VDNotificationDefaultPermissionViewControllerAnimator>()) {}

std::shared_ptr<VDAnimatedTransitioning>
VDNotificationDefaultPermissionTransitionDelegate::animationControllerForPresentedController() {
  animator_->setPresenting(true);
  return animator_;
}

std::shared_ptr<VDAnimatedTransitioning>
VDNotificationDefaultPermissionTransitionDelegate::animationControllerForDismissedController() {
  animator_->setPresenting(false);
  return animator_;
}
