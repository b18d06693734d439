#pragma once
// A translucent overlay with a turning ring, shown over a card while it waits for a check. The ring is a
// shape layer animated under the keys "animateStroke", "animateColor" and "animateRotation" until stop(),
// which also takes the overlay off screen. Main loop.

#include "UI/Layers/Layer.h"
#include "UI/Views/View.h"

class VDVIPLoadingView : public platform::View {
  VD_OBJECT(VDVIPLoadingView)
 public:
  VDVIPLoadingView() = default;
  // initWithFrame: then loadView.
  static platform::Ref<VDVIPLoadingView> withFrame(const platform::Rect& frame);
  void loadView();
  void stop();
  const platform::Ref<platform::ShapeLayer>& ring() const { return ring_; }

 private:
  platform::Ref<platform::ShapeLayer> ring_;
};
