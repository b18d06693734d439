#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorView.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"
#include "VDUI/Extensions/VDColorExtensions.h"

VD_REGISTER_ABSTRACT_CLASS(VDLoginErrorView, View);

VDLoginErrorView::VDLoginErrorView(Token)
    : errorImageView_(std::make_shared<platform::ImageView>()),
      errorMessageLabel_(std::make_shared<platform::Label>()) {
  addSubview(errorImageView_);
  addSubview(errorMessageLabel_);
  awakeFromNib();
}

platform::Ref<VDLoginErrorView> VDLoginErrorView::errorViewWithErrorDescription(const std::string& message) {
  auto view = std::make_shared<VDLoginErrorView>(Token{});
  view->setErrorDescription(message);
  return view;
}

void VDLoginErrorView::awakeFromNib() {
  // The background stretches between caps of 10 points at the top and the bottom.
  errorImageView_->setImage(vd_sdkImageNamed(kVDLoginErrorBackgroundImage));
  errorImageView_->setContentMode(platform::ContentMode::ScaleToFill);
  errorMessageLabel_->setTextColor(vd_errorCellColor());
  errorMessageLabel_->setFont(platform::Font::system(13));
  errorMessageLabel_->setNumberOfLines(0);
}

platform::Size VDLoginErrorView::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width > 0 && fitting.width < platform::kUnlimited ? fitting.width : frame().width();
  double textWidth = std::max(0.0, width - 2 * kVDLoginErrorViewPadding);
  auto text = errorMessageLabel_->sizeThatFits(platform::Size{textWidth, platform::kUnlimited});
  return platform::Size{width, text.height + 2 * kVDLoginErrorViewPadding};
}

void VDLoginErrorView::layoutSubviews() {
  double width = bounds().width();
  errorImageView_->setFrame(platform::Rect(0, 0, width, bounds().height()));
  double textWidth = std::max(0.0, width - 2 * kVDLoginErrorViewPadding);
  auto text = errorMessageLabel_->sizeThatFits(platform::Size{textWidth, platform::kUnlimited});
  errorMessageLabel_->setFrame(
      platform::Rect(kVDLoginErrorViewPadding, kVDLoginErrorViewPadding, textWidth, text.height));
  // Long messages wrap at the label's current width.
  errorMessageLabel_->setPreferredMaxLayoutWidth(errorMessageLabel_->frame().width());
}
