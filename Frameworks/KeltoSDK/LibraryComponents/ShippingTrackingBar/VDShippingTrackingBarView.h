#pragma once
// A shipment's progress bar: coloured stretches, round nodes and dots placed at percentages of the width,
// each with an optional caption above it. The bar is 30 points high, or collapsed (no height) and hidden
// when it has no segments.
//
//   auto bar = std::make_shared<VDShippingTrackingBarView>(platform::Rect(0, 0, 320, 30));
//   bar->setupWithSegments(segments);   // from VDShippingTrackingBarSegment::createSegmentWithDictionary

#include <vector>

#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegmentHolder.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDShippingTrackingBarView : public platform::View {
  VD_OBJECT(VDShippingTrackingBarView)

 public:
  using Segments = std::vector<platform::Ref<VDShippingTrackingBarSegment>>;
  using Holders = std::vector<platform::Ref<VDShippingTrackingBarSegmentHolder>>;

  static constexpr double kHeight = 30;

  VDShippingTrackingBarView();
  explicit VDShippingTrackingBarView(const platform::Rect& frame);

  // Collapses and hides the bar when the list is empty; rebuilds the subviews unless the list holds the same
  // segment objects as the last one.
  void setupWithSegments(const Segments& segments);
  bool collapsed();

  const Segments& segments() const { return segments_; }
  const Holders& sortedSegmentHolders() const { return sortedSegmentHolders_; }
  // The bar's own height constraint (30 points), made on first use.
  const platform::Ref<platform::LayoutConstraint>& heightConstraint();

  // Points from a percentage of the width inside `padding`.
  double realXPosition(double percent, const platform::EdgeInsets& padding) const;
  double realLenght(double percent, const platform::EdgeInsets& padding) const;
  void layoutCircle(platform::View& view, const VDShippingTrackingBarSegment& segment);
  void layoutDot(platform::View& view, const VDShippingTrackingBarSegment& segment);
  void layoutBar(platform::View& view, const VDShippingTrackingBarSegment& segment);

  static double measureHeightWithSegments(const Segments& segments);
  static bool heightConstraintCollapsedForContent(const Segments& segments);
  // Drawing order: bars, then circles, then dots, each group in reverse input order.
  static Segments sortSegments(const Segments& segments);
  static Holders createSegmentHolders(const Segments& sortedSegments);

  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;

 private:
  void configure();
  void layoutNode(platform::View& view, const VDShippingTrackingBarSegment& segment);

  Segments segments_;
  bool hasSegments_ = false;
  Holders sortedSegmentHolders_;
  platform::Ref<platform::LayoutConstraint> heightConstraint_;
};
