#include "VDCheckout/Common/Views/VDCheckoutCommonTitleBarView.h"

#include <algorithm>
#include <cmath>

#include "UI/Views/LayoutConstraint.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;
using platform::View;

VD_REGISTER_CLASS(VDCheckoutCommonTitleBarView, View);

namespace {

// "H:|-0-[view]-0-|" in `owner`, and the vertical edges: top + `top`, bottom 0 (or a fixed height).
void pinSides(const Ref<View>& owner, const Ref<View>& view) {
  owner->addConstraint(LayoutConstraint::make(view, LayoutAttribute::Leading, LayoutRelation::Equal, owner,
                                              LayoutAttribute::Leading, 1, 0));
  owner->addConstraint(LayoutConstraint::make(owner, LayoutAttribute::Trailing, LayoutRelation::Equal, view,
                                              LayoutAttribute::Trailing, 1, 0));
}

void pinTop(const Ref<View>& owner, const Ref<View>& view, double space) {
  owner->addConstraint(
      LayoutConstraint::make(view, LayoutAttribute::Top, LayoutRelation::Equal, owner, LayoutAttribute::Top, 1, space));
}

}  // namespace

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
    pinTop(superview, bar, 0);
    superview->addConstraint(LayoutConstraint::makeConstant(bar, LayoutAttribute::Height, height));
    pinSides(superview, bar);
    bar->setFrame({0, 0, superview->bounds().width(), height});
  }
  pinTop(bar, label, offset);
  bar->addConstraint(LayoutConstraint::make(bar, LayoutAttribute::Bottom, LayoutRelation::Equal, label,
                                            LayoutAttribute::Bottom, 1, 0));
  pinSides(bar, label);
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
