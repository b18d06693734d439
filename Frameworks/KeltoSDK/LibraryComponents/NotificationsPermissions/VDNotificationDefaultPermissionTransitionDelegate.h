#pragma once
// The 0.25-second fade of the push-permission modal. The modal asks its transition delegate for the animator
// when it is presented (presenting) and when it closes (dismissing); the same animator serves both.
//
// Presenting: the presented view goes into the container (the window or presenter's view that shows it) over a
// clear background, pinned to its edges, and fades in from 0 to 1. Dismissing: the view fades to 0 and is then
// taken out of its superview. The animator adds no dimming of its own.

#include "KeltoSDK/LibraryComponents/Navigation/VDAnimatedTransitioning.h"

class VDNotificationDefaultPermissionViewControllerAnimator : public VDAnimatedTransitioning {
 public:
  static constexpr platform::TimeInterval kDuration = 0.25;

  bool presenting() const { return presenting_; }
  void setPresenting(bool presenting) { presenting_ = presenting; }

  platform::TimeInterval transitionDuration(const VDViewControllerContextTransitioning* context) const override;
  void animateTransition(const platform::Ref<VDViewControllerContextTransitioning>& context) override;

 private:
  bool presenting_ = true;
};

class VDNotificationDefaultPermissionTransitionDelegate : public platform::Object {
  VD_OBJECT(VDNotificationDefaultPermissionTransitionDelegate)

 public:
  VDNotificationDefaultPermissionTransitionDelegate();

  const std::shared_ptr<VDNotificationDefaultPermissionViewControllerAnimator>& animator() const { return animator_; }
  std::shared_ptr<VDAnimatedTransitioning> animationControllerForPresentedController();
  std::shared_ptr<VDAnimatedTransitioning> animationControllerForDismissedController();

 private:
  std::shared_ptr<VDNotificationDefaultPermissionViewControllerAnimator> animator_;
};
