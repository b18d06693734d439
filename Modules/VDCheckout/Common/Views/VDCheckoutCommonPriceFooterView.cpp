#include "VDCheckout/Common/Views/VDCheckoutCommonPriceFooterView.h"

#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "UI/Layers/Layer.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDCheckoutCommonPriceFooterView, View);

namespace {

constexpr double kPriceFontSize = 22;
constexpr double kCollapsedRowBottom = 0;
constexpr double kCollapsedRowTop = 15;
constexpr double kShadowRadius = 10;
constexpr double kShadowOpacity = 0.15;

void setConstant(const platform::Weak<platform::LayoutConstraint>& constraint, double constant) {
  if (auto c = constraint.lock()) c->setConstant(constant);
}

}  // namespace

void VDCheckoutCommonPriceFooterView::layoutFooter() {
  if (auto title = titleLabel.lock()) {
    title->setFont(vd_lightSystemFontOfSize(kVDFontsSizeSmall));
    title->setTextColor(vd_kelto_dark_grey());
    title->setText(titleString.value_or(""));
  }
  if (auto price = priceLabel.lock()) {
    price->setFont(vd_lightSystemFontOfSize(kPriceFontSize));
    price->setTextColor(vd_kelto_black());
    price->setAttributedText(currentPriceString);
  }
  auto discountTitle = discountTitleLabel.lock();
  auto oldPrice = oldPriceLabel.lock();
  auto amount = discountAmountLabel.lock();
  if (discountTitleString && !discountTitleString->empty()) {
    if (oldPrice) oldPrice->setAttributedText(oldPriceString);
    if (amount) amount->setAttributedText(couponString);
    if (discountTitle) discountTitle->setText(*discountTitleString);
  } else {
    for (const auto& label : {oldPrice, amount, discountTitle}) {
      if (label) label->setText("");
    }
    setConstant(discountTitleLabelBottomConstraint, kCollapsedRowBottom);
    setConstant(discountAmountLabelBottomConstraint, kCollapsedRowBottom);
    setConstant(discountTitleLabelTopConstraint, kCollapsedRowTop);
    setConstant(discountAmountLabelTopConstraint, kCollapsedRowTop);
  }
  if (enableCouponLoad) makeDiscountTitleLabelClickable();
  if (discountTitle) VDTestHelper::setAccessibilityIdForView("discount_link", discountTitle);
  setClipsToBounds(false);
  const auto& shadow = layer();
  shadow->setMasksToBounds(false);
  shadow->setShadowOffset({0, 0});
  shadow->setShadowRadius(kShadowRadius);
  shadow->setShadowColor(platform::Color::black());
  shadow->setShadowOpacity(kShadowOpacity);
}

void VDCheckoutCommonPriceFooterView::makeDiscountTitleLabelClickable() {
  auto label = discountTitleLabel.lock();
  if (!label) return;
  auto weak = weakSelf<VDCheckoutCommonPriceFooterView>();
  label->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
    if (auto footer = weak.lock()) footer->goToCouponModal();
  }));
  label->setUserInteractionEnabled(true);
  label->setTextColor(vd_kelto_blue());
}

void VDCheckoutCommonPriceFooterView::goToCouponModal() {
  if (couponLinkActionBlock) couponLinkActionBlock();
}
