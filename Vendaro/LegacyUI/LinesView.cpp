#include "Vendaro/LegacyUI/LinesView.h"

LinesView::LinesView(const platform::Rect& frame) : View(platform::Rect(frame.x(), frame.y(), frame.width(), 2)) {
  setBackgroundColor(platform::Color::clear());
}

void LinesView::drawRect(const platform::Rect&) {
  VDLineDrawing drawing;
  drawing.color = lineColor_;
  drawing.lineWidth = lineWidth_;
  if (dashes_) drawing.dashes = *dashes_;
  drawing.from = {originOffsetX_, 2};
  drawing.to = {frame().width() - endOffsetX_, 2};
  lastDrawing_ = drawing;
}
