#include "VDSearch/Views/VDSearchCategoriesBreadCrumbViewAnimatorHandler.h"

#include <cmath>

VD_REGISTER_CLASS(VDSearchCategoriesBreadCrumbViewAnimatorHandler, platform::Object);

void VDSearchCategoriesBreadCrumbViewAnimatorHandler::animateCollapsibleViewsWithScrollView(
    const platform::ScrollView& scrollView) {
  double y = scrollView.contentOffset().y;
  if (collapsed_ && y < 0.8 * distanceDelay_) {
    expandAllCollapsibleViewsAnimated();
    return;
  }
  bool scrolledDown = y > previousOffset_;
  accumulatedDistance_ += std::fabs(y - previousOffset_);
  previousOffset_ = y;
  if (y <= 0) {
    accumulatedDistance_ = 0;
    expandAllCollapsibleViewsAnimated();
    return;
  }
  if (accumulatedDistance_ <= distanceDelay_) return;
  accumulatedDistance_ = 0;
  if (scrolledDown) {
    collapseAllCollapsibleViewsAnimated();
  } else {
    expandAllCollapsibleViewsAnimated();
  }
}

void VDSearchCategoriesBreadCrumbViewAnimatorHandler::collapseAllCollapsibleViewsAnimated() {
  if (collapsed_) return;
  collapsed_ = true;
  forEachHeader(false, [](VDSearchCollapsibleHeader& header) { header.collapseViewAnimatedWithDelay(0, {}); });
}

void VDSearchCategoriesBreadCrumbViewAnimatorHandler::expandAllCollapsibleViewsAnimated() {
  if (!collapsed_) return;
  collapsed_ = false;
  forEachHeader(true, [](VDSearchCollapsibleHeader& header) { header.expandViewAnimatedWithDelay(0, {}); });
}

void VDSearchCategoriesBreadCrumbViewAnimatorHandler::expandAllCollapsibleViews() {
  collapsed_ = false;
  forEachHeader(true, [](VDSearchCollapsibleHeader& header) { header.expandView(); });
}

void VDSearchCategoriesBreadCrumbViewAnimatorHandler::forEachHeader(
    bool reverse, const std::function<void(VDSearchCollapsibleHeader&)>& action) {
  auto visit = [&](const std::weak_ptr<VDSearchCollapsibleHeader>& weak) {
    if (auto header = weak.lock()) action(*header);
  };
  if (reverse) {
    for (auto it = headers_.rbegin(); it != headers_.rend(); ++it) visit(*it);
  } else {
    for (const auto& weak : headers_) visit(weak);
  }
}
