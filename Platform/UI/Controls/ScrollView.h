#pragma once
// A scroll view: content of contentSize seen through the bounds, whose origin is the content offset.
//
// setContentOffset by code tells the delegate's didScroll and the offset observers (when the offset
// changed); an animated one also tells didEndScrollingAnimation, on the main loop. A user's drag
// (simulateScroll) tells willBeginDragging, moves the offset (kept within the scrollable range, as after
// the bounce), then didEndDragging(willDecelerate = true) and didEndDecelerating.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "UI/Views/View.h"

namespace platform {

class ScrollView;
class RefreshControl;

// Told about scrolling (held weakly). All calls have defaults.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void didScroll(ScrollView& scrollView) {}
  virtual void willBeginDragging(ScrollView& scrollView) {}
  virtual void didEndDragging(ScrollView& scrollView, bool willDecelerate) {}
  virtual void didEndDecelerating(ScrollView& scrollView) {}
  virtual void didEndScrollingAnimation(ScrollView& scrollView) {}
};

using ObserverId = uint64_t;

class ScrollView : public View {
  VD_OBJECT(ScrollView)

 public:
  using OffsetObserver = std::function<void(ScrollView& scrollView, Point oldOffset)>;

  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset, bool animated = false);
  const Size& contentSize() const { return contentSize_; }
  void setContentSize(const Size& size) { contentSize_ = size; }
  const EdgeInsets& contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& inset) { contentInset_ = inset; }
  // The smallest and largest offsets a drag can rest at.
  Point minimumContentOffset() const;
  Point maximumContentOffset() const;
  // Scrolls the least needed to show `rect` (content coordinates).
  void scrollRectToVisible(const Rect& rect, bool animated = false);

  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
  // Zooming: the scale of the zoomed content, kept within the range (both 1 unless set).
  double minimumZoomScale() const { return minimumZoomScale_; }
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
  void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }
  double zoomScale() const { return zoomScale_; }
  void setZoomScale(double scale) { zoomScale_ = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_)); }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }

  void setScrollDelegate(Weak<ScrollViewDelegate> delegate) { scrollDelegate_ = std::move(delegate); }
  Ref<ScrollViewDelegate> scrollDelegate() const { return scrollDelegate_.lock(); }

  // Called after every change of the content offset, in the order added.
  ObserverId addContentOffsetObserver(OffsetObserver observer);
  void removeContentOffsetObserver(ObserverId id);

  // The pull-to-refresh control, shown above the content.
  const Ref<RefreshControl>& refreshControl() const { return refreshControl_; }
  void setRefreshControl(Ref<RefreshControl> control);

  // A user's drag to `offset`; false when scrolling is disabled or the view takes no touches.
  bool simulateScroll(Point offset);

 protected:
  // After the offset changed, before the delegate and observers are told.
  virtual void contentOffsetDidChange(Point oldOffset) {}

 private:
  Size contentSize_;
  EdgeInsets contentInset_;
  bool scrollEnabled_ = true;
  bool pagingEnabled_ = false;
  bool bounces_ = true;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
  double zoomScale_ = 1;
  bool dragging_ = false;
  bool decelerating_ = false;
  Weak<ScrollViewDelegate> scrollDelegate_;
  std::vector<std::pair<ObserverId, OffsetObserver>> observers_;
  ObserverId nextObserver_ = 1;
  Ref<RefreshControl> refreshControl_;
};

}  // namespace platform
