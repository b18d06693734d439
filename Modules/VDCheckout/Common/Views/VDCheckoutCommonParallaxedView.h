#pragma once
// A clipping frame whose content moves at half the scroll speed. Built in code. Main loop only.

#include "UI/Views/View.h"

class VDCheckoutCommonParallaxedView : public platform::View {
  VD_OBJECT(VDCheckoutCommonParallaxedView)

 public:
  // Clips; its container fills it (height fixed to the frame's, sides pinned, vertical position free).
  static platform::Ref<VDCheckoutCommonParallaxedView> initWithFrame(const platform::Rect& frame);

  // Views go into the container, not into the frame itself.
  void addParallaxedSubview(const platform::Ref<platform::View>& view);
  void setStartPosition(double position) { startPosition_ = position; }
  double startPosition() const { return startPosition_; }
  // The container's y: (position − start) × 0.5, at least 0 and at most the container's height.
  void updateForPosition(double position);

  const platform::Ref<platform::View>& subviewsContainer() const { return subviewsContainer_; }

 private:
  platform::Ref<platform::View> subviewsContainer_;
  double startPosition_ = 0;
};
