#pragma once
// A slider between a minimum and a maximum; the value is always kept within them. setValue by code sends
// nothing; a user's slide (simulateSlide) sends valueChanged when the value changed.

#include "UI/Controls/Control.h"

namespace platform {

class Slider : public Control {
  VD_OBJECT(Slider)

 public:
  Slider() = default;
  double value() const { return value_; }
  void setValue(double value, bool animated = false);
  double minimumValue() const { return minimum_; }
  // Moves the maximum up (and clamps the value) when needed.
  void setMinimumValue(double minimum);
  double maximumValue() const { return maximum_; }
  void setMaximumValue(double maximum);
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; }

  // False when the user cannot touch the slider now.
  bool simulateSlide(double to);
  std::string debugAttributes() const override;

 private:
  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 1;
  bool continuous_ = true;
};

}  // namespace platform
