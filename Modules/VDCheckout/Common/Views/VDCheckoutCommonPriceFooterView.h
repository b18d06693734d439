#pragma once
// The footer at the bottom of payment, installment and shipping steps: a title, the price to pay in large
// type and, when a discount applies, a row with the discount's name, the old price struck through and the
// discount amount in green. With coupon loading enabled the discount's name is a blue link. Built from its
// layout (VDCheckoutLayouts), which connects the five labels and the four constraints of the discount row.
// The screen's PriceFooter group fills and places it (VDCheckoutCommonViewController). Main loop only.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Text/Decimal.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"

class VDCheckoutCommonPriceFooterView : public platform::View {
  VD_OBJECT(VDCheckoutCommonPriceFooterView)

 public:
  // Outlets (held weakly; the view tree holds them).
  platform::Weak<platform::Label> titleLabel, priceLabel, discountTitleLabel, oldPriceLabel, discountAmountLabel;
  platform::Weak<platform::LayoutConstraint> discountTitleLabelTopConstraint, discountTitleLabelBottomConstraint,
      discountAmountLabelTopConstraint, discountAmountLabelBottomConstraint;

  std::optional<std::string> titleString;
  std::optional<std::string> discountTitleString;
  platform::AttributedText currentPriceString;
  platform::AttributedText oldPriceString;
  platform::AttributedText couponString;
  bool enableCouponLoad = false;
  std::function<void()> couponLinkActionBlock;

  // Applies the styles and texts (see the .cpp for the steps).
  void layoutFooter();
  void makeDiscountTitleLabelClickable();
  // Runs the link's block when there is one.
  void goToCouponModal();
};

// A footer described as one value; nothing fills or reads it yet.
struct VDCheckoutCommonPriceFooterViewModel {
  std::optional<std::string> text;
  std::optional<platform::Decimal> cost;
  std::optional<std::string> currencyId;
  bool showZeroDecimals = false;
  std::optional<std::string> buttonTitle;
};
