#include "UI/Gestures/PanGestureRecognizer.h"

namespace platform {

bool PanGestureRecognizer::simulatePan(const std::vector<Point>& translations, TimeInterval stepDuration) {
  if (translations.empty()) return false;
  if (!beginGesture(std::nullopt)) return false;
  double step = stepDuration > 0 ? stepDuration : 0.1;
  raw_ = Point{};
  base_ = Point{};
  Point previous{};
  for (size_t i = 0; i < translations.size(); ++i) {
    raw_ = translations[i];
    velocity_ = Point{(raw_.x - previous.x) / step, (raw_.y - previous.y) / step};
    previous = raw_;
    setState(i == 0 ? GestureRecognizerState::Began : GestureRecognizerState::Changed);
    if (!isInProgress()) return false;  // cancelled by an action
  }
  setState(GestureRecognizerState::Ended);
  return true;
}

VD_REGISTER_CLASS(PanGestureRecognizer, GestureRecognizer);

}  // namespace platform
