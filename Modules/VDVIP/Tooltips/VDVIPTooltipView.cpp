#include "VDVIP/Tooltips/VDVIPTooltipView.h"

#include "UI/Layers/Layer.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"
#include "VDUI/Extensions/VDFontExtensions.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VDVIP/Utils/VDVIPViewHelpers.h"

VD_REGISTER_CLASS(VDVIPTooltipView, VDVIPView);

namespace {

constexpr double kTextSize = 14;
constexpr double kBubbleCornerRadius = 2;
constexpr double kShadowOpacity = 0.15;
constexpr double kShadowRadius = 3;
constexpr double kShadowCornerRadius = 5;

}  // namespace

platform::Ref<VDVIPTooltipView> VDVIPTooltipView::instance() {
  auto view = std::make_shared<VDVIPTooltipView>();
  view->setAccessibilityIdentifier("VDVIPTooltipView");
  view->container = std::make_shared<platform::View>();
  view->tooltipCorner = std::make_shared<platform::ImageView>(platform::Image::named("VDVIPTooltipCorner"));
  view->imageContainer = std::make_shared<platform::ImageView>();
  view->imageContainer->setFrame({0, 0, kIconWidth, kIconWidth});
  view->textLabel = std::make_shared<platform::Label>();
  view->textLabel->setNumberOfLines(0);
  view->crossImageView = std::make_shared<platform::ImageView>(platform::Image::named("VDVIPTooltipCross"));
  view->addSubview(view->tooltipCorner);
  view->addSubview(view->container);
  for (const auto& part : std::initializer_list<platform::Ref<platform::View>>{view->imageContainer, view->textLabel,
                                                                               view->crossImageView}) {
    view->container->addSubview(part);
  }
  view->heightConstraint = platform::heightAnchor(view).constraintEqualToConstant(kShownHeight);
  view->imageWidthConstraint = platform::widthAnchor(view->imageContainer).constraintEqualToConstant(kIconWidth);
  view->imageTextSpacingConstraint =
      platform::leadingAnchor(view->textLabel)
          .constraintEqualToAnchor(platform::trailingAnchor(view->imageContainer), kIconTextSpacing);
  platform::activateConstraints({view->heightConstraint, view->imageWidthConstraint, view->imageTextSpacingConstraint});
  view->awakeFromNib();
  return view;
}

void VDVIPTooltipView::awakeFromNib() {
  imageContainer->setCornerRadius(imageContainer->frame().width() / 2);
  container->setCornerRadius(kBubbleCornerRadius);
  textLabel->setFont(vd_regularSystemFontOfSize(kTextSize));
  loyaltyHeightConstraint = heightConstraint->constant();
}

void VDVIPTooltipView::initWithTooltipModel(const VDVIPTooltipModel& model) {
  updateText(model.text);
  if (!model.showIcon) hideIcon();
  hideArrow(!model.showArrow);
  std::optional<platform::Color> iconBackground;
  if (model.backgroundColor) iconBackground = vd_colorWithHexString(*model.backgroundColor);
  updateImageResourceUrlBackground(model.resourceName, model.imageUrl, iconBackground);
  if (model.tooltipbackgroundColor) {
    auto color = vd_colorWithHexString(*model.tooltipbackgroundColor);
    container->setBackgroundColor(color);
    tooltipCorner->setTintColor(color);
  }
  if (model.tooltipCrossColor) crossImageView->setTintColor(vd_colorWithHexString(*model.tooltipCrossColor));
  setTooltipHidden(false);
}

void VDVIPTooltipView::processAttributesForTagAttributes(const std::string&, VDHtmlTagAttributes&) {}

void VDVIPTooltipView::updateText(const std::optional<std::string>& html) {
  if (!html) return;
  auto text = VDHtml::attributedStringWithHtmlAttributesProviderAttributes(
      *html, this, {vd_regularSystemFontOfSize(kTextSize), std::nullopt, std::nullopt});
  // A text the converter cannot read leaves the label as it was.
  if (text.ok()) textLabel->setAttributedText(std::move(text.value()));
}

void VDVIPTooltipView::setLabelTextColor(const platform::Color& color) { textLabel->setTextColor(color); }

void VDVIPTooltipView::setImageByNameBackgroundColor(const std::optional<std::string>& name,
                                                     const std::optional<std::string>& hex) {
  std::optional<platform::Color> color;
  if (hex && !hex->empty()) color = vd_colorWithHexString(*hex);
  updateImageResourceUrlBackground(name, std::nullopt, color);
}

void VDVIPTooltipView::updateImageResourceUrlBackground(const std::optional<std::string>& name,
                                                        const std::optional<std::string>& url,
                                                        const std::optional<platform::Color>& background) {
  if (background) imageContainer->setBackgroundColor(background);
  if (name && !name->empty()) {
    imageContainer->setImageName(*name);
    imageContainer->setHidden(false);
  } else if (url && !url->empty()) {
    imageContainer->setImageURL(*url);
    imageContainer->setHidden(false);
  } else {
    imageContainer->setHidden(true);
  }
}

void VDVIPTooltipView::hideIcon() {
  imageWidthConstraint->setConstant(0);
  imageTextSpacingConstraint->setConstant(0);
}

void VDVIPTooltipView::hideArrow(bool hidden) { tooltipCorner->setHidden(hidden); }

void VDVIPTooltipView::setTooltipHidden(bool hidden) {
  setHidden(hidden);
  heightConstraint->setConstant(hidden ? 0 : loyaltyHeightConstraint);
}

void VDVIPTooltipView::setShadow() {
  const auto& shadow = container->layer();
  shadow->setShadowColor(platform::Color::black());
  shadow->setShadowOpacity(kShadowOpacity);
  shadow->setShadowRadius(kShadowRadius);
  shadow->setShadowOffset({0, 0});
  shadow->setMasksToBounds(false);
  shadow->setCornerRadius(kShadowCornerRadius);
}

void VDVIPTooltipView::onTapCloseIcon() {
  if (onTouchClose) onTouchClose();
}
