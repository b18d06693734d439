#pragma once
// A spinner. With hidesWhenStopped (the default) it is hidden whenever it is not animating.

#include "UI/Views/View.h"

namespace platform {

enum class ActivityIndicatorStyle { Medium, Large };

class ActivityIndicator : public View {
  VD_OBJECT(ActivityIndicator)

 public:
  ActivityIndicator();
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);
  ActivityIndicatorStyle style() const { return style_; }
  void setStyle(ActivityIndicatorStyle style) { style_ = style; }
  const std::optional<Color>& color() const { return color_; }
  void setColor(std::optional<Color> color) { color_ = color; }

  Size sizeThatFits(const Size& fitting) const override;
  std::string debugAttributes() const override { return animating_ ? "animating" : "stopped"; }

 private:
  bool animating_ = false;
  bool hidesWhenStopped_ = true;
  ActivityIndicatorStyle style_ = ActivityIndicatorStyle::Medium;
  std::optional<Color> color_;
};

}  // namespace platform
