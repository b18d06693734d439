#include "VDCheckout/Checkout/Loading/VDCheckoutLoadingView.h"

#include <algorithm>
#include <cmath>

using platform::Layer;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutLoadingViewAnimationProtocol, Object);
VD_REGISTER_CLASS(VDCheckoutLoadingDefaultAnimation, VDCheckoutLoadingViewAnimationProtocol);
VD_REGISTER_CLASS(VDCheckoutLoadingView, View);

namespace {

const std::string kStrokeKey = "strokeLineAnimation";
const std::string kRotationKey = "rotationAnimation";
const std::string kColorKey = "strokeColorAnimation";
const std::string kRingName = "VDCheckoutLoadingRing";

Ref<platform::BasicAnimation> stroke(const std::string& keyPath, double begin) {
  auto animation = platform::BasicAnimation::withKeyPath(keyPath);
  animation->setFromValue(0.0);
  animation->setToValue(1.0);
  animation->setBeginTime(begin);
  animation->setDuration(VDCheckoutLoadingDefaultAnimation::kStrokeDuration);
  animation->setTimingFunction(platform::TimingFunction::EaseInEaseOut);
  return animation;
}

Layer* ringIn(Layer& layer) {
  for (const auto& sublayer : layer.sublayers()) {
    if (sublayer->name() == kRingName) return sublayer.get();
  }
  return nullptr;
}

}  // namespace

void VDCheckoutLoadingDefaultAnimation::configureAnimationInLayerWithSizeColors(
    Layer& layer, const platform::Size& size, const std::vector<platform::Color>& colors) {
  colorsArray_ = colors;
  size_ = size;
  auto ring = std::make_shared<platform::ShapeLayer>();
  ring->setName(kRingName);
  ring->setFillColor(std::nullopt);
  ring->setLineCap(platform::ShapeLayer::LineCap::Round);
  ring->setBackgroundColor(platform::Color::clear());
  double width = lineWidth_ > 0 ? static_cast<double>(lineWidth_) : kDefaultLineWidth;
  ring->setLineWidth(width);
  if (!colors.empty()) ring->setStrokeColor(colors.front());
  double radius = std::min(size.width, size.height) / 2 - width / 2;
  ring->setPath(platform::Path::arc({size.width / 2, size.height / 2}, radius, 0, 2 * M_PI, true));
  ring->setFrame({0, 0, size.width, size.height});
  layer.addSublayer(ring);
  addAnimations(*ring);
}

void VDCheckoutLoadingDefaultAnimation::addAnimations(Layer& ring) const {
  auto group = std::make_shared<platform::AnimationGroup>();
  group->setAnimations({stroke("strokeStart", kTailDelay), stroke("strokeEnd", 0)});
  group->setDuration(kCycle);
  group->setRepeatCount(platform::kRepeatForever);
  ring.addAnimation(group, kStrokeKey);

  auto rotation = platform::BasicAnimation::withKeyPath("transform.rotation");
  rotation->setFromValue(0.0);
  rotation->setToValue(2 * M_PI);
  rotation->setDuration(kCycle);
  rotation->setTimingFunction(platform::TimingFunction::Linear);
  rotation->setRepeatCount(platform::kRepeatForever);
  ring.addAnimation(rotation, kRotationKey);

  auto colours = platform::KeyframeAnimation::withKeyPath("strokeColor");
  std::vector<platform::AnimationValue> values;
  std::vector<double> keyTimes;
  size_t n = colorsArray_.size();
  for (const auto& colour : colorsArray_) values.emplace_back(colour);
  // n + 1 key times in single precision: each colour holds for its whole slot.
  for (size_t i = 0; i <= n; ++i) keyTimes.push_back(n ? static_cast<float>(static_cast<double>(i) / n) : 0.0f);
  colours->setValues(std::move(values));
  colours->setKeyTimes(std::move(keyTimes));
  colours->setCalculationMode(platform::CalculationMode::Discrete);
  colours->setDuration(static_cast<double>(n) * kCycle);
  colours->setRepeatCount(platform::kRepeatForever);
  ring.addAnimation(colours, kColorKey);
}

void VDCheckoutLoadingDefaultAnimation::removeAnimationForLayer(Layer& layer) {
  for (Layer* target : {&layer, ringIn(layer)}) {
    if (!target) continue;
    for (const auto& key : {kStrokeKey, kRotationKey, kColorKey}) target->removeAnimationForKey(key);
  }
}

Ref<VDCheckoutLoadingView> VDCheckoutLoadingView::loadingViewWithType(uint64_t type, const platform::Size& size,
                                                                      const platform::Color& color, bool changeColor,
                                                                      int64_t lineWidth) {
  auto view = std::make_shared<VDCheckoutLoadingView>();
  view->changeColor = changeColor;
  view->loadingSize = size;
  view->loadingColor = color;
  view->loadingType = type;
  view->lineWidth = lineWidth;
  return view;
}

Ref<VDCheckoutLoadingViewAnimationProtocol> VDCheckoutLoadingView::animationInstance() const {
  if (loadingType != 0) return nullptr;
  return std::make_shared<VDCheckoutLoadingDefaultAnimation>();
}

void VDCheckoutLoadingView::setupAnimation() {
  auto& root = *layer();
  while (!root.sublayers().empty()) root.sublayers().back()->removeFromSuperlayer();
  animation_ = animationInstance();
  if (!animation_) return;
  if (animation_->respondsToSetLineWidth() && lineWidth > 0) animation_->setLineWidth(lineWidth);
  std::vector<platform::Color> colors = {loadingColor};
  if (changeColor) colors.push_back(platform::Color::white());
  animation_->configureAnimationInLayerWithSizeColors(root, loadingSize, colors);
}

void VDCheckoutLoadingView::startAnimating() {
  if (animating_) return;
  if (layer()->sublayers().empty()) {
    setupAnimation();
  } else if (auto standard = std::dynamic_pointer_cast<VDCheckoutLoadingDefaultAnimation>(animation_)) {
    // The ring was kept when it stopped: it turns again.
    if (Layer* ring = ringIn(*layer())) standard->addAnimations(*ring);
  }
  animating_ = true;
}

void VDCheckoutLoadingView::stopAnimating() {
  if (animation_) animation_->removeAnimationForLayer(*layer());
  animating_ = false;
}
