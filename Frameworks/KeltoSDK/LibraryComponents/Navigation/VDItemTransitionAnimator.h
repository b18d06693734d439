#pragma once
// The zoom between a list picture and the item page's gallery (0.3 s each way). Push: the page slides up
// from below while a copy of the list picture flies to the gallery; once the page calls the completion block
// the copy fades out and the list picture shows again. Pop: the list fades in, the tab bar slides back and
// the copy flies from the gallery back to the list picture.

#include "KeltoSDK/LibraryComponents/Navigation/VDAnimatedTransitioning.h"

class VDItemTransitionAnimator : public VDAnimatedTransitioning {
 public:
  static constexpr platform::TimeInterval kDuration = 0.3;

  // YES animates a push, NO a pop.
  bool presenting() const { return presenting_; }
  void setPresenting(bool presenting) { presenting_ = presenting; }

  platform::TimeInterval transitionDuration(const VDViewControllerContextTransitioning* context) const override;
  void animateTransition(const platform::Ref<VDViewControllerContextTransitioning>& context) override;

 private:
  void animatePush(const platform::Ref<VDViewControllerContextTransitioning>& context);
  void animatePop(const platform::Ref<VDViewControllerContextTransitioning>& context);

  bool presenting_ = true;
};
