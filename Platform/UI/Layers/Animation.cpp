#include "UI/Layers/Animation.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

struct Interpolator {
  double t;
  std::optional<AnimationValue> operator()(double a, double b) const { return lerp(a, b, t); }
  std::optional<AnimationValue> operator()(Point a, Point b) const { return Point{lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
  std::optional<AnimationValue> operator()(Size a, Size b) const {
    return Size{lerp(a.width, b.width, t), lerp(a.height, b.height, t)};
  }
  std::optional<AnimationValue> operator()(const Rect& a, const Rect& b) const {
    return Rect(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t), lerp(a.width(), b.width(), t),
                lerp(a.height(), b.height(), t));
  }
  std::optional<AnimationValue> operator()(const Color& a, const Color& b) const {
    return Color::rgba(lerp(a.red, b.red, t), lerp(a.green, b.green, t), lerp(a.blue, b.blue, t),
                       lerp(a.alpha, b.alpha, t));
  }
  std::optional<AnimationValue> operator()(const std::vector<double>& a, const std::vector<double>& b) const {
    if (a.size() != b.size()) return std::nullopt;
    std::vector<double> out(a.size());
    for (size_t i = 0; i < a.size(); ++i) out[i] = lerp(a[i], b[i], t);
    return out;
  }
  std::optional<AnimationValue> operator()(const std::vector<Color>& a, const std::vector<Color>& b) const {
    if (a.size() != b.size()) return std::nullopt;
    std::vector<Color> out;
    for (size_t i = 0; i < a.size(); ++i) out.push_back(std::get<Color>(*(*this)(a[i], b[i])));
    return out;
  }
  // Paths and mixed kinds jump at the half-way point.
  template <class A, class B>
  std::optional<AnimationValue> operator()(const A& a, const B& b) const {
    if constexpr (std::is_same_v<A, B> && !std::is_same_v<A, std::monostate>) {
      return t < 0.5 ? AnimationValue(a) : AnimationValue(b);
    } else {
      return std::nullopt;
    }
  }
};

std::optional<AnimationValue> add(const AnimationValue& a, const AnimationValue& b) {
  if (auto* x = std::get_if<double>(&a)) {
    if (auto* y = std::get_if<double>(&b)) return *x + *y;
  }
  if (auto* x = std::get_if<Point>(&a)) {
    if (auto* y = std::get_if<Point>(&b)) return Point{x->x + y->x, x->y + y->y};
  }
  return std::nullopt;
}

bool isSet(const AnimationValue& v) { return !std::holds_alternative<std::monostate>(v); }

}  // namespace

std::optional<AnimationValue> interpolate(const AnimationValue& from, const AnimationValue& to, double progress) {
  return std::visit(Interpolator{progress}, from, to);
}

TimeInterval Animation::activeDuration() const {
  if (std::isinf(repeatCount_)) return kRepeatForever;
  double passes = std::max(repeatCount_, 1.0) * (autoreverses_ ? 2 : 1);
  return std::max(duration_, 0.0) * passes;
}

double Animation::progressAt(TimeInterval elapsed) const {
  if (duration_ <= 0 || elapsed >= activeDuration()) return autoreverses_ ? 0 : 1;
  if (elapsed <= 0) return 0;
  double cycle = duration_ * (autoreverses_ ? 2 : 1);
  double within = std::fmod(elapsed, cycle);
  if (within <= duration_) return within / duration_;
  return 1 - (within - duration_) / duration_;  // the reversed half of a cycle
}

Ref<BasicAnimation> BasicAnimation::withKeyPath(std::string keyPath) {
  auto animation = std::make_shared<BasicAnimation>();
  animation->setKeyPath(std::move(keyPath));
  return animation;
}

std::optional<AnimationValue> BasicAnimation::valueAt(double progress, const AnimationValue& modelValue) const {
  AnimationValue from = isSet(fromValue_) ? fromValue_ : modelValue;
  AnimationValue to = toValue_;
  if (!isSet(to) && isSet(byValue_)) {
    auto stepped = add(from, byValue_);
    if (!stepped) return std::nullopt;
    to = *stepped;
  }
  if (!isSet(to)) to = modelValue;
  return interpolate(from, to, progress);
}

Ref<KeyframeAnimation> KeyframeAnimation::withKeyPath(std::string keyPath) {
  auto animation = std::make_shared<KeyframeAnimation>();
  animation->setKeyPath(std::move(keyPath));
  return animation;
}

std::optional<AnimationValue> KeyframeAnimation::discreteValueAt(double progress) const {
  std::vector<double> times = keyTimes_;
  if (times.size() != values_.size() + 1) {
    times.clear();
    for (size_t i = 0; i <= values_.size(); ++i) times.push_back(static_cast<double>(i) / values_.size());
  }
  size_t slot = 0;
  while (slot + 1 < values_.size() && progress >= times[slot + 1]) ++slot;
  return values_[slot];
}

std::optional<AnimationValue> KeyframeAnimation::valueAt(double progress, const AnimationValue& modelValue) const {
  if (values_.empty()) return std::nullopt;
  if (calculationMode_ == CalculationMode::Discrete) return discreteValueAt(progress);
  if (values_.size() == 1) return values_.front();
  std::vector<double> times = keyTimes_;
  if (times.size() != values_.size()) {
    times.clear();
    for (size_t i = 0; i < values_.size(); ++i) times.push_back(static_cast<double>(i) / (values_.size() - 1));
  }
  if (progress <= times.front()) return values_.front();
  for (size_t i = 1; i < times.size(); ++i) {
    if (progress > times[i]) continue;
    double span = times[i] - times[i - 1];
    double t = span <= 0 ? 1 : (progress - times[i - 1]) / span;
    return interpolate(values_[i - 1], values_[i], t);
  }
  return values_.back();
}

Ref<Animation> AnimationGroup::copy() const {
  auto group = std::make_shared<AnimationGroup>(*this);
  std::vector<Ref<Animation>> copies;
  for (const auto& a : animations_) {
    if (a) copies.push_back(a->copy());
  }
  group->animations_ = std::move(copies);
  return group;
}

}  // namespace platform
