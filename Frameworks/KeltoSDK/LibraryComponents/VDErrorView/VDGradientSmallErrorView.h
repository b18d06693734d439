#pragma once
// A small banner drawn with a yellow vertical gradient, optionally with rounded top corners. Drawing is
// recorded (lastDrawing): the view draws when it is made and again on setNeedsDisplay(); changing
// mustRoundTop alone does not redraw.

#include <optional>
#include <vector>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorView.h"

// What the last drawRect drew: the clip path over `rect` (rounded top corners of `cornerRadius` when
// roundedTop) filled with a linear gradient from the top edge to the bottom edge.
struct VDGradientDrawing {
  platform::Rect rect;
  bool roundedTop = false;
  double cornerRadius = 0;
  struct Stop {
    double location;
    platform::Color color;
  };
  std::vector<Stop> stops;
};

class VDGradientSmallErrorView : public VDSmallErrorView {
  VD_OBJECT(VDGradientSmallErrorView)

 public:
  static platform::Ref<VDGradientSmallErrorView> create(const platform::Rect& frame) {
    return make<VDGradientSmallErrorView>(frame);
  }

  void setErrorImage(const std::optional<platform::Image>& image) override;
  // Places the picture's left edge at `offset`, then lays out again.
  void setErrorImageOffset(double offset);
  platform::Font errorDescriptionFont() override { return platform::Font::system(16); }
  void rearrangeFrames() override;

  bool mustRoundTop() const { return mustRoundTop_; }
  void setMustRoundTop(bool round) { mustRoundTop_ = round; }

  void setNeedsDisplay() { drawRect(bounds()); }
  virtual void drawRect(const platform::Rect& rect);
  const std::optional<VDGradientDrawing>& lastDrawing() const { return lastDrawing_; }

 protected:
  void initWithFrame(const platform::Rect& frame) override;

 private:
  bool mustRoundTop_ = false;
  std::optional<VDGradientDrawing> lastDrawing_;
};
