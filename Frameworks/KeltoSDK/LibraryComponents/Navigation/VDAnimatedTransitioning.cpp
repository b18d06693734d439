#include "KeltoSDK/LibraryComponents/Navigation/VDAnimatedTransitioning.h"

VDViewControllerContextTransitioning::VDViewControllerContextTransitioning(
    platform::Ref<platform::View> containerView, platform::Ref<platform::ViewController> fromViewController,
    platform::Ref<platform::ViewController> toViewController, std::function<void(bool didComplete)> completion)
    : containerView_(std::move(containerView)),
      from_(fromViewController),
      to_(toViewController),
      completion_(std::move(completion)) {}

platform::Rect VDViewControllerContextTransitioning::finalFrameForViewController(
    const platform::ViewController&) const {
  return containerView_ ? containerView_->bounds() : platform::Rect();
}

void VDViewControllerContextTransitioning::completeTransition(bool didComplete) {
  if (completed_) return;
  completed_ = true;
  if (auto completion = std::move(completion_)) completion(didComplete);
}
