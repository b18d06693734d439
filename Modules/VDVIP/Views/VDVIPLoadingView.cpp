#include "VDVIP/Views/VDVIPLoadingView.h"

#include <cmath>

#include "VDUI/Extensions/VDColorExtensions.h"

VD_REGISTER_CLASS(VDVIPLoadingView, View);

namespace {

constexpr double kRingSize = 70;
constexpr double kRingLineWidth = 4;

platform::Ref<platform::BasicAnimation> basic(const std::string& keyPath, platform::AnimationValue from,
                                              platform::AnimationValue to, double duration, double begin) {
  auto animation = platform::BasicAnimation::withKeyPath(keyPath);
  animation->setFromValue(std::move(from));
  animation->setToValue(std::move(to));
  animation->setDuration(duration);
  animation->setBeginTime(begin);
  return animation;
}

platform::Ref<platform::AnimationGroup> forever(std::vector<platform::Ref<platform::Animation>> animations,
                                                double duration) {
  auto group = std::make_shared<platform::AnimationGroup>();
  group->setAnimations(std::move(animations));
  group->setDuration(duration);
  group->setRepeatCount(platform::kRepeatForever);
  return group;
}

}  // namespace

platform::Ref<VDVIPLoadingView> VDVIPLoadingView::withFrame(const platform::Rect& frame) {
  auto view = std::make_shared<VDVIPLoadingView>();
  view->setFrame(frame);
  view->loadView();
  return view;
}

void VDVIPLoadingView::loadView() {
  auto white = vd_kelto_white();
  white.alpha = 0.5;
  setBackgroundColor(white);
  ring_ = std::make_shared<platform::ShapeLayer>();
  ring_->setFrame({frame().width() / 2 - kRingSize / 2, frame().height() / 2 - kRingSize / 2, kRingSize, kRingSize});
  ring_->setPath(platform::Path::ovalInRect({0, 0, kRingSize, kRingSize}));
  ring_->setFillColor(platform::Color::clear());
  ring_->setStrokeColor(vd_kelto_blue());
  ring_->setLineWidth(kRingLineWidth);
  ring_->setStrokeStart(0);
  ring_->setStrokeEnd(1);

  ring_->addAnimation(forever({basic("strokeEnd", 0.0, 1.0, 0.75, 0), basic("strokeStart", 0.0, 1.0, 0.75, 0.5)}, 1.25),
                      "animateStroke");
  auto toBlue = basic("strokeColor", {}, vd_kelto_blue(), 0.1, 0);
  auto toYellow = basic("strokeColor", {}, vd_kelto_yellow(), 0.1, 1.25);
  toBlue->setFillMode(platform::FillMode::Forwards);
  toYellow->setFillMode(platform::FillMode::Forwards);
  ring_->addAnimation(forever({toBlue, toYellow}, 2.5), "animateColor");
  auto rotation = basic("transform.rotation.z", 0.0, 2 * M_PI, 2, 0);
  rotation->setRepeatCount(platform::kRepeatForever);
  rotation->setFillMode(platform::FillMode::Forwards);
  rotation->setAdditive(true);
  ring_->addAnimation(rotation, "animateRotation");
  layer()->addSublayer(ring_);
}

void VDVIPLoadingView::stop() {
  if (ring_) {
    for (const char* key : {"animateRotation", "animateStroke", "animateColor"}) ring_->removeAnimationForKey(key);
  }
  removeFromSuperview();
}
