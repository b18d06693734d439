#pragma once
// A segment of the shipment tracking bar with the views made for it.

#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegment.h"
#include "UI/Controls/Label.h"

class VDShippingTrackingBarSegmentHolder : public platform::Object {
  VD_OBJECT(VDShippingTrackingBarSegmentHolder)

 public:
  platform::Ref<VDShippingTrackingBarSegment> segment;
  platform::Ref<platform::View> segmentView;
  platform::Ref<platform::Label> label;
};
