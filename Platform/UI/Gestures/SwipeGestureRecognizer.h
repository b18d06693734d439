#pragma once
// A swipe in one of the directions the recognizer accepts: discrete.

#include "UI/Gestures/GestureRecognizer.h"

namespace platform {

// Directions (combine with | for a recognizer that accepts several).
namespace SwipeDirection {
inline constexpr unsigned kRight = 1 << 0;
inline constexpr unsigned kLeft = 1 << 1;
inline constexpr unsigned kUp = 1 << 2;
inline constexpr unsigned kDown = 1 << 3;
}  // namespace SwipeDirection

class SwipeGestureRecognizer : public GestureRecognizer {
  VD_OBJECT(SwipeGestureRecognizer)

 public:
  SwipeGestureRecognizer() = default;
  explicit SwipeGestureRecognizer(Action action, unsigned direction = SwipeDirection::kRight)
      : GestureRecognizer(std::move(action)), direction_(direction) {}

  unsigned direction() const { return direction_; }
  void setDirection(unsigned direction) { direction_ = direction; }

  // The user swipes in `direction` (one direction; the lowest accepted one by default). True when recognized.
  bool simulateSwipe(std::optional<unsigned> direction = std::nullopt);
  // The direction of the last recognized swipe.
  unsigned lastDirection() const { return last_; }

 private:
  unsigned direction_ = SwipeDirection::kRight;
  unsigned last_ = 0;
};

}  // namespace platform
