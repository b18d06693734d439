#include "UI/Gestures/TapGestureRecognizer.h"

namespace platform {

bool TapGestureRecognizer::simulateTap(std::optional<Point> location, std::optional<int> numberOfTaps) {
  if (!beginGesture(location)) return false;
  if (numberOfTaps.value_or(taps_) != taps_) {
    setState(GestureRecognizerState::Failed);
    return false;
  }
  setState(kGestureRecognized);
  return true;
}

VD_REGISTER_CLASS(TapGestureRecognizer, GestureRecognizer);

}  // namespace platform
