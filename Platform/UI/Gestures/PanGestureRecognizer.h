#pragma once
// A drag: continuous. simulatePan walks the given translations (from where the finger went down), one
// step per `stepDuration` seconds: Began at the first, Changed at each next one, then Ended. An action may
// reset the translation (setTranslation) to read each step's movement alone.

#include <vector>

#include "UI/Gestures/GestureRecognizer.h"

namespace platform {

class PanGestureRecognizer : public GestureRecognizer {
  VD_OBJECT(PanGestureRecognizer)

 public:
  PanGestureRecognizer() = default;
  explicit PanGestureRecognizer(Action action) : GestureRecognizer(std::move(action)) {}

  // Movement since the gesture began (or since the last setTranslation), in points.
  Point translation() const { return Point{raw_.x - base_.x, raw_.y - base_.y}; }
  void setTranslation(Point translation) { base_ = Point{raw_.x - translation.x, raw_.y - translation.y}; }
  // Points per second of the last step.
  Point velocity() const { return velocity_; }

  int minimumNumberOfTouches() const { return minTouches_; }
  void setMinimumNumberOfTouches(int touches) { minTouches_ = touches < 1 ? 1 : touches; }

  // False (nothing called) for no translations or when the gesture cannot begin; stops early if an action
  // cancels the gesture or disables the recognizer.
  bool simulatePan(const std::vector<Point>& translations, TimeInterval stepDuration = 0.1);

 private:
  Point raw_;
  Point base_;
  Point velocity_;
  int minTouches_ = 1;
};

}  // namespace platform
