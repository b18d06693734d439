#pragma once
// The checkout's small inline ring spinner: an arc that grows, chases its own tail, rotates and optionally
// changes colour each cycle, drawn by a shape layer with keyed animations on the virtual clock.
//
//   auto ring = VDCheckoutLoadingView::loadingViewWithType(0, {40, 40}, blue, true, 0);
//   ring->startAnimating();
//
// Type 0 is the default ring animation; any other type has none (start and stop only flip `animating`).
// The ring lives in a shape layer inside the view's layer; stopping removes the animations from that ring,
// and a later start without a new set-up adds them again (the ring layer is kept). Main loop only.

#include <optional>
#include <vector>

#include "UI/Layers/Layer.h"
#include "UI/Views/View.h"

// What a ring animation does with a layer.
class VDCheckoutLoadingViewAnimationProtocol : public platform::Object {
  VD_OBJECT(VDCheckoutLoadingViewAnimationProtocol)

 public:
  virtual void configureAnimationInLayerWithSizeColors(platform::Layer& layer, const platform::Size& size,
                                                       const std::vector<platform::Color>& colors) = 0;
  virtual void removeAnimationForLayer(platform::Layer& layer) = 0;
  // The optional line width.
  virtual bool respondsToSetLineWidth() const { return false; }
  virtual void setLineWidth(int64_t width) {}
};

class VDCheckoutLoadingDefaultAnimation : public VDCheckoutLoadingViewAnimationProtocol {
  VD_OBJECT(VDCheckoutLoadingDefaultAnimation)

 public:
  static constexpr double kDefaultLineWidth = 3;
  static constexpr double kCycle = 1.5;
  static constexpr double kStrokeDuration = 1;
  static constexpr double kTailDelay = 0.5;

  // Adds the ring to `layer` with its three animations: "strokeLineAnimation" (a 1.5 s group repeating
  // forever: strokeEnd 0→1 over 1 s, strokeStart 0→1 over 1 s from 0.5 s), "rotationAnimation" (a full turn in
  // 1.5 s, linear, forever) and "strokeColorAnimation" (the colours in order, discrete, 1.5 s each, forever).
  void configureAnimationInLayerWithSizeColors(platform::Layer& layer, const platform::Size& size,
                                               const std::vector<platform::Color>& colors) override;
  // Removes the three animations from the ring inside `layer` (and from `layer` itself).
  void removeAnimationForLayer(platform::Layer& layer) override;
  bool respondsToSetLineWidth() const override { return true; }
  void setLineWidth(int64_t width) override { lineWidth_ = width; }
  int64_t lineWidth() const { return lineWidth_; }
  const std::vector<platform::Color>& colorsArray() const { return colorsArray_; }

  // Adds the three animations to an existing ring.
  void addAnimations(platform::Layer& ring) const;

 private:
  int64_t lineWidth_ = 0;
  platform::Size size_;
  std::vector<platform::Color> colorsArray_;
};

class VDCheckoutLoadingView : public platform::View {
  VD_OBJECT(VDCheckoutLoadingView)

 public:
  // A ring with a zero frame (the caller places it).
  static platform::Ref<VDCheckoutLoadingView> loadingViewWithType(uint64_t type, const platform::Size& size,
                                                                  const platform::Color& color, bool changeColor,
                                                                  int64_t lineWidth);

  void startAnimating();
  void stopAnimating();
  void setupAnimation();
  platform::Ref<VDCheckoutLoadingViewAnimationProtocol> animationInstance() const;

  bool isAnimating() const { return animating_; }
  const platform::Ref<VDCheckoutLoadingViewAnimationProtocol>& animation() const { return animation_; }
  platform::Size loadingSize;
  platform::Color loadingColor;
  uint64_t loadingType = 0;
  int64_t lineWidth = 0;
  bool changeColor = false;

 private:
  platform::Ref<VDCheckoutLoadingViewAnimationProtocol> animation_;
  bool animating_ = false;
};
