#pragma once
// A tap, or several in a row: discrete, recognized when the number of taps matches.

#include "UI/Gestures/GestureRecognizer.h"

namespace platform {

class TapGestureRecognizer : public GestureRecognizer {
  VD_OBJECT(TapGestureRecognizer)

 public:
  TapGestureRecognizer() = default;
  explicit TapGestureRecognizer(Action action, int numberOfTapsRequired = 1)
      : GestureRecognizer(std::move(action)), taps_(numberOfTapsRequired) {}

  int numberOfTapsRequired() const { return taps_; }
  void setNumberOfTapsRequired(int taps) { taps_ = taps < 1 ? 1 : taps; }
  int numberOfTouchesRequired() const { return touches_; }
  void setNumberOfTouchesRequired(int touches) { touches_ = touches < 1 ? 1 : touches; }

  // The user taps `numberOfTaps` times (the required number by default); true when recognized.
  bool simulateTap(std::optional<Point> location = std::nullopt, std::optional<int> numberOfTaps = std::nullopt);

 private:
  int taps_ = 1;
  int touches_ = 1;
};

}  // namespace platform
