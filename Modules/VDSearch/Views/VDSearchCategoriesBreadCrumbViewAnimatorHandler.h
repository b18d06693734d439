#pragma once
// Collapses and expands the results screen's headers (the navigation bar, the breadcrumb) as the list
// scrolls. Headers are held weakly; collapsing goes through them in the order they were added, expanding in
// reverse order.
//
//   handler->addCollapsibleView(navigationBarHeader);
//   handler->addCollapsibleView(breadCrumbHeader);
//   handler->setDistanceDelay(44);
//   handler->animateCollapsibleViewsWithScrollView(*collection);   // from the list's scroll callback
//
// A scroll acts only once the distance scrolled since the last action exceeds distanceDelay: down (the
// offset grew) collapses, up expands; at or above the top of the content everything expands at once, and so
// it does when collapsed with the offset below 0.8 × distanceDelay. Main loop only.

#include <functional>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Controls/ScrollView.h"

class VDSearchCollapsibleHeader {
 public:
  virtual ~VDSearchCollapsibleHeader() = default;
  virtual void collapseViewAnimatedWithDelay(double delay, std::function<void()> completion) = 0;
  virtual void expandViewAnimatedWithDelay(double delay, std::function<void()> completion) = 0;
  virtual void collapseView() = 0;
  virtual void expandView() = 0;
};

class VDSearchCategoriesBreadCrumbViewAnimatorHandler : public platform::Object {
  VD_OBJECT(VDSearchCategoriesBreadCrumbViewAnimatorHandler)

 public:
  VDSearchCategoriesBreadCrumbViewAnimatorHandler() = default;

  void addCollapsibleView(const std::shared_ptr<VDSearchCollapsibleHeader>& header) { headers_.push_back(header); }
  double distanceDelay() const { return distanceDelay_; }
  void setDistanceDelay(double delay) { distanceDelay_ = delay; }
  bool isCollapsed() const { return collapsed_; }

  void animateCollapsibleViewsWithScrollView(const platform::ScrollView& scrollView);
  void collapseAllCollapsibleViewsAnimated();
  void expandAllCollapsibleViewsAnimated();
  void expandAllCollapsibleViews();

 private:
  void forEachHeader(bool reverse, const std::function<void(VDSearchCollapsibleHeader&)>& action);

  std::vector<std::weak_ptr<VDSearchCollapsibleHeader>> headers_;
  bool collapsed_ = false;
  double previousOffset_ = 0;
  double accumulatedDistance_ = 0;
  double distanceDelay_ = 0;
};
