#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegmentViewFactory.h"

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Files/Files.h"

using platform::Ref;

Ref<platform::Label> VDShippingTrackingBarSegmentViewFactory::buildLabel(const VDShippingTrackingBarSegment& segment) {
  if (!segment.attributedLabel()) return nullptr;
  auto label = std::make_shared<platform::Label>();
  label->setAttributedText(*segment.attributedLabel());
  label->sizeToFit();
  return label;
}

Ref<VDShippingTrackingBarCircleView> VDShippingTrackingBarSegmentViewFactory::buildCircle(
    const VDShippingTrackingBarSegmentCircle& segment) {
  auto circle = VDShippingTrackingBarCircleView::createInstance();
  std::optional<platform::Image> icon;
  if (segment.icon() && platform::files::isPlainFileName(*segment.icon())) {
    if (auto bundle = platform::Bundle::main()) {
      if (auto found = bundle->imageNamed(*segment.icon())) {
        icon = platform::Image::named(found->name, found->width, found->height);
      }
    }
  }
  circle->setupWithIcon(icon, segment.color());
  return circle;
}

Ref<VDShippingTrackingBarShapeView> VDShippingTrackingBarSegmentViewFactory::buildDot(
    const VDShippingTrackingBarSegment& segment) {
  auto dot = std::make_shared<VDShippingTrackingBarShapeView>(platform::Rect(0, 0, 6, 6));
  dot->shapeLayer().fillColor = segment.color();
  return dot;
}

Ref<platform::View> VDShippingTrackingBarSegmentViewFactory::buildBar(const VDShippingTrackingBarSegment& segment) {
  auto bar = std::make_shared<platform::View>();
  bar->setBackgroundColor(segment.color());
  return bar;
}
