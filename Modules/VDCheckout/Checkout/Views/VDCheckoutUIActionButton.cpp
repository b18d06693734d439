#include "VDCheckout/Checkout/Views/VDCheckoutUIActionButton.h"

#include "VDCheckout/Common/Utils/VDCheckoutCommonColors.h"

VD_REGISTER_CLASS(VDCheckoutUIActionButton, Button);

namespace {

constexpr double kCornerRadius = 4;
constexpr double kBorderWhiteLevel = 0.8;

}  // namespace

void VDCheckoutUIActionButton::awakeFromNib() { setDefaultHeightContraint(); }

void VDCheckoutUIActionButton::setDefaultHeightContraint() {
  if (auto height = heightConstraint()) {
    height->setConstant(kDefaultHeight);
    return;
  }
  auto height = platform::LayoutConstraint::makeConstant(self<platform::View>(), platform::LayoutAttribute::Height,
                                                         kDefaultHeight);
  addConstraint(height);
  heightConstraint_ = height;
}

void VDCheckoutUIActionButton::setupForStyleFontSize(int64_t style, double fontSize) {
  setCornerRadius(kCornerRadius);
  setBorderWidth(0);
  setBorderColor(platform::Color::rgba(kBorderWhiteLevel, kBorderWhiteLevel, kBorderWhiteLevel, 1));
  buttonStyle_ = style;
  baseColor_ = vd_checkoutUIButtonPrimaryForegroundColor();
  highlightedColor_.reset();
  setBackgroundColor(baseColor_);
  mustChangeBackgroundColor_ = highlightedColor_.has_value();
  setupTitleStyleHighlightedColorFontSize(platform::Color::white(), std::nullopt, fontSize);
}

void VDCheckoutUIActionButton::setupTitleStyleHighlightedColorFontSize(
    const platform::Color& titleColor, const std::optional<platform::Color>& highlightedTitleColor, double fontSize) {
  setTitleFont(platform::Font::system(fontSize));
  setTitleColor(titleColor, platform::ControlState::Normal);
  setTitleColor(highlightedTitleColor.value_or(titleColor), platform::ControlState::Highlighted);
}

void VDCheckoutUIActionButton::setHighlighted(bool highlighted) {
  if (highlighted != isHighlighted() && mustChangeBackgroundColor_) {
    setBackgroundColor(highlighted ? highlightedColor_ : baseColor_);
  }
  Button::setHighlighted(highlighted);
}
