#include <algorithm>

#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericBannerErrorView.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDSDKImages.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDUI/Buttons/VDButtonStylesFactory.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Rect;

VD_REGISTER_CLASS(VDFullScreenGenericErrorView, View);
VD_REGISTER_CLASS(VDGenericBannerErrorView, VDUISnackBarView);

namespace {

bool isServiceError(const platform::Error& error) {
  return VDErrorUtils::errorTypeFromCode(error.code) == VDErrorTypeService;
}

}  // namespace

// --- Full screen ------------------------------------------------------------------------------------------

VDFullScreenGenericErrorView::VDFullScreenGenericErrorView() : View(platform::kDefaultScreenBounds) {
  imageView_ = std::make_shared<platform::ImageView>();
  imageView_->setAccessibilityIdentifier("full_screen_error_image");
  imageView_->setContentMode(platform::ContentMode::Center);
  titleLabel_ = std::make_shared<platform::Label>();
  titleLabel_->setAccessibilityIdentifier("full_screen_error_title");
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setTextAlignment(platform::TextAlignment::Center);
  titleLabel_->setFont(vd_semiboldSystemFontOfSize(20));
  messageLabel_ = std::make_shared<platform::Label>();
  messageLabel_->setAccessibilityIdentifier("full_screen_error_message");
  messageLabel_->setNumberOfLines(0);
  messageLabel_->setTextAlignment(platform::TextAlignment::Center);
  messageLabel_->setFont(vd_regularSystemFontOfSize(16));
  actionButton_ = std::make_shared<VDButton>();
  actionButton_->setAccessibilityIdentifier("full_screen_error_button");
  for (const platform::Ref<platform::View>& part :
       {platform::Ref<platform::View>(imageView_), platform::Ref<platform::View>(titleLabel_),
        platform::Ref<platform::View>(messageLabel_), platform::Ref<platform::View>(actionButton_)}) {
    addSubview(part);
  }
  setBackgroundColor(platform::Color::white());
}

platform::Ref<VDFullScreenGenericErrorView> VDFullScreenGenericErrorView::fullScreenGenericErrorView() {
  auto view = std::make_shared<VDFullScreenGenericErrorView>();
  view->awakeFromNib();
  return view;
}

void VDFullScreenGenericErrorView::awakeFromNib() {
  actionButton_->setConfig(VDButtonStylesFactory::configForButtonType(2));
  setConnectionError();
  platform::Weak<VDFullScreenGenericErrorView> weak = self<VDFullScreenGenericErrorView>();
  actionButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->actionButtonTapped();
  });
}

void VDFullScreenGenericErrorView::setError(const platform::Error& error) {
  isServiceError(error) ? setServiceError() : setConnectionError();
}

void VDFullScreenGenericErrorView::setServiceError() {
  titleLabel_->setText(VDErrorUtils::localizedString("SERVICE_ERROR_TITLE"));
  messageLabel_->setText(VDErrorUtils::localizedString("SERVICE_ERROR_TEXT"));
  actionButton_->setButtonTitle(VDErrorUtils::localizedString("SERVICE_ERROR_BUTTON"));
  imageView_->setImage(vd_sdkImageNamed("VDGeneric_ic_error_msj"));
  setNeedsLayout();
}

void VDFullScreenGenericErrorView::setConnectionError() {
  titleLabel_->setText(VDErrorUtils::localizedString("CONNECTION_ERROR_TITLE"));
  messageLabel_->setText(VDErrorUtils::localizedString("CONNECTION_ERROR_TEXT"));
  actionButton_->setButtonTitle(VDErrorUtils::localizedString("CONNECTION_ERROR_BUTTON"));
  imageView_->setImage(vd_sdkImageNamed("VDGeneric_ic_connection"));
  setNeedsLayout();
}

void VDFullScreenGenericErrorView::setErrorImage(const std::optional<platform::Image>& image) {
  imageView_->setImage(image ? *image : vd_sdkImageNamed("VDGeneric_ic_connection"));
  setNeedsLayout();
}

void VDFullScreenGenericErrorView::setErrorTitleErrorMessage(const std::optional<std::string>& title,
                                                             const std::optional<std::string>& message) {
  titleLabel_->setText(title.value_or(""));
  messageLabel_->setText(message.value_or(""));
  setNeedsLayout();
}

void VDFullScreenGenericErrorView::setActionButtonText(const std::optional<std::string>& text) {
  if (text) actionButton_->setButtonTitle(*text);
}

void VDFullScreenGenericErrorView::setActionButtonHidden(bool hidden) { actionButton_->setHidden(hidden); }

void VDFullScreenGenericErrorView::actionButtonTapped() {
  if (actionButtonBlock_) actionButtonBlock_();
}

std::vector<platform::Ref<platform::LayoutConstraint>> VDFullScreenGenericErrorView::getConstraintsToSuperView() {
  using platform::LayoutAttribute;
  using platform::LayoutConstraint;
  using platform::LayoutRelation;
  auto view = self<platform::View>();
  auto parent = superview();
  return {
      LayoutConstraint::make(view, LayoutAttribute::Leading, LayoutRelation::Equal, parent, LayoutAttribute::Leading),
      LayoutConstraint::make(parent, LayoutAttribute::Trailing, LayoutRelation::Equal, view, LayoutAttribute::Trailing),
      LayoutConstraint::make(view, LayoutAttribute::Top, LayoutRelation::Equal, parent, LayoutAttribute::Top),
      LayoutConstraint::make(parent, LayoutAttribute::Bottom, LayoutRelation::Equal, view, LayoutAttribute::Bottom),
  };
}

void VDFullScreenGenericErrorView::layoutSubviews() {
  // A centred column: picture, 24 to the title, 8 to the message, 32 to the button; 32 points from the sides.
  double width = frame().width(), inner = std::max(0.0, width - 64);
  auto imageSize = imageView_->sizeThatFits({});
  auto titleSize = titleLabel_->sizeThatFits({inner, platform::kUnlimited});
  auto messageSize = messageLabel_->sizeThatFits({inner, platform::kUnlimited});
  auto buttonSize = actionButton_->sizeThatFits({inner, platform::kUnlimited});
  buttonSize.width = std::min(inner, std::max(buttonSize.width, 120.0));
  double height = imageSize.height + 24 + titleSize.height + 8 + messageSize.height +
                  (actionButton_->isHidden() ? 0 : 32 + buttonSize.height);
  double y = std::max(0.0, (frame().height() - height) / 2);
  imageView_->setFrame(Rect((width - imageSize.width) / 2, y, imageSize.width, imageSize.height));
  y += imageSize.height + 24;
  titleLabel_->setFrame(Rect(32, y, inner, titleSize.height));
  y += titleSize.height + 8;
  messageLabel_->setFrame(Rect(32, y, inner, messageSize.height));
  y += messageSize.height + 32;
  actionButton_->setFrame(Rect((width - buttonSize.width) / 2, y, buttonSize.width, buttonSize.height));
}

// --- Banner ------------------------------------------------------------------------------------------------

platform::Ref<VDGenericBannerErrorView> VDGenericBannerErrorView::smallGenericErrorView() {
  auto banner = std::make_shared<VDGenericBannerErrorView>();
  banner->setConnectionError();
  return banner;
}

void VDGenericBannerErrorView::setError(const platform::Error& error) {
  isServiceError(error) ? setServiceError() : setConnectionError();
}

void VDGenericBannerErrorView::setServiceError() {
  setMessage(VDErrorUtils::localizedString("SMALL_SERVICE_ERROR_TEXT"));
  setActionButtonText(VDErrorUtils::localizedString("SERVICE_ERROR_BUTTON"));
}

void VDGenericBannerErrorView::setConnectionError() {
  setMessage(VDErrorUtils::localizedString("SMALL_CONNECTION_ERROR_TEXT"));
  setActionButtonText(VDErrorUtils::localizedString("CONNECTION_ERROR_BUTTON"));
}
