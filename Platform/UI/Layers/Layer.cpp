#include "UI/Layers/Layer.h"

#include <algorithm>

namespace platform {
namespace {

template <class T>
std::optional<AnimationValue> optionalValue(const std::optional<T>& value) {
  if (!value) return AnimationValue{};
  return AnimationValue(*value);
}

}  // namespace

Layer::~Layer() {
  for (auto& sub : sublayers_) sub->superlayer_ = nullptr;
  for (auto& running : animations_) {
    if (running.startTimer) MainLoop::main().cancelTimer(running.startTimer);
    if (running.endTimer) MainLoop::main().cancelTimer(running.endTimer);
  }
}

void Layer::setOpacity(double opacity) { opacity_ = std::clamp(opacity, 0.0, 1.0); }

void Layer::addSublayer(const Ref<Layer>& layer) { insertSublayer(layer, sublayers_.size()); }

void Layer::insertSublayer(const Ref<Layer>& layer, size_t index) {
  if (!layer || layer.get() == this) return;
  Ref<Layer> keep = layer;  // removing it from its old superlayer may drop the last other reference
  keep->removeFromSuperlayer();
  index = std::min(index, sublayers_.size());
  sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superlayer_ = this;
}

void Layer::removeFromSuperlayer() {
  Layer* parent = superlayer_;
  if (!parent) return;
  superlayer_ = nullptr;
  auto& siblings = parent->sublayers_;
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [this](const Ref<Layer>& l) { return l.get() == this; }),
                 siblings.end());
}

std::optional<AnimationValue> Layer::valueForKeyPath(const std::string& keyPath) const {
  if (keyPath == "opacity") return opacity_;
  if (keyPath == "cornerRadius") return cornerRadius_;
  if (keyPath == "borderWidth") return borderWidth_;
  if (keyPath == "bounds") return bounds();
  if (keyPath == "position") return Point{frame_.midX(), frame_.midY()};
  if (keyPath == "backgroundColor") return optionalValue(backgroundColor_);
  if (keyPath == "borderColor") return optionalValue(borderColor_);
  if (keyPath == "transform.rotation.z" || keyPath == "transform.rotation") return rotation_;
  if (keyPath == "transform.scale" || keyPath == "transform.scale.x") return scale_;
  if (keyPath == "transform.scale.y") return scaleY_;
  return std::nullopt;
}

std::optional<AnimationValue> Layer::presentationValue(const std::string& keyPath) const {
  auto model = valueForKeyPath(keyPath);
  if (!model) return std::nullopt;
  Date now = Clock::now();
  std::optional<AnimationValue> shown = model;
  for (const auto& running : animations_) {
    auto* property = dynamic_cast<const PropertyAnimation*>(running.animation.get());
    if (!property || property->keyPath() != keyPath) continue;
    TimeInterval elapsed = timeIntervalBetween(running.began, now);
    if (elapsed < 0) continue;  // not begun yet
    if (auto value = property->valueAt(property->progressAt(elapsed), *model)) shown = value;
  }
  return shown;
}

void Layer::addAnimation(const Ref<Animation>& animation, const std::string& key) {
  if (!animation) return;
  if (!key.empty()) removeAnimationForKey(key);
  Running running;
  running.key = key;
  running.animation = animation->copy();
  running.began = dateByAdding(Clock::now(), animation->beginTime());
  Weak<Layer> weak = weakSelf<Layer>();
  const Animation* identity = running.animation.get();
  auto started = running.animation;
  running.startTimer = MainLoop::main().postAfter(std::max(animation->beginTime(), 0.0), [started] {
    if (started->didStart()) started->didStart()();
  });
  TimeInterval total = animation->beginTime() + running.animation->activeDuration();
  if (total < kRepeatForever) {
    running.endTimer = MainLoop::main().postAfter(std::max(total, 0.0), [weak, key, identity] {
      if (auto layer = weak.lock()) layer->finish(key, identity);
    });
  }
  animations_.push_back(std::move(running));
}

void Layer::finish(const std::string& key, const Animation* animation) {
  auto it = std::find_if(animations_.begin(), animations_.end(),
                         [&](const Running& r) { return r.key == key && r.animation.get() == animation; });
  if (it == animations_.end()) return;
  it->endTimer = 0;
  it->startTimer = 0;
  Ref<Animation> done = it->animation;
  if (done->isRemovedOnCompletion()) animations_.erase(it);
  if (done->didStop()) done->didStop()(true);
}

void Layer::stop(Running running, bool finished) {
  if (running.startTimer) MainLoop::main().cancelTimer(running.startTimer);
  if (running.endTimer) MainLoop::main().cancelTimer(running.endTimer);
  // An animation kept after it finished (removedOnCompletion off) has already reported its stop.
  bool reported = running.endTimer == 0 && running.animation->activeDuration() < kRepeatForever;
  if (reported || !running.animation->didStop()) return;
  auto didStop = running.animation->didStop();
  MainLoop::main().post([didStop, finished] { didStop(finished); });
}

Ref<Animation> Layer::animationForKey(const std::string& key) const {
  for (const auto& running : animations_) {
    if (running.key == key && !key.empty()) return running.animation;
  }
  return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& running : animations_) {
    if (!running.key.empty()) keys.push_back(running.key);
  }
  return keys;
}

void Layer::removeAnimationForKey(const std::string& key) {
  auto it = std::find_if(animations_.begin(), animations_.end(), [&](const Running& r) { return r.key == key; });
  if (it == animations_.end()) return;
  Running running = std::move(*it);
  animations_.erase(it);
  stop(std::move(running), false);
}

void Layer::removeAllAnimations() {
  auto all = std::move(animations_);
  animations_.clear();
  for (auto& running : all) stop(std::move(running), false);
}

std::optional<AnimationValue> GradientLayer::valueForKeyPath(const std::string& keyPath) const {
  if (keyPath == "colors") return colors_;
  if (keyPath == "locations") return locations_;
  if (keyPath == "startPoint") return startPoint_;
  if (keyPath == "endPoint") return endPoint_;
  return Layer::valueForKeyPath(keyPath);
}

void ShapeLayer::setStrokeStart(double value) { strokeStart_ = std::clamp(value, 0.0, 1.0); }
void ShapeLayer::setStrokeEnd(double value) { strokeEnd_ = std::clamp(value, 0.0, 1.0); }

std::optional<AnimationValue> ShapeLayer::valueForKeyPath(const std::string& keyPath) const {
  if (keyPath == "path") return path_;
  if (keyPath == "strokeStart") return strokeStart_;
  if (keyPath == "strokeEnd") return strokeEnd_;
  if (keyPath == "lineWidth") return lineWidth_;
  if (keyPath == "fillColor") return optionalValue(fillColor_);
  if (keyPath == "strokeColor") return optionalValue(strokeColor_);
  return Layer::valueForKeyPath(keyPath);
}

VD_REGISTER_CLASS(Layer, Object);
VD_REGISTER_CLASS(GradientLayer, Layer);
VD_REGISTER_CLASS(ShapeLayer, Layer);

}  // namespace platform
