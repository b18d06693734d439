#include "KeltoSDK/LibraryComponents/ShippingTrackingBar/VDShippingTrackingBarCircleView.h"

using platform::Color;
using platform::Rect;

VD_REGISTER_CLASS(VDShippingTrackingBarShapeView, View);
VD_REGISTER_CLASS(VDShippingTrackingBarCircleView, VDShippingTrackingBarShapeView);

VDShippingTrackingBarShapeView::VDShippingTrackingBarShapeView(const Rect& frame) : View(frame) {
  shapeLayer_.ovalInRect = Rect(0, 0, frame.width(), frame.height());
}

std::string VDShippingTrackingBarShapeView::debugAttributes() const {
  return "oval fill=" + (shapeLayer_.fillColor ? shapeLayer_.fillColor->hexString() : std::string("clear"));
}

platform::Ref<VDShippingTrackingBarCircleView> VDShippingTrackingBarCircleView::createInstance() {
  return std::make_shared<VDShippingTrackingBarCircleView>(Rect(0, 0, 10, 10));
}

VDShippingTrackingBarCircleView::VDShippingTrackingBarCircleView(const Rect& frame)
    : VDShippingTrackingBarShapeView(frame), imageView_(std::make_shared<platform::ImageView>()) {
  imageView_->setFrame(Rect(0, 0, 8, 8));
  imageView_->setContentMode(platform::ContentMode::ScaleAspectFit);
  imageView_->setTintColor(Color::white());
  imageView_->setCenter(platform::Point{frame.width() / 2, frame.height() / 2});
  imageView_->setAutoresizingMask(
      platform::Autoresizing::kFlexibleLeftMargin | platform::Autoresizing::kFlexibleRightMargin |
      platform::Autoresizing::kFlexibleTopMargin | platform::Autoresizing::kFlexibleBottomMargin);
  addSubview(imageView_);
}

void VDShippingTrackingBarCircleView::setupWithIcon(const std::optional<platform::Image>& icon,
                                                    const std::optional<Color>& color) {
  if (!icon) {
    imageView_->setHidden(true);
  } else {
    shapeLayer().strokeColor = Color::clear();
    imageView_->setHidden(false);
    imageView_->setImage(icon);
  }
  shapeLayer().fillColor = color ? *color : Color::clear();
}
