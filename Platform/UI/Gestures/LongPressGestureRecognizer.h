#pragma once
// A press held in place: continuous. Began once the finger has been down for the minimum duration, then
// Ended when it lifts.

#include "UI/Gestures/GestureRecognizer.h"

namespace platform {

class LongPressGestureRecognizer : public GestureRecognizer {
  VD_OBJECT(LongPressGestureRecognizer)

 public:
  LongPressGestureRecognizer() = default;
  explicit LongPressGestureRecognizer(Action action) : GestureRecognizer(std::move(action)) {}

  TimeInterval minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(TimeInterval duration) { minimumPressDuration_ = duration < 0 ? 0 : duration; }

  // The user presses for `duration` seconds (the minimum by default). A shorter press fails.
  bool simulateLongPress(std::optional<TimeInterval> duration = std::nullopt,
                         std::optional<Point> location = std::nullopt);

 private:
  TimeInterval minimumPressDuration_ = 0.5;
};

}  // namespace platform
