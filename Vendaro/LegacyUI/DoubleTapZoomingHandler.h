#pragma once
// Zooms a scroll view in on a double tap and back out on the next one.
//
// The platform's scroll view keeps no zoom, so the handler works on VDZoomingScrollView: a scroll view
// with a zoom scale between its minimum and maximum that zooms to show a rectangle of its content.

#include <cstdint>

#include "UI/Controls/ScrollView.h"
#include "UI/Gestures/TapGestureRecognizer.h"

class VDZoomingScrollView : public platform::ScrollView {
  VD_OBJECT(VDZoomingScrollView)

 public:
  using ScrollView::ScrollView;
  double zoomScale() const { return zoomScale_; }
  void setZoomScale(double scale);
  double minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }
  // Zooms so that `rect` (in unzoomed content points) fills the view, within the zoom limits, and scrolls
  // to it. The animation finishes at once.
  void zoomToRect(const platform::Rect& rect, bool animated);

 private:
  double zoomScale_ = 1;
  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
};

class DoubleTapZoomingHandler : public platform::Object {
  VD_OBJECT(DoubleTapZoomingHandler)

 public:
  DoubleTapZoomingHandler() = default;
  // A two-tap recognizer on `view` with the handler as target.
  void addGestureInView(const platform::Ref<platform::View>& view);
  // 4 (limited by the scroll view) at zoom 1, else back to 1, around the tapped point.
  void handleDoubleTap(platform::GestureRecognizer& recognizer);
  platform::Rect zoomRectForScaleWithCenter(float scale, platform::Point center) const;

  uint64_t maxZoom() const { return maxZoom_; }
  void setMaxZoom(uint64_t zoom) { maxZoom_ = zoom; }
  platform::Ref<VDZoomingScrollView> scrollView() const { return scrollView_.lock(); }
  void setScrollView(platform::Weak<VDZoomingScrollView> scrollView) { scrollView_ = std::move(scrollView); }

 private:
  uint64_t maxZoom_ = 2;
  platform::Weak<VDZoomingScrollView> scrollView_;
};
