#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegmentViewFactory.h"

using platform::EdgeInsets;
using platform::Ref;

VD_REGISTER_CLASS(VDShippingTrackingBarView, View);

namespace {

const EdgeInsets kNodePadding{0, 5, 5, 5};
constexpr double kNodeCenterFromBottom = 5;
constexpr double kBarHeight = 6;

size_t typeIndex(const std::string& type) {
  static const std::vector<std::string> order = {VDShippingTrackingBarSegmentDotTypeKey,
                                                 VDShippingTrackingBarSegmentCircleTypeKey,
                                                 VDShippingTrackingBarSegmentSegmentBarTypeKey};
  auto it = std::find(order.begin(), order.end(), type);
  return it == order.end() ? std::numeric_limits<size_t>::max() : static_cast<size_t>(it - order.begin());
}

}  // namespace

VDShippingTrackingBarView::VDShippingTrackingBarView() { configure(); }

VDShippingTrackingBarView::VDShippingTrackingBarView(const platform::Rect& frame) : View(frame) { configure(); }

void VDShippingTrackingBarView::configure() { setClipsToBounds(true); }

const Ref<platform::LayoutConstraint>& VDShippingTrackingBarView::heightConstraint() {
  if (!heightConstraint_) {
    heightConstraint_ = platform::LayoutConstraint::makeConstant(platform::retained<View>(this),
                                                                 platform::LayoutAttribute::Height, kHeight);
    addConstraint(heightConstraint_);
  }
  return heightConstraint_;
}

bool VDShippingTrackingBarView::collapsed() { return heightConstraint()->isCollapsed(); }

bool VDShippingTrackingBarView::heightConstraintCollapsedForContent(const Segments& segments) {
  return segments.empty();
}

double VDShippingTrackingBarView::measureHeightWithSegments(const Segments& segments) {
  return heightConstraintCollapsedForContent(segments) ? 0 : kHeight;
}

void VDShippingTrackingBarView::setupWithSegments(const Segments& segments) {
  heightConstraint()->setCollapsed(heightConstraintCollapsedForContent(segments));
  setHidden(heightConstraint()->isCollapsed());
  // The same segments as before: the views stand.
  if (hasSegments_ && segments == segments_) return;
  hasSegments_ = true;
  segments_ = segments;
  for (auto subview : std::vector<Ref<View>>(subviews())) subview->removeFromSuperview();
  sortedSegmentHolders_ = createSegmentHolders(sortSegments(segments));
  for (const auto& holder : sortedSegmentHolders_) {
    if (holder->segmentView) addSubview(holder->segmentView);
    if (holder->label) addSubview(holder->label);
  }
  setNeedsLayout();
}

VDShippingTrackingBarView::Segments VDShippingTrackingBarView::sortSegments(const Segments& segments) {
  std::vector<std::pair<size_t, Ref<VDShippingTrackingBarSegment>>> indexed;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i]) indexed.emplace_back(i, segments[i]);
  }
  std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) {
    size_t typeA = typeIndex(a.second->type());
    size_t typeB = typeIndex(b.second->type());
    if (typeA != typeB) return typeA > typeB;
    return a.first > b.first;
  });
  Segments sorted;
  for (auto& [index, segment] : indexed) sorted.push_back(segment);
  return sorted;
}

VDShippingTrackingBarView::Holders VDShippingTrackingBarView::createSegmentHolders(const Segments& sortedSegments) {
  Holders holders;
  for (const auto& segment : sortedSegments) {
    auto holder = std::make_shared<VDShippingTrackingBarSegmentHolder>();
    holder->segment = segment;
    const std::string& type = segment->type();
    if (type == VDShippingTrackingBarSegmentCircleTypeKey) {
      if (auto circle = std::dynamic_pointer_cast<VDShippingTrackingBarSegmentCircle>(segment)) {
        holder->segmentView = VDShippingTrackingBarSegmentViewFactory::buildCircle(*circle);
      }
    } else if (type == VDShippingTrackingBarSegmentDotTypeKey) {
      holder->segmentView = VDShippingTrackingBarSegmentViewFactory::buildDot(*segment);
    } else if (type == VDShippingTrackingBarSegmentSegmentBarTypeKey) {
      holder->segmentView = VDShippingTrackingBarSegmentViewFactory::buildBar(*segment);
    }
    holder->label = VDShippingTrackingBarSegmentViewFactory::buildLabel(*segment);
    holders.push_back(holder);
  }
  return holders;
}

double VDShippingTrackingBarView::realXPosition(double percent, const EdgeInsets& padding) const {
  return (frame().width() - padding.left - padding.right) * percent / 100 + padding.left;
}

double VDShippingTrackingBarView::realLenght(double percent, const EdgeInsets& padding) const {
  return (frame().width() - padding.left - padding.right) * percent / 100;
}

void VDShippingTrackingBarView::layoutNode(View& view, const VDShippingTrackingBarSegment& segment) {
  auto position = static_cast<float>(segment.position().value_or(0));
  view.setCenter(platform::Point{realXPosition(position, kNodePadding), frame().height() - kNodeCenterFromBottom});
}

void VDShippingTrackingBarView::layoutCircle(View& view, const VDShippingTrackingBarSegment& segment) {
  layoutNode(view, segment);
}

void VDShippingTrackingBarView::layoutDot(View& view, const VDShippingTrackingBarSegment& segment) {
  layoutNode(view, segment);
}

void VDShippingTrackingBarView::layoutBar(View& view, const VDShippingTrackingBarSegment& segment) {
  double length = 0;
  if (auto bar = dynamic_cast<const VDShippingTrackingBarSegmentBar*>(&segment)) length = bar->length().value_or(0);
  view.setFrame(platform::Rect(realXPosition(segment.position().value_or(0), kNodePadding),
                               frame().height() - kNodeCenterFromBottom - kBarHeight / 2,
                               realLenght(length, kNodePadding), kBarHeight));
}

void VDShippingTrackingBarView::layoutSubviews() {
  for (const auto& holder : sortedSegmentHolders_) {
    const auto& segment = *holder->segment;
    if (holder->segmentView) {
      if (segment.type() == VDShippingTrackingBarSegmentCircleTypeKey) {
        layoutCircle(*holder->segmentView, segment);
      } else if (segment.type() == VDShippingTrackingBarSegmentDotTypeKey) {
        layoutDot(*holder->segmentView, segment);
      } else if (segment.type() == VDShippingTrackingBarSegmentSegmentBarTypeKey) {
        layoutBar(*holder->segmentView, segment);
      }
    }
    if (holder->label) {
      const EdgeInsets none;
      double width = holder->label->frame().width();
      double x = realXPosition(std::trunc(segment.position().value_or(0)), none);
      x = std::min(x, realXPosition(100, none) - width / 2);
      x = std::max(x, realXPosition(0, none) + width / 2);
      holder->label->setCenter(platform::Point{x, holder->label->frame().height() / 2});
    }
  }
}

platform::Size VDShippingTrackingBarView::sizeThatFits(const platform::Size& fitting) const {
  double height = heightConstraint_ ? heightConstraint_->effectiveConstant() : kHeight;
  return platform::Size{frame().width(), height};
}
