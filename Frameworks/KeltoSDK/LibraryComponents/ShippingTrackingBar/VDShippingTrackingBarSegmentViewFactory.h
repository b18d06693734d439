#pragma once
// The views of one segment of the shipment tracking bar: its mark (circle, dot or bar) and its caption.

#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarCircleView.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegment.h"
#include "UI/Controls/Label.h"

class VDShippingTrackingBarSegmentViewFactory {
 public:
  // A label showing the caption, sized to fit; nothing without one.
  static platform::Ref<platform::Label> buildLabel(const VDShippingTrackingBarSegment& segment);
  // A circle with the segment's colour and, when the segment names one, the app's image of that name. The name
  // comes from the server: it is used only as a plain resource name, never as a path.
  static platform::Ref<VDShippingTrackingBarCircleView> buildCircle(const VDShippingTrackingBarSegmentCircle& segment);
  // A 6 x 6 oval filled with the segment's colour.
  static platform::Ref<VDShippingTrackingBarShapeView> buildDot(const VDShippingTrackingBarSegment& segment);
  // A plain view in the segment's colour.
  static platform::Ref<platform::View> buildBar(const VDShippingTrackingBarSegment& segment);
};
