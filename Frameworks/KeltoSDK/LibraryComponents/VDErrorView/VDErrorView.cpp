#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorView.h"

#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDBigErrorView.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDSmallErrorViewFixed.h"
#include "VDCommons/Extensions/VDStringExtensions.h"

VD_REGISTER_CLASS(VDErrorView, View);

platform::Ref<VDErrorView> VDErrorView::errorViewForType(int64_t type) {
  if (type == VDErrorViewTypeSmallFixed) return make<VDSmallErrorViewFixed>(platform::Rect(0, 0, 320, 416));
  if (type == VDErrorViewTypeSmall) return make<VDSmallErrorView>(platform::Rect(0, 0, 320, 44));
  return make<VDBigErrorView>(platform::Rect(0, 0, 320, 416));
}

void VDErrorView::initWithFrame(const platform::Rect& frame) {
  setFrame(frame);
  errorImageView_ = std::make_shared<platform::ImageView>();
  errorImageView_->setFrame(errorImageViewFrame());
  if (auto path = errorImagePath()) errorImageView_->setImage(vd_sdkImageNamed(*path));
  errorImageView_->setContentMode(platform::ContentMode::Center);
  addSubview(errorImageView_);

  errorDescription_ = std::make_shared<platform::Label>();
  errorDescription_->setFrame(errorDescriptionFrame());
  errorDescription_->setBackgroundColor(platform::Color::clear());
  errorDescription_->setFont(errorDescriptionFont());
  errorDescription_->setNumberOfLines(0);
  errorDescription_->setTextAlignment(platform::TextAlignment::Center);
  VDTestHelper::setAccessibilityIdForView(kVDErrorViewDescriptionAccessibilityId, errorDescription_);
  addSubview(errorDescription_);

  tryAgainButton_ = std::make_shared<VDSDKButton>(tryAgainButtonFrame());
  if (auto path = tryAgainImagePath()) tryAgainButton_->setIcon(vd_sdkImageNamed(*path));
  addSubview(tryAgainButton_);
}

void VDErrorView::setErrorText(const std::string& text) { errorDescription_->setText(text); }

void VDErrorView::setErrorImage(const std::optional<platform::Image>& image) { errorImageView_->setImage(image); }

void VDErrorView::setTryAgainImage(const std::optional<platform::Image>& image) {
  platform::Size size = image ? image->size() : platform::Size{};
  auto frame = tryAgainButton_->frame();
  tryAgainButton_->setFrame(platform::Rect(frame.origin, platform::Size{size.width + 15, size.height + 15}));
  tryAgainButton_->setIcon(image);
}

void VDErrorView::setTryAgainTargetSelector(VDTargetAction action) {
  if (!action) return;
  tryAgainButton_->addAction(platform::ControlEvent::TouchUpInside,
                             [action = std::move(action)](platform::Control&) { action(); });
}

void VDErrorView::setTryAgainButtonHidden(bool hidden) { tryAgainButton_->setHidden(hidden); }

void VDErrorView::showWithTryAgainTargetSelector(VDTargetAction action) {
  setTryAgainTargetSelector(std::move(action));
  showAnimated(true);
}

double VDErrorView::measuredTextHeight(double width) const {
  return vd_boundingRectSizeWithSizeAndFont(errorDescription_->text(), platform::Size{width, platform::kUnlimited},
                                            errorDescription_->font())
      .height;
}

void VDErrorView::tellDelegate(void (VDErrorViewDelegate::*call)()) {
  if (auto d = delegate()) ((*d).*call)();
}

std::string VDErrorView::debugAttributes() const { return "type=" + std::to_string(type_); }
