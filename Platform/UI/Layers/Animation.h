#pragma once
// Layer animations as records that run on the platform clock (see Layer.h for how a layer runs them).
//
//   auto spin = platform::BasicAnimation::withKeyPath("transform.rotation.z");
//   spin->setToValue(2 * M_PI);
//   spin->setDuration(1);
//   spin->setRepeatCount(platform::kRepeatForever);
//   ring->addAnimation(spin, "spin");            // the layer keeps a copy under the key
//
// Values are AnimationValues: a number, point, size, rectangle, colour, list of colours or numbers, or a
// path. Timing functions are kept for readers; interpolation of presentation values is linear.
// didStart runs on the main loop once the animation begins; didStop runs once, with finished = true when
// the clock passes its end and false when it was removed or replaced first. Callbacks hold what they
// capture: capture the owner weakly.

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "UI/Layers/Path.h"
#include "UI/Views/Color.h"
#include "UI/Views/Geometry.h"

namespace platform {

using AnimationValue =
    std::variant<std::monostate, double, Point, Size, Rect, Color, std::vector<Color>, std::vector<double>, Path>;

inline constexpr double kRepeatForever = std::numeric_limits<double>::infinity();

enum class TimingFunction { Default, Linear, EaseIn, EaseOut, EaseInEaseOut };
// What the layer shows outside the animation's active time (kept for readers; see Layer::presentationValue).
enum class FillMode { Removed, Forwards, Backwards, Both };

class Animation : public Object {
  VD_OBJECT(Animation)

 public:
  // A copy of this animation (a layer keeps copies, so the caller may change or reuse its own).
  virtual Ref<Animation> copy() const = 0;

  TimeInterval duration() const { return duration_; }
  void setDuration(TimeInterval duration) { duration_ = duration; }
  // Delay from the moment the animation is added to its layer.
  TimeInterval beginTime() const { return beginTime_; }
  void setBeginTime(TimeInterval beginTime) { beginTime_ = beginTime; }
  double repeatCount() const { return repeatCount_; }
  void setRepeatCount(double count) { repeatCount_ = count; }
  bool autoreverses() const { return autoreverses_; }
  void setAutoreverses(bool autoreverses) { autoreverses_ = autoreverses; }
  bool isRemovedOnCompletion() const { return removedOnCompletion_; }
  void setRemovedOnCompletion(bool removed) { removedOnCompletion_ = removed; }
  FillMode fillMode() const { return fillMode_; }
  void setFillMode(FillMode mode) { fillMode_ = mode; }
  TimingFunction timingFunction() const { return timingFunction_; }
  void setTimingFunction(TimingFunction function) { timingFunction_ = function; }

  const std::function<void()>& didStart() const { return didStart_; }
  void setDidStart(std::function<void()> block) { didStart_ = std::move(block); }
  const std::function<void(bool finished)>& didStop() const { return didStop_; }
  void setDidStop(std::function<void(bool finished)> block) { didStop_ = std::move(block); }

  // From start to end, repeats and reversals included; kRepeatForever-long when it never ends.
  TimeInterval activeDuration() const;
  // The progress 0...1 within the current pass at `elapsed` seconds after the animation began (reversed
  // passes run back from 1 to 0); 1 once it is over.
  double progressAt(TimeInterval elapsed) const;

 protected:
  Animation() = default;
  Animation(const Animation&) = default;

 private:
  TimeInterval duration_ = 0.25;
  TimeInterval beginTime_ = 0;
  double repeatCount_ = 0;
  bool autoreverses_ = false;
  bool removedOnCompletion_ = true;
  FillMode fillMode_ = FillMode::Removed;
  TimingFunction timingFunction_ = TimingFunction::Default;
  std::function<void()> didStart_;
  std::function<void(bool)> didStop_;
};

// An animation of one key path of the layer ("opacity", "strokeEnd", "transform.rotation.z", "colors", ...).
class PropertyAnimation : public Animation {
  VD_OBJECT(PropertyAnimation)

 public:
  const std::string& keyPath() const { return keyPath_; }
  void setKeyPath(std::string keyPath) { keyPath_ = std::move(keyPath); }
  bool isAdditive() const { return additive_; }
  void setAdditive(bool additive) { additive_ = additive; }
  bool isCumulative() const { return cumulative_; }
  void setCumulative(bool cumulative) { cumulative_ = cumulative; }

  // The value at `progress` (0...1), given the layer's model value; nothing when it cannot interpolate.
  virtual std::optional<AnimationValue> valueAt(double progress, const AnimationValue& modelValue) const = 0;

 protected:
  PropertyAnimation() = default;
  PropertyAnimation(const PropertyAnimation&) = default;

 private:
  std::string keyPath_;
  bool additive_ = false;
  bool cumulative_ = false;
};

// From a value to a value (either may be absent: the layer's model value stands in; byValue is the step
// from the start when toValue is absent).
class BasicAnimation : public PropertyAnimation {
  VD_OBJECT(BasicAnimation)

 public:
  BasicAnimation() = default;
  static Ref<BasicAnimation> withKeyPath(std::string keyPath);
  Ref<Animation> copy() const override { return std::make_shared<BasicAnimation>(*this); }

  const AnimationValue& fromValue() const { return fromValue_; }
  void setFromValue(AnimationValue value) { fromValue_ = std::move(value); }
  const AnimationValue& toValue() const { return toValue_; }
  void setToValue(AnimationValue value) { toValue_ = std::move(value); }
  const AnimationValue& byValue() const { return byValue_; }
  void setByValue(AnimationValue value) { byValue_ = std::move(value); }

  std::optional<AnimationValue> valueAt(double progress, const AnimationValue& modelValue) const override;

 private:
  AnimationValue fromValue_;
  AnimationValue toValue_;
  AnimationValue byValue_;
};

// How a key-frame animation moves between its values: interpolated (keyTimes one per value), or discrete
// (each value holds for its whole slot; keyTimes one more than the values, from 0 to 1).
enum class CalculationMode { Linear, Discrete };

// Through a list of values; keyTimes (0...1, one per value) default to even spacing.
class KeyframeAnimation : public PropertyAnimation {
  VD_OBJECT(KeyframeAnimation)

 public:
  KeyframeAnimation() = default;
  static Ref<KeyframeAnimation> withKeyPath(std::string keyPath);
  Ref<Animation> copy() const override { return std::make_shared<KeyframeAnimation>(*this); }

  const std::vector<AnimationValue>& values() const { return values_; }
  void setValues(std::vector<AnimationValue> values) { values_ = std::move(values); }
  const std::vector<double>& keyTimes() const { return keyTimes_; }
  void setKeyTimes(std::vector<double> keyTimes) { keyTimes_ = std::move(keyTimes); }
  CalculationMode calculationMode() const { return calculationMode_; }
  void setCalculationMode(CalculationMode mode) { calculationMode_ = mode; }

  std::optional<AnimationValue> valueAt(double progress, const AnimationValue& modelValue) const override;

 private:
  std::optional<AnimationValue> discreteValueAt(double progress) const;

  std::vector<AnimationValue> values_;
  std::vector<double> keyTimes_;
  CalculationMode calculationMode_ = CalculationMode::Linear;
};

// Several animations that run together for the group's duration.
class AnimationGroup : public Animation {
  VD_OBJECT(AnimationGroup)

 public:
  AnimationGroup() = default;
  Ref<Animation> copy() const override;
  const std::vector<Ref<Animation>>& animations() const { return animations_; }
  void setAnimations(std::vector<Ref<Animation>> animations) { animations_ = std::move(animations); }

 private:
  std::vector<Ref<Animation>> animations_;
};

// Linear interpolation between two values of the same kind (numbers, points, sizes, rectangles, colours,
// equal-length lists); nothing for other pairs.
std::optional<AnimationValue> interpolate(const AnimationValue& from, const AnimationValue& to, double progress);

}  // namespace platform
