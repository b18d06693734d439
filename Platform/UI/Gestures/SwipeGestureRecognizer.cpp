#include "UI/Gestures/SwipeGestureRecognizer.h"

namespace platform {

bool SwipeGestureRecognizer::simulateSwipe(std::optional<unsigned> direction) {
  unsigned swiped = direction.value_or(direction_ & (~direction_ + 1));  // the lowest accepted direction
  if (!beginGesture(std::nullopt)) return false;
  // One direction at a time, and one this recognizer accepts.
  if (swiped == 0 || (swiped & (swiped - 1)) != 0 || (swiped & direction_) == 0) {
    setState(GestureRecognizerState::Failed);
    return false;
  }
  last_ = swiped;
  setState(kGestureRecognized);
  return true;
}

VD_REGISTER_CLASS(SwipeGestureRecognizer, GestureRecognizer);

}  // namespace platform
