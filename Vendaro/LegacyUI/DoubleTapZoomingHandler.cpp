#include "Vendaro/LegacyUI/DoubleTapZoomingHandler.h"

#include <algorithm>

void VDZoomingScrollView::setZoomScale(double scale) {
  zoomScale_ = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
}

void VDZoomingScrollView::zoomToRect(const platform::Rect& rect, bool) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  setZoomScale(frame().width() / rect.width());
  double x = std::max(0.0, rect.midX() * zoomScale_ - frame().width() / 2);
  double y = std::max(0.0, rect.midY() * zoomScale_ - frame().height() / 2);
  setContentOffset({x, y}, false);
}

void DoubleTapZoomingHandler::addGestureInView(const platform::Ref<platform::View>& view) {
  if (!view) return;
  auto recognizer = std::make_shared<platform::TapGestureRecognizer>();
  recognizer->setNumberOfTapsRequired(2);
  recognizer->addTarget(platform::retained<DoubleTapZoomingHandler>(this), &DoubleTapZoomingHandler::handleDoubleTap);
  recognizer->attachTo(view);
}

void DoubleTapZoomingHandler::handleDoubleTap(platform::GestureRecognizer& recognizer) {
  auto scroll = scrollView();
  if (!scroll) return;
  float scale = scroll->zoomScale() == 1.0 ? 4.0f : 1.0f;
  auto rect = zoomRectForScaleWithCenter(scale, recognizer.locationInView());
  scroll->zoomToRect(rect, true);
}

platform::Rect DoubleTapZoomingHandler::zoomRectForScaleWithCenter(float scale, platform::Point center) const {
  auto scroll = scrollView();
  if (!scroll || scale <= 0) return {};
  double current = scroll->zoomScale();
  double width = scroll->frame().width() / scale;
  double height = scroll->frame().height() / scale;
  return platform::Rect(center.x / current - width / 2, center.y / current - height / 2, width, height);
}
