#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKButton.h"

VD_REGISTER_CLASS(VDSDKButton, Button);

VDSDKButton::VDSDKButton() { initialice(); }

VDSDKButton::VDSDKButton(const platform::Rect& frame) {
  setFrame(frame);
  initialice();
}

void VDSDKButton::initialice() {
  backgroundImageName_ = kVDSDKButtonBackgroundImageName;
  backgroundImageCaps_ = platform::Size{9, 0};
  iconImageView_ = std::make_shared<platform::ImageView>();
  iconImageView_->setFrame(bounds());
  iconImageView_->setAutoresizingMask(
      platform::Autoresizing::kFlexibleLeftMargin | platform::Autoresizing::kFlexibleRightMargin |
      platform::Autoresizing::kFlexibleTopMargin | platform::Autoresizing::kFlexibleBottomMargin);
}

void VDSDKButton::setIcon(const std::optional<platform::Image>& icon) {
  if (!icon) {
    iconImageView_->removeFromSuperview();
    return;
  }
  iconImageView_->setFrame(platform::Rect((frame().width() - icon->width) / 2,
                                          (frame().height() - icon->height) / 2 - 1, icon->width, icon->height));
  iconImageView_->setImage(icon);
  addSubview(iconImageView_);
}

std::string VDSDKButton::debugAttributes() const {
  std::string attributes = Button::debugAttributes();
  if (iconImageView_->superview())
    attributes += (attributes.empty() ? "" : " ") + std::string("icon=") + iconImageView_->imageName();
  return attributes;
}
