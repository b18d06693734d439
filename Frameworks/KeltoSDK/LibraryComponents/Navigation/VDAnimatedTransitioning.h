#pragma once
// Custom screen transitions: an animator animates the views of a transition inside its container and
// reports the end through the context. The platform's transitions finish at once; a custom animator runs its
// view animations on the platform clock over the views that the platform has already put in place.

#include <functional>

#include "Foundation/Time/Clock.h"
#include "UI/Screens/ViewController.h"

class VDViewControllerContextTransitioning : public platform::Object {
  VD_OBJECT(VDViewControllerContextTransitioning)

 public:
  VDViewControllerContextTransitioning(platform::Ref<platform::View> containerView,
                                       platform::Ref<platform::ViewController> fromViewController,
                                       platform::Ref<platform::ViewController> toViewController,
                                       std::function<void(bool didComplete)> completion = {});

  const platform::Ref<platform::View>& containerView() const { return containerView_; }
  platform::Ref<platform::ViewController> fromViewController() const { return from_.lock(); }
  platform::Ref<platform::ViewController> toViewController() const { return to_.lock(); }
  // Where a screen's view ends: the container's bounds.
  platform::Rect finalFrameForViewController(const platform::ViewController& screen) const;

  bool transitionWasCancelled() const { return cancelled_; }
  void cancelTransition() { cancelled_ = true; }
  // The animator's end; the completion runs once.
  void completeTransition(bool didComplete);
  bool isCompleted() const { return completed_; }

 private:
  platform::Ref<platform::View> containerView_;
  platform::Weak<platform::ViewController> from_;
  platform::Weak<platform::ViewController> to_;
  std::function<void(bool)> completion_;
  bool cancelled_ = false;
  bool completed_ = false;
};

class VDAnimatedTransitioning {
 public:
  virtual ~VDAnimatedTransitioning() = default;
  virtual platform::TimeInterval transitionDuration(const VDViewControllerContextTransitioning* context) const = 0;
  virtual void animateTransition(const platform::Ref<VDViewControllerContextTransitioning>& context) = 0;
};
