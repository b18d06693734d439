#include "UI/Gestures/LongPressGestureRecognizer.h"

namespace platform {

bool LongPressGestureRecognizer::simulateLongPress(std::optional<TimeInterval> duration,
                                                   std::optional<Point> location) {
  if (!beginGesture(location)) return false;
  if (duration.value_or(minimumPressDuration_) < minimumPressDuration_) {
    setState(GestureRecognizerState::Failed);
    return false;
  }
  setState(GestureRecognizerState::Began);
  if (!isInProgress()) return false;
  setState(GestureRecognizerState::Ended);
  return true;
}

VD_REGISTER_CLASS(LongPressGestureRecognizer, GestureRecognizer);

}  // namespace platform
