#include "VDCheckout/Common/Views/VDCheckoutCommonHeaderViews.h"

#include "UI/Application/Application.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;

VD_REGISTER_CLASS(VDCheckoutCommonLocatedHeaderView, VDCheckoutCommonView);
VD_REGISTER_CLASS(VDCheckoutCommonCenterTitleView, VDCheckoutCommonView);
VD_REGISTER_CLASS(VDCheckoutCommonTitleHeaderView, View);

namespace {

constexpr const char* kCountrySwappingLines = "MX";

}  // namespace

void VDCheckoutCommonLocatedHeaderView::setLabelTexts() {
  bool swapped = locationCountryID == kCountrySwappingLines;
  const auto& first = swapped ? locationZipCodeString : locationValueString;
  const auto& second = swapped ? locationValueString : locationZipCodeString;
  if (auto label = locatedValueLabel.lock()) label->setText(first.value_or(""));
  if (auto label = locatedZipCodeLabel.lock()) label->setText(second.value_or(""));
}

void VDCheckoutCommonLocatedHeaderView::layoutView() {
  auto title = titleLabel.lock();
  auto value = locatedValueLabel.lock();
  auto zipCode = locatedZipCodeLabel.lock();
  if (title) title->setText(titleString.value_or(""));
  if (!titleString) {
    if (auto height = titleHeightConstraint.lock()) height->setConstant(0);
  }
  setLabelTexts();
  if (locationValueFontSize && value)
    value->setFont(vd_lightSystemFontOfSize(static_cast<int>(*locationValueFontSize)));
  if (locationSubtitleFontSize && zipCode) {
    zipCode->setFont(vd_lightSystemFontOfSize(static_cast<int>(*locationSubtitleFontSize)));
  }
  if (!locationZipCodeString && zipCode && value && contentView()) {
    zipCode->removeFromSuperview();
    contentView()->addConstraint(LayoutConstraint::make(contentView(), LayoutAttribute::Bottom, LayoutRelation::Equal,
                                                        value, LayoutAttribute::Bottom, 1, kZipCodeLessBottom));
  }
  if (value && value->sizeThatFits({platform::kUnlimited, platform::kUnlimited}).width > value->frame().width()) {
    if (auto height = valueHeightConstraint.lock()) height->setConstant(height->constant() * 2);
  }
}

void VDCheckoutCommonLocatedHeaderView::layoutSubviews() {
  if (auto value = locatedValueLabel.lock()) value->setPreferredMaxLayoutWidth(value->frame().width());
}

void VDCheckoutCommonCenterTitleView::setTitleText(const std::string& text) {
  if (auto l = label.lock()) l->setText(text);
}

void VDCheckoutCommonCenterTitleView::setTitleFontColor(const platform::Font& font, const platform::Color& color) {
  if (auto l = label.lock()) {
    l->setFont(font);
    l->setTextColor(color);
  }
}

void VDCheckoutCommonCenterTitleView::setContainerBackgroundColor(const platform::Color& color) {
  if (auto c = containerView.lock()) c->setBackgroundColor(color);
}

void VDCheckoutCommonCenterTitleView::hideSeparator() {
  if (auto line = separatorLine.lock()) line->setHidden(true);
}

Ref<VDCheckoutCommonTitleHeaderView> VDCheckoutCommonTitleHeaderView::regionSelectorHeaderView(
    const std::string& className) {
  return VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonTitleHeaderView>(className);
}

void VDCheckoutCommonTitleHeaderView::layoutView() {
  auto label = titleLabel.lock();
  if (label) label->setText(title.value_or(""));
  double statusBar = platform::Application::statusBarHeight();
  if (auto top = titleLabelTopConstraint.lock()) top->setConstant(top->constant() + statusBar);
  if (label) {
    auto frame = label->frame();
    frame.origin.y += statusBar;
    label->setFrame(frame);
  }
}

double VDCheckoutCommonTitleHeaderView::titleInitialPosition() const {
  auto label = titleLabel.lock();
  return label ? label->frame().y() : 0;
}

double VDCheckoutCommonTitleHeaderView::titleFinalPosition() const {
  auto label = titleLabel.lock();
  return label ? label->frame().maxY() : 0;
}
