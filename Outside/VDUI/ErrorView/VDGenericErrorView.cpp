#include "VDUI/ErrorView/VDGenericErrorView.h"

#include <algorithm>

#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;
using platform::Size;

VD_REGISTER_CLASS(VDGenericErrorView, View);

namespace {
constexpr double kSideMargin = 32;
constexpr double kDefaultImageSide = 120;
constexpr double kImageToTitle = 24;
constexpr double kTitleToSubtitle = 8;
constexpr double kSubtitleToButton = 32;
constexpr double kMaxButtonWidth = 280;
}  // namespace

VDGenericErrorView::VDGenericErrorView()
    : imageView_(std::make_shared<platform::ImageView>()),
      titleLabel_(std::make_shared<platform::Label>()),
      subtitleLabel_(std::make_shared<platform::Label>()),
      retryButton_(std::make_shared<VDButton>(0)) {
  setBackgroundColor(vd_bigErrorBackgroundDefaultColor());
  imageView_->setAccessibilityIdentifier("generic_error_image");
  imageView_->setContentMode(platform::ContentMode::Center);
  titleLabel_->setAccessibilityIdentifier("generic_error_title");
  titleLabel_->setFont(vd_semiboldSystemFontOfSize(kVDFontsSizeXLarge));
  titleLabel_->setTextColor(vd_kelto_black());
  subtitleLabel_->setAccessibilityIdentifier("generic_error_subtitle");
  subtitleLabel_->setFont(vd_lightSystemFontOfSize(kVDFontsSizeMedium));
  subtitleLabel_->setTextColor(vd_kelto_dark_grey());
  for (const auto& label : {titleLabel_, subtitleLabel_}) {
    label->setNumberOfLines(0);
    label->setTextAlignment(platform::TextAlignment::Center);
  }
  retryButton_->setAccessibilityIdentifier("generic_error_button");
  updateButton();
}

// The parts join the tree once the view is held by a shared pointer (a constructor cannot link them back).
void VDGenericErrorView::installParts() {
  if (partsInstalled_ || weak_from_this().expired()) return;
  partsInstalled_ = true;
  addSubview(imageView_);
  addSubview(titleLabel_);
  addSubview(subtitleLabel_);
  addSubview(retryButton_);
  platform::Weak<VDGenericErrorView> weak = self<VDGenericErrorView>();
  retryButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    auto view = weak.lock();
    if (!view) return;
    if (auto block = view->actionBlock_) block();
  });
}

void VDGenericErrorView::didMoveToSuperview() { installParts(); }

Ref<VDGenericErrorView> VDGenericErrorView::genericErrorViewWithImageTitleSubtitleButtonTitleActionBlock(
    std::optional<platform::Image> image, std::optional<std::string> title, std::optional<std::string> subtitle,
    std::optional<std::string> buttonTitle, std::function<void()> actionBlock) {
  auto view = std::make_shared<VDGenericErrorView>();
  view->installParts();
  view->setImage(std::move(image));
  view->setTitle(std::move(title));
  view->setSubtitle(std::move(subtitle));
  view->setButtonTitle(std::move(buttonTitle));
  view->setActionBlock(std::move(actionBlock));
  return view;
}

void VDGenericErrorView::setImage(std::optional<platform::Image> image) {
  imageView_->setImage(std::move(image));
  setNeedsLayout();
}

void VDGenericErrorView::setTitle(std::optional<std::string> title) {
  titleLabel_->setText(std::move(title).value_or(""));
  setNeedsLayout();
}

void VDGenericErrorView::setSubtitle(std::optional<std::string> subtitle) {
  subtitleLabel_->setText(std::move(subtitle).value_or(""));
  setNeedsLayout();
}

void VDGenericErrorView::setButtonTitle(std::optional<std::string> title) {
  retryButton_->setButtonTitle(std::move(title).value_or(""));
  updateButton();
}

void VDGenericErrorView::setRetryButtonVisible(bool visible) {
  retryButtonVisible_ = visible;
  updateButton();
}

void VDGenericErrorView::updateButton() {
  retryButton_->setHidden(!retryButtonVisible_ || retryButton_->title().empty());
  setNeedsLayout();
}

std::vector<Ref<LayoutConstraint>> VDGenericErrorView::getConstraintsToSuperView() {
  auto self = this->self<View>();
  auto super = superview();
  if (!super) return {};
  std::vector<Ref<LayoutConstraint>> constraints;
  for (auto attribute : {LayoutAttribute::Leading, LayoutAttribute::Top}) {
    constraints.push_back(LayoutConstraint::make(self, attribute, LayoutRelation::Equal, super, attribute));
  }
  for (auto attribute : {LayoutAttribute::Trailing, LayoutAttribute::Bottom}) {
    constraints.push_back(LayoutConstraint::make(super, attribute, LayoutRelation::Equal, self, attribute));
  }
  return constraints;
}

VDGenericErrorView::Column VDGenericErrorView::measure(double width) const {
  Column c;
  double inner = std::max(1.0, width - 2 * kSideMargin);
  Size image = imageView_->sizeThatFits({inner, platform::kUnlimited});
  c.image = (image.width <= 0 || image.height <= 0) ? Size{kDefaultImageSide, kDefaultImageSide} : image;
  c.title = titleLabel_->text().empty() ? Size{} : titleLabel_->sizeThatFits({inner, platform::kUnlimited});
  c.subtitle = subtitleLabel_->text().empty() ? Size{} : subtitleLabel_->sizeThatFits({inner, platform::kUnlimited});
  if (!retryButton_->isHidden()) {
    Size button = retryButton_->sizeThatFits({inner, platform::kUnlimited});
    c.button = {std::min(inner, kMaxButtonWidth), button.height};
  }
  c.height = c.image.height;
  if (c.title.height > 0) c.height += kImageToTitle + c.title.height;
  if (c.subtitle.height > 0) c.height += kTitleToSubtitle + c.subtitle.height;
  if (c.button.height > 0) c.height += kSubtitleToButton + c.button.height;
  return c;
}

Size VDGenericErrorView::sizeThatFits(const Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = fitting.width == platform::kUnlimited ? platform::kDefaultScreenBounds.width() : fitting.width;
  return {width, measure(width).height + 2 * kSideMargin};
}

void VDGenericErrorView::layoutSubviews() {
  installParts();
  const Size size = bounds().size;
  Column c = measure(size.width);
  double inner = std::max(0.0, size.width - 2 * kSideMargin);
  double y = std::max(kSideMargin, (size.height - c.height) / 2);
  imageView_->setFrame({(size.width - c.image.width) / 2, y, c.image.width, c.image.height});
  y += c.image.height;
  if (c.title.height > 0) y += kImageToTitle;
  titleLabel_->setFrame({kSideMargin, y, inner, c.title.height});
  y += c.title.height;
  if (c.subtitle.height > 0) y += kTitleToSubtitle;
  subtitleLabel_->setFrame({kSideMargin, y, inner, c.subtitle.height});
  y += c.subtitle.height;
  if (c.button.height > 0) {
    y += kSubtitleToButton;
    retryButton_->setFrame({(size.width - c.button.width) / 2, y, c.button.width, c.button.height});
  }
}
