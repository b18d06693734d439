// The checkout screens' price footer: built from its layout, filled and placed at the bottom of the screen's
// view (under topView when there is one).
#include "VDCheckout/Common/Utils/VDCheckoutCommonPriceFormatter.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonPriceFooterView.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::AttributedText;
using platform::Decimal;
using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;

namespace {

std::optional<platform::Font> fontOf(const platform::Weak<platform::Label>& label) {
  auto l = label.lock();
  return l ? std::optional(l->font()) : std::nullopt;
}

AttributedText formatted(const Decimal& amount, const std::optional<std::string>& currency,
                         const std::optional<platform::Font>& font) {
  return VDCheckoutCommonPriceFormatter::priceFormattedWithCurrency(
      currency, amount, VDCheckoutCommonPriceFormatter::shouldShowDecimals(amount), font);
}

}  // namespace

AttributedText VDCheckoutCommonViewController::attributedPriceStringCurrency(
    const Decimal& amount, const std::optional<std::string>& currency) {
  return formatted(amount, currency, priceFont_);
}

AttributedText VDCheckoutCommonViewController::attributedOldPriceCurrency(const Decimal& amount,
                                                                          const std::optional<std::string>& currency) {
  AttributedText text = formatted(amount, currency, oldPriceFont_);
  for (auto& run : text) run.strikethrough = true;
  return text;
}

AttributedText VDCheckoutCommonViewController::attributedDiscountAmountStringCurrency(
    const Decimal& amount, const std::optional<std::string>& currency) {
  AttributedText text = formatted(amount, currency, discountFont_);
  text.insert(text.begin(), platform::TextRun("- "));
  for (auto& run : text) run.color = vd_kelto_green();
  return text;
}

void VDCheckoutCommonViewController::
    loadPriceFooterWithTextPriceOriginalPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
        const std::string& text, const Decimal& price, const Decimal& originalPrice,
        const std::optional<std::string>& currency, const std::optional<Decimal>& couponAmount,
        const std::optional<std::string>& discountTitle, bool enableCouponLoad,
        std::function<void()> couponLoadActionBlock) {
  if (footer_) footer_->removeFromSuperview();
  footer_ = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonPriceFooterView>(
      VDCheckoutCommonPriceFooterView::staticClassName());
  if (!footer_) return;
  view()->addSubview(footer_);
  footer_->enableCouponLoad = enableCouponLoad;
  footer_->discountTitleString = discountTitle;
  footer_->couponLinkActionBlock = std::move(couponLoadActionBlock);
  // The labels' fonts as the layout gives them, before layoutFooter restyles the labels.
  priceFont_ = fontOf(footer_->priceLabel);
  oldPriceFont_ = fontOf(footer_->oldPriceLabel);
  discountFont_ = fontOf(footer_->discountAmountLabel);
  if (couponAmount) {
    footer_->couponString = attributedDiscountAmountStringCurrency(*couponAmount, currency);
    footer_->oldPriceString = attributedOldPriceCurrency(originalPrice, currency);
  }
  footer_->currentPriceString = attributedPriceStringCurrency(price, currency);
  footer_->titleString = text;
  footer_->layoutFooter();
  addConstraintsToFooter();
}

void VDCheckoutCommonViewController::loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
    const std::string& text, const Decimal& price, const std::optional<std::string>& currency,
    const std::optional<Decimal>& couponAmount, const std::optional<std::string>& discountTitle, bool enableCouponLoad,
    std::function<void()> couponLoadActionBlock) {
  Decimal toPay = price.subtracting(couponAmount.value_or(Decimal(0))).value_or(price);
  loadPriceFooterWithTextPriceOriginalPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
      text, toPay, price, currency, couponAmount, discountTitle, enableCouponLoad, std::move(couponLoadActionBlock));
}

void VDCheckoutCommonViewController::loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle(
    const std::string& text, const Decimal& price, const std::optional<std::string>& currency,
    const std::optional<Decimal>& couponAmount, const std::optional<std::string>& discountTitle) {
  loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(text, price, currency, couponAmount,
                                                                                discountTitle, false, nullptr);
}

void VDCheckoutCommonViewController::addConstraintsToFooter() {
  if (!footer_) return;
  auto root = view();
  root->addConstraint(LayoutConstraint::make(footer_, LayoutAttribute::Leading, LayoutRelation::Equal, root,
                                             LayoutAttribute::Leading, 1, 0));
  root->addConstraint(LayoutConstraint::make(root, LayoutAttribute::Trailing, LayoutRelation::Equal, footer_,
                                             LayoutAttribute::Trailing, 1, 0));
  auto bottom = LayoutConstraint::make(footer_, LayoutAttribute::Bottom, LayoutRelation::Equal, root,
                                       LayoutAttribute::Bottom, 1, 0);
  bottom->setPriority(platform::kLayoutPriorityDefaultHigh);
  root->addConstraint(bottom);
  if (topView_) {
    root->addConstraint(LayoutConstraint::make(footer_, LayoutAttribute::Top, LayoutRelation::Equal, topView_,
                                               LayoutAttribute::Bottom, 1, 0));
  }
}
