#include "VDCheckout/Common/Views/VDCheckoutCommonTitleBarView.h"

#include <algorithm>
#include <cmath>

#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

using platform::Ref;
using platform::View;

VD_REGISTER_CLASS(VDCheckoutCommonTitleBarView, View);

Ref<VDCheckoutCommonTitleBarView> VDCheckoutCommonTitleBarView::initWithSuperview(
    const Ref<View>& superview, const VDCheckoutCommonTitleBarProperties& properties, double startValue,
    double endValue) {
  auto bar = std::make_shared<VDCheckoutCommonTitleBarView>();
  auto label = bar->titleLabel_;
  label->setTextAlignment(platform::TextAlignment::Center);
  label->setBackgroundColor(platform::Color::clear());
  if (properties.text) label->setText(*properties.text);
  if (properties.textColor) label->setTextColor(*properties.textColor);
  if (properties.textFont) label->setFont(*properties.textFont);
  bar->setBackgroundColor(properties.backgroundColor);
  bar->setAlpha(0);
  bar->addSubview(label);
  double height = properties.height.value_or(kDefaultHeight);
  double offset = properties.textOffsetY.value_or(0);
  if (superview) {
    superview->addSubview(bar);
    const platform::LayoutViews views = {{"titleBarView", bar}};
    vd_addConstraintsWithVisualFormat(superview, "V:|-0-[titleBarView(titileBarHeight)]", {{"titileBarHeight", height}},
                                      views);
    vd_addConstraintsWithVisualFormat(superview, "H:|-0-[titleBarView]-0-|", {}, views);
    bar->setFrame({0, 0, superview->bounds().width(), height});
  }
  const platform::LayoutViews labelViews = {{"titleLabelView", label}};
  vd_addConstraintsWithVisualFormat(bar, "V:|-textOffsetY-[titleLabelView]-0-|", {{"textOffsetY", offset}}, labelViews);
  vd_addConstraintsWithVisualFormat(bar, "H:|-0-[titleLabelView]-0-|", {}, labelViews);
  label->setFrame({0, offset, bar->bounds().width(), std::max(0.0, height - offset)});
  bar->startValue_ = startValue;
  bar->endValue_ = endValue;
  return bar;
}

void VDCheckoutCommonTitleBarView::setVisibilityForValue(double value) {
  auto distance = [](double a, double b) { return std::fabs(std::trunc(a - b)); };
  double span = distance(startValue_, endValue_);
  double toEnd = distance(value, endValue_);
  double toStart = distance(value, startValue_);
  double alpha = 1;
  if (span > toStart && span > toEnd) {
    alpha = 1 - toEnd / span;
  } else if (toEnd > toStart) {
    alpha = 0;
  }
  setAlpha(alpha);
  titleLabel_->setHidden(alpha != 1);
}

void VDCheckoutCommonTitleBarView::setText(const std::string& text) { titleLabel_->setText(text); }
