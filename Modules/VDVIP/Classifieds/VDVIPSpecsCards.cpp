#include "VDVIP/Classifieds/VDVIPSpecsCards.h"

#include <algorithm>

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDVIPHighlightedSpecsItemModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPHighlightedSpecsModel, VDVIPSectionModel);
VD_REGISTER_CLASS(VDVIPTitledListItemModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPTitledListModel, VDVIPSectionModel);
VD_REGISTER_CLASS(VDVIPHighlightedSpecsItemView, VDVIPView);
VD_REGISTER_CLASS(VDVIPHighlightedSpecsSectionView, VDVIPSectionView);
VD_REGISTER_CLASS(VDVIPTitledListItemView, VDVIPView);
VD_REGISTER_CLASS(VDVIPTitledListSectionView, VDVIPSectionView);

namespace {

constexpr double kMargin = 16;
constexpr double kTitleHeight = 24;

platform::Ref<platform::Label> makeLabel(platform::View& parent, const platform::Font& font,
                                         const platform::Color& color) {
  auto label = std::make_shared<platform::Label>();
  label->setFont(font);
  label->setTextColor(color);
  label->setNumberOfLines(0);
  parent.addSubview(label);
  return label;
}

}  // namespace

// ---- Models ----

VDVIPHighlightedSpecsItemModel::VDVIPHighlightedSpecsItemModel(platform::json::ObjectView d)
    : label(vd_stringForKey(d, "label")), value(vd_stringForKey(d, "value")) {}

VDVIPHighlightedSpecsModel::VDVIPHighlightedSpecsModel(platform::json::ObjectView d) : VDVIPSectionModel(d) {
  const auto* list = vd_arrayForKey(d, "attributes");
  if (!list) return;
  for (const auto& element : *list) attributes.push_back(std::make_shared<VDVIPHighlightedSpecsItemModel>(element));
}

VDVIPTitledListItemModel::VDVIPTitledListItemModel(platform::json::ObjectView d)
    : title(vd_stringForKey(d, "title")), text(vd_stringForKey(d, "text")) {}

VDVIPTitledListModel::VDVIPTitledListModel(platform::json::ObjectView d) : VDVIPSectionModel(d) {
  const auto* list = vd_arrayForKey(d, "items");
  if (!list) return;
  items.emplace();
  for (const auto& element : *list) items->push_back(std::make_shared<VDVIPTitledListItemModel>(element));
}

// ---- Highlighted specs ----

VDVIPHighlightedSpecsItemView::VDVIPHighlightedSpecsItemView() {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeXSmall), vd_kelto_dark_grey());
  value_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeMedium), vd_kelto_black());
  resetUI();
}

platform::Ref<VDVIPHighlightedSpecsItemView> VDVIPHighlightedSpecsItemView::initWithItem(
    const VDVIPHighlightedSpecsItemModel* item) {
  auto view = std::make_shared<VDVIPHighlightedSpecsItemView>();
  if (item) {
    view->title_->setText(item->label.value_or(""));
    view->value_->setText(item->value.value_or(""));
  }
  return view;
}

void VDVIPHighlightedSpecsItemView::resetUI() {
  title_->setText("");
  value_->setText("");
}

void VDVIPHighlightedSpecsItemView::layoutSubviews() {
  VDVIPView::layoutSubviews();
  double half = bounds().height() / 2;
  title_->setFrame(platform::Rect(0, 0, bounds().width(), half));
  value_->setFrame(platform::Rect(0, half, bounds().width(), half));
}

VDVIPHighlightedSpecsSectionView::VDVIPHighlightedSpecsSectionView() : content_(std::make_shared<platform::View>()) {
  addSubview(content_);
}

void VDVIPHighlightedSpecsSectionView::loadView() {
  VDVIPSectionView::loadView();
  addTopSeparatorLineWithColor(vd_kelto_mid_grey());
  addAttributeItemsToView(content_);
}

void VDVIPHighlightedSpecsSectionView::addAttributeItemsToView(const platform::Ref<platform::View>& container) {
  auto model = std::dynamic_pointer_cast<VDVIPHighlightedSpecsModel>(vipSection() ? vipSection()->model : nullptr);
  if (!model) return;
  for (const auto& subview : std::vector<platform::Ref<platform::View>>(container->subviews()))
    subview->removeFromSuperview();
  for (size_t i = 0; i < kColumns; ++i)
    container->addSubview(VDVIPHighlightedSpecsItemView::initWithItem(
        i < model->attributes.size() ? model->attributes[i].get() : nullptr));
  setNeedsLayout();
  layoutIfNeeded();
}

std::vector<platform::Ref<VDVIPHighlightedSpecsItemView>> VDVIPHighlightedSpecsSectionView::columns() const {
  std::vector<platform::Ref<VDVIPHighlightedSpecsItemView>> columns;
  for (const auto& subview : content_->subviews())
    if (auto column = std::dynamic_pointer_cast<VDVIPHighlightedSpecsItemView>(subview)) columns.push_back(column);
  return columns;
}

void VDVIPHighlightedSpecsSectionView::layoutSubviews() {
  VDVIPSectionView::layoutSubviews();
  content_->setFrame(platform::Rect(kMargin, kMargin, std::max(0.0, bounds().width() - 2 * kMargin),
                                    std::max(0.0, bounds().height() - 2 * kMargin)));
  auto shown = columns();
  double width = std::max(0.0, (content_->bounds().width() - kColumnSpacing * (kColumns - 1)) / kColumns);
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->setFrame(
        platform::Rect(static_cast<double>(i) * (width + kColumnSpacing), 0, width, content_->bounds().height()));
}

// ---- Titled list ----

VDVIPTitledListItemView::VDVIPTitledListItemView() {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeSmall), vd_kelto_black());
  text_ = makeLabel(*this, vd_lightSystemFontOfSize(kVDFontsSizeXSmall), vd_kelto_dark_grey());
}

platform::Ref<VDVIPTitledListItemView> VDVIPTitledListItemView::initWithItem(const VDVIPTitledListItemModel& item) {
  auto view = std::make_shared<VDVIPTitledListItemView>();
  view->title_->setText(item.title.value_or(""));
  view->text_->setText(item.text.value_or(""));
  return view;
}

platform::Size VDVIPTitledListItemView::sizeThatFits(const platform::Size& fitting) const {
  double title = title_->sizeThatFits(fitting).height;
  double text = text_->sizeThatFits(fitting).height;
  return {fitting.width, title + text};
}

void VDVIPTitledListItemView::layoutSubviews() {
  VDVIPView::layoutSubviews();
  double title = title_->sizeThatFits(bounds().size).height;
  title_->setFrame(platform::Rect(0, 0, bounds().width(), title));
  text_->setFrame(platform::Rect(0, title, bounds().width(), std::max(0.0, bounds().height() - title)));
}

VDVIPTitledListSectionView::VDVIPTitledListSectionView() : list_(std::make_shared<platform::StackView>()) {
  title_ = makeLabel(*this, vd_regularSystemFontOfSize(kVDFontsSizeMedium), vd_kelto_black());
  list_->setAxis(platform::LayoutAxis::Vertical);
  list_->setSpacing(8);
  addSubview(list_);
}

void VDVIPTitledListSectionView::loadView() {
  VDVIPSectionView::loadView();
  addTopSeparatorLineWithColor(vd_kelto_mid_grey());
  updateUI();
}

void VDVIPTitledListSectionView::updateUI() {
  auto section = vipSection();
  auto model = std::dynamic_pointer_cast<VDVIPTitledListModel>(section ? section->model : nullptr);
  title_->setText(section ? section->title.value_or("") : "");
  for (const auto& entry : list_->arrangedSubviews()) {
    list_->removeArrangedSubview(entry);
    entry->removeFromSuperview();
  }
  if (model && model->items)
    for (const auto& item : *model->items) list_->addArrangedSubview(VDVIPTitledListItemView::initWithItem(*item));
  setNeedsLayout();
}

platform::Size VDVIPTitledListSectionView::sizeThatFits(const platform::Size& fitting) const {
  double width = std::max(0.0, fitting.width - 2 * kMargin);
  double listHeight = list_->sizeThatFits({width, platform::kUnlimited}).height;
  return {fitting.width, kMargin + kTitleHeight + 8 + listHeight + kMargin};
}

void VDVIPTitledListSectionView::layoutSubviews() {
  VDVIPSectionView::layoutSubviews();
  double width = std::max(0.0, bounds().width() - 2 * kMargin);
  title_->setFrame(platform::Rect(kMargin, kMargin, width, kTitleHeight));
  double listHeight = list_->sizeThatFits({width, platform::kUnlimited}).height;
  list_->setFrame(platform::Rect(kMargin, kMargin + kTitleHeight + 8, width, listHeight));
}
