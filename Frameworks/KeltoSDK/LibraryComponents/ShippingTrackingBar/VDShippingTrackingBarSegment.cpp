#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarSegment.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarColorPalette.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDUI/Html/VDHtml.h"

using platform::Ref;

VD_REGISTER_CLASS(VDShippingTrackingBarSegment, Object);
VD_REGISTER_CLASS(VDShippingTrackingBarSegmentBar, VDShippingTrackingBarSegment);
VD_REGISTER_CLASS(VDShippingTrackingBarSegmentCircle, VDShippingTrackingBarSegment);
VD_REGISTER_CLASS(VDShippingTrackingBarSegmentDot, VDShippingTrackingBarSegment);

Ref<VDShippingTrackingBarSegment> VDShippingTrackingBarSegment::createSegmentWithDictionary(
    const platform::json::Value* dictionary) {
  const platform::json::Object* object = dictionary ? vd_asDictionary(*dictionary) : nullptr;
  if (!object) {
    platform::assertionFailure("Invalid parameter not satisfying: dictionary");
    return nullptr;
  }
  auto type = vd_stringForKey(*object, "type");
  if (type == VDShippingTrackingBarSegmentCircleTypeKey) {
    return std::make_shared<VDShippingTrackingBarSegmentCircle>(*object);
  }
  if (type == VDShippingTrackingBarSegmentDotTypeKey) return std::make_shared<VDShippingTrackingBarSegmentDot>(*object);
  if (type == VDShippingTrackingBarSegmentSegmentBarTypeKey) {
    return std::make_shared<VDShippingTrackingBarSegmentBar>(*object);
  }
  platform::assertionFailure("Segment not supported");
  return nullptr;
}

VDShippingTrackingBarSegment::VDShippingTrackingBarSegment(const platform::json::Object& dictionary) {
  type_ = vd_stringForKey(dictionary, "type").value_or("");
  label_ = vd_stringForKey(dictionary, "label");
  position_ = vd_numberForKey(dictionary, "position");
  if (auto hex = vd_stringForKey(dictionary, "color")) {
    auto color = VDShippingTrackingBarColorPalette::colorWithHexString(*hex);
    if (color) color_ = *color;
  }
  if (label_) {
    VDHtmlAttributes attributes;
    attributes.font = vd_regularSystemFontOfSize(12);
    // A conversion error is ignored: the caption is whatever the converter gave, here nothing.
    attributedLabel_ = VDHtml::attributedStringWithHtmlAttributesError(*label_, attributes, nullptr);
  }
}

VDShippingTrackingBarSegmentBar::VDShippingTrackingBarSegmentBar(const platform::json::Object& dictionary)
    : VDShippingTrackingBarSegment(dictionary) {
  length_ = vd_numberForKey(dictionary, "length");
}

VDShippingTrackingBarSegmentCircle::VDShippingTrackingBarSegmentCircle(const platform::json::Object& dictionary)
    : VDShippingTrackingBarSegment(dictionary) {
  icon_ = vd_stringForKey(dictionary, "icon");
}
