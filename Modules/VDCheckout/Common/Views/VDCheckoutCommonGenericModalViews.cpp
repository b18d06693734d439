#include "VDCheckout/Common/Views/VDCheckoutCommonGenericModalViews.h"

#include "UI/Text/TextMeasurement.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"
#include "VDCommons/Extensions/VDLayoutExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Ref;

VD_REGISTER_CLASS(VDCheckoutCommonGenericModalTableViewCell, TableViewCell);
VD_REGISTER_CLASS(VDCheckoutCommonGenericHeaderModalView, View);

Ref<VDCheckoutCommonGenericModalTableViewCell> VDCheckoutCommonGenericModalTableViewCell::generateView() {
  return VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonGenericModalTableViewCell>(staticClassName());
}

void VDCheckoutCommonGenericModalTableViewCell::setupForTitleAndSubtitle(const std::string& title,
                                                                         const std::optional<std::string>& subtitle) {
  auto titleLabel = titleView.lock();
  if (titleLabel) titleLabel->setText(title);
  if (auto label = subtitleView.lock()) label->setText(subtitle.value_or(""));
  bool hasSubtitle = isNotEmpty(subtitle);
  vd_collapseConstraintsCollapse(subtitleCollapseConstraints, !hasSubtitle);
  if (!hasSubtitle && !bottomToTitle_ && titleLabel) {
    bottomToTitle_ = LayoutConstraint::make(self<platform::View>(), LayoutAttribute::Bottom, LayoutRelation::Equal,
                                            titleLabel, LayoutAttribute::Bottom, 1, kMargin);
    addConstraint(bottomToTitle_);
  }
  if (bottomToTitle_) bottomToTitle_->setActive(!hasSubtitle);
  setNeedsLayout();
}

void VDCheckoutCommonGenericModalTableViewCell::setSelectedOption(bool selected) {
  vd_collapseConstraintsCollapse(selectedOptionCollapseConstraints, !selected);
}

double VDCheckoutCommonGenericModalTableViewCell::roomOf(const std::vector<Ref<LayoutConstraint>>& group) const {
  double room = 0;
  for (const auto& c : group) room += c ? c->effectiveConstant() : 0;
  return room;
}

platform::Size VDCheckoutCommonGenericModalTableViewCell::sizeThatFits(const platform::Size& fitting) const {
  double width = fitting.width;
  double textWidth = width - 2 * kMargin - roomOf(selectedOptionCollapseConstraints);
  auto heightOf = [textWidth](const Ref<platform::Label>& label) {
    return label && !label->text().empty() ? platform::measureText(label->text(), label->font(), textWidth).height : 0;
  };
  double height = kMargin + heightOf(titleView.lock()) + kMargin;
  bool subtitleShown = !subtitleCollapseConstraints.empty() && !subtitleCollapseConstraints.front()->isCollapsed();
  if (subtitleShown) height += kSubtitleGap + heightOf(subtitleView.lock());
  return {width, height};
}

double VDCheckoutCommonGenericModalTableViewCell::cellHeightForWidth(double width) {
  auto bounds = frame();
  bounds.size.width = width;
  setFrame(bounds);
  return sizeThatFits({width, platform::kUnlimited}).height + 1;
}

void VDCheckoutCommonGenericModalTableViewCell::layoutSubviews() {
  for (const auto& label : {titleView.lock(), subtitleView.lock()}) {
    if (label) label->setPreferredMaxLayoutWidth(label->frame().width());
  }
}

Ref<VDCheckoutCommonGenericHeaderModalView> VDCheckoutCommonGenericHeaderModalView::viewWithOwnerModel(
    const Ref<platform::Object>& owner, const VDCheckoutCommonGenericHeaderModalViewModel& model) {
  auto header = VDCheckoutLayouts::firstTopLevelView<VDCheckoutCommonGenericHeaderModalView>(staticClassName());
  if (header) header->setUpWithModel(model);
  return header;
}

void VDCheckoutCommonGenericHeaderModalView::setUpWithModel(const VDCheckoutCommonGenericHeaderModalViewModel& model) {
  model_ = model;
  setupView();
}

void VDCheckoutCommonGenericHeaderModalView::setTitleFont(const platform::Font& font) {
  if (auto title = titleView.lock()) title->setFont(font);
}

void VDCheckoutCommonGenericHeaderModalView::setupView() {
  if (!model_) return;
  auto subtitle = subTitleView.lock();
  if (auto title = titleView.lock()) title->setText(model_->title.value_or(""));
  if (subtitle) subtitle->setText(model_->subtitle.value_or(""));
  if (!model_->subtitle && subtitle) {
    addConstraint(LayoutConstraint::makeConstant(subtitle, LayoutAttribute::Height, 0));
    if (auto top = subtitleTop.lock()) top->setConstant(0);
  }
  auto accessory = model_->view;
  if (!accessory) return;
  if (auto bottom = subtitleBottomConstraint.lock()) removeConstraint(bottom.get());
  addSubview(accessory);
  auto me = self<platform::View>();
  addConstraint(LayoutConstraint::make(accessory, LayoutAttribute::CenterX, LayoutRelation::Equal, me,
                                       LayoutAttribute::CenterX, 1, 0));
  if (subtitle) {
    addConstraint(LayoutConstraint::make(accessory, LayoutAttribute::Top, LayoutRelation::Equal, subtitle,
                                         LayoutAttribute::Bottom, 1, kAccessoryTop));
  }
  auto bottom = LayoutConstraint::make(accessory, LayoutAttribute::Bottom, LayoutRelation::Equal, me,
                                       LayoutAttribute::Bottom, 1, kAccessoryBottom);
  bottom->setPriority(platform::kLayoutPriorityDefaultHigh);
  addConstraint(bottom);
  accessory->addConstraint(LayoutConstraint::makeConstant(accessory, LayoutAttribute::Height, kAccessoryHeight));
  accessory->addConstraint(LayoutConstraint::makeConstant(accessory, LayoutAttribute::Width, kAccessoryWidth));
  double top = subtitle ? subtitle->frame().maxY() + kAccessoryTop : kAccessoryTop;
  accessory->setFrame({(frame().width() - kAccessoryWidth) / 2, top, kAccessoryWidth, kAccessoryHeight});
}
