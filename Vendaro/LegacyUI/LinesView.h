#pragma once
// A view that draws one horizontal line, solid or dashed, 2 points below its top edge, inset from both
// ends. Drawing is recorded (lastDrawing); owners set the properties before the view is drawn.

#include <optional>
#include <vector>

#include "UI/Views/View.h"

struct VDLineDrawing {
  platform::Point from;
  platform::Point to;
  platform::Color color;
  double lineWidth = 1;
  std::vector<double> dashes;  // empty: solid
  double dashPhase = 0;
};

class LinesView : public platform::View {
  VD_OBJECT(LinesView)

 public:
  // initWithFrame: the frame's origin and width with a height of 2.
  explicit LinesView(const platform::Rect& frame = {});

  void drawRect(const platform::Rect& rect);
  const std::optional<VDLineDrawing>& lastDrawing() const { return lastDrawing_; }

  const platform::Color& lineColor() const { return lineColor_; }
  void setLineColor(const platform::Color& color) { lineColor_ = color; }
  const std::optional<std::vector<double>>& dashes() const { return dashes_; }
  void setDashes(std::optional<std::vector<double>> dashes) { dashes_ = std::move(dashes); }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  double originOffsetX() const { return originOffsetX_; }
  void setOriginOffsetX(double offset) { originOffsetX_ = offset; }
  double endOffsetX() const { return endOffsetX_; }
  void setEndOffsetX(double offset) { endOffsetX_ = offset; }

 private:
  platform::Color lineColor_ = platform::Color::lightGray();
  std::optional<std::vector<double>> dashes_;
  double lineWidth_ = 1;
  double originOffsetX_ = 10;
  double endOffsetX_ = 10;
  std::optional<VDLineDrawing> lastDrawing_;
};
