#include "UI/Controls/ScrollView.h"

#include <algorithm>

#include "Foundation/Threads/MainLoop.h"
#include "UI/Lists/RefreshControl.h"
#include "UI/Views/Retained.h"

namespace platform {

VD_REGISTER_CLASS(ScrollView, View);

ScrollView::ScrollView() = default;

ScrollView::ScrollView(const Rect& frame) : View(frame) {}

ScrollView::~ScrollView() = default;

Point ScrollView::minimumContentOffset() const { return Point{-contentInset_.left, -contentInset_.top}; }

Point ScrollView::maximumContentOffset() const {
  Point min = minimumContentOffset();
  return Point{std::max(min.x, contentSize_.width + contentInset_.right - bounds().width()),
               std::max(min.y, contentSize_.height + contentInset_.bottom - bounds().height())};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  Point old = contentOffset();
  if (old == offset) return;
  auto keep = weak_from_this().lock();
  Rect b = bounds();
  b.origin = offset;
  setBounds(b);
  contentOffsetDidChange(old);
  if (auto d = scrollDelegate()) d->didScroll(*this);
  auto observers = observers_;
  for (auto& [id, observer] : observers) observer(*this, old);
  if (animated) {
    Weak<ScrollView> weak = retained<ScrollView>(this);
    MainLoop::main().post([weak] {
      auto s = weak.lock();
      if (!s) return;
      if (auto d = s->scrollDelegate()) d->didEndScrollingAnimation(*s);
    });
  }
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  Point offset = contentOffset();
  const Rect& b = bounds();
  if (rect.y() < offset.y) {
    offset.y = rect.y();
  } else if (rect.maxY() > offset.y + b.height()) {
    offset.y = rect.maxY() - b.height();
  }
  if (rect.x() < offset.x) {
    offset.x = rect.x();
  } else if (rect.maxX() > offset.x + b.width()) {
    offset.x = rect.maxX() - b.width();
  }
  Point min = minimumContentOffset(), max = maximumContentOffset();
  offset.x = std::clamp(offset.x, min.x, max.x);
  offset.y = std::clamp(offset.y, min.y, max.y);
  setContentOffset(offset, animated);
}

ObserverId ScrollView::addContentOffsetObserver(OffsetObserver observer) {
  if (!observer) return 0;
  ObserverId id = nextObserver_++;
  observers_.emplace_back(id, std::move(observer));
  return id;
}

void ScrollView::removeContentOffsetObserver(ObserverId id) {
  std::erase_if(observers_, [&](const auto& entry) { return entry.first == id; });
}

void ScrollView::setRefreshControl(Ref<RefreshControl> control) {
  if (refreshControl_) refreshControl_->removeFromSuperview();
  refreshControl_ = std::move(control);
  if (refreshControl_) {
    refreshControl_->setFrame(Rect(0, -60, bounds().width(), 60));
    insertSubview(refreshControl_, 0);
  }
}

bool ScrollView::simulateScroll(Point offset) {
  if (!scrollEnabled_ || !isInteractiveInHierarchy()) return false;
  auto keep = weak_from_this().lock();
  Point min = minimumContentOffset(), max = maximumContentOffset();
  offset.x = std::clamp(offset.x, min.x, max.x);
  offset.y = std::clamp(offset.y, min.y, max.y);
  dragging_ = true;
  if (auto d = scrollDelegate()) d->willBeginDragging(*this);
  setContentOffset(offset);
  dragging_ = false;
  decelerating_ = true;
  if (auto d = scrollDelegate()) d->didEndDragging(*this, true);
  decelerating_ = false;
  if (auto d = scrollDelegate()) d->didEndDecelerating(*this);
  return true;
}

}  // namespace platform
