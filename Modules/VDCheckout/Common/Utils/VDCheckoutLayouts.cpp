// The checkout's layouts, registered with the platform's view builders by class name (see VDCheckoutLayouts.h).
#include "VDCheckout/Common/Utils/VDCheckoutLayouts.h"

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonGenericOptionModalViewController.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonDisclaimerMessageView.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonGenericLoadingView.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonGenericModalViews.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonHeaderViews.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonPriceFooterView.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Label;
using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Rect;
using platform::Ref;
using platform::View;

namespace {

Ref<Label> label(const Rect& frame, const platform::Font& font, int lines = 1) {
  auto l = std::make_shared<Label>();
  l->setFrame(frame);
  l->setFont(font);
  l->setNumberOfLines(lines);
  return l;
}

// first.attribute = second.attribute + constant, kept by `owner`.
Ref<LayoutConstraint> tie(const Ref<View>& owner, const Ref<View>& first, LayoutAttribute a, const Ref<View>& second,
                          LayoutAttribute b, double constant) {
  auto c = LayoutConstraint::make(first, a, LayoutRelation::Equal, second, b, 1, constant);
  owner->addConstraint(c);
  return c;
}

Ref<LayoutConstraint> fixed(const Ref<View>& owner, const Ref<View>& view, LayoutAttribute a, double constant) {
  auto c = LayoutConstraint::makeConstant(view, a, constant);
  owner->addConstraint(c);
  return c;
}

// The loading overlay: a full-screen sheet with the spinner in its middle.
Ref<View> genericLoadingView() {
  auto overlay = std::make_shared<VDCheckoutCommonGenericLoadingView>();
  overlay->setFrame(platform::kDefaultScreenBounds);
  auto spinner = std::make_shared<VDSpinner>();
  overlay->addSubview(spinner);
  tie(overlay, spinner, LayoutAttribute::CenterX, overlay, LayoutAttribute::CenterX, 0);
  tie(overlay, spinner, LayoutAttribute::CenterY, overlay, LayoutAttribute::CenterY, 0);
  overlay->setSpinnerView(spinner);
  return overlay;
}

// The price footer: title and price on the left, the discount row under them.
Ref<View> priceFooter() {
  auto footer = std::make_shared<VDCheckoutCommonPriceFooterView>();
  footer->setFrame({0, 0, 375, 96});
  auto title = label({16, 12, 200, 17}, platform::Font::system(14));
  auto price = label({16, 30, 200, 27}, platform::Font::system(22));
  auto discountTitle = label({16, 64, 150, 17}, platform::Font::system(14));
  auto oldPrice = label({170, 64, 90, 17}, platform::Font::system(14));
  auto amount = label({264, 64, 95, 17}, platform::Font::system(14));
  for (const auto& l : {title, price, discountTitle, oldPrice, amount}) footer->addSubview(l);
  footer->titleLabel = title;
  footer->priceLabel = price;
  footer->discountTitleLabel = discountTitle;
  footer->oldPriceLabel = oldPrice;
  footer->discountAmountLabel = amount;
  footer->discountTitleLabelTopConstraint =
      tie(footer, discountTitle, LayoutAttribute::Top, price, LayoutAttribute::Bottom, 7);
  footer->discountTitleLabelBottomConstraint =
      tie(footer, footer, LayoutAttribute::Bottom, discountTitle, LayoutAttribute::Bottom, 15);
  footer->discountAmountLabelTopConstraint =
      tie(footer, amount, LayoutAttribute::Top, price, LayoutAttribute::Bottom, 7);
  footer->discountAmountLabelBottomConstraint =
      tie(footer, footer, LayoutAttribute::Bottom, amount, LayoutAttribute::Bottom, 15);
  return footer;
}

// The two-option modal: title, description and the two buttons (the screen takes the outlets over).
Ref<View> optionModal() {
  auto root = std::make_shared<VDCheckoutCommonGenericOptionModalView>();
  root->setFrame(platform::kDefaultScreenBounds);
  auto title = label({24, 40, 327, 22}, platform::Font::system(18), 0);
  auto description = label({24, 76, 327, 17}, platform::Font::system(12), 0);
  auto first = std::make_shared<VDButton>();
  first->setFrame({24, 120, 327, 48});
  auto second = std::make_shared<VDButton>();
  second->setFrame({24, 176, 327, 48});
  for (const Ref<View>& v : std::initializer_list<Ref<View>>{title, description, first, second}) root->addSubview(v);
  auto descriptionTop = tie(root, description, LayoutAttribute::Top, title, LayoutAttribute::Bottom, 14);
  root->titleLabel = title;
  root->descriptionLabel = description;
  root->firstOptionButton = first;
  root->secondOptionButton = second;
  root->descriptionTop = descriptionTop;
  return root;
}

// The option row: title, subtitle (collapsible with its gap) and a selection mark (collapsible with its room).
Ref<View> optionRow() {
  auto row = std::make_shared<VDCheckoutCommonGenericModalTableViewCell>();
  row->setFrame({0, 0, 375, 70});
  auto content = row->contentView();
  auto title = label({16, 16, 311, 19}, platform::Font::system(16), 0);
  auto subtitle = label({16, 39, 311, 17}, platform::Font::system(14), 0);
  auto mark = std::make_shared<platform::ImageView>();
  mark->setFrame({335, 23, 24, 24});
  for (const Ref<View>& v : std::initializer_list<Ref<View>>{title, subtitle, mark}) content->addSubview(v);
  row->titleView = title;
  row->subtitleView = subtitle;
  row->subtitleCollapseConstraints = {tie(row, subtitle, LayoutAttribute::Top, title, LayoutAttribute::Bottom,
                                          VDCheckoutCommonGenericModalTableViewCell::kSubtitleGap),
                                      tie(row, row, LayoutAttribute::Bottom, subtitle, LayoutAttribute::Bottom,
                                          VDCheckoutCommonGenericModalTableViewCell::kMargin)};
  row->selectedOptionCollapseConstraints = {
      fixed(row, mark, LayoutAttribute::Width, 24),
      tie(row, mark, LayoutAttribute::Leading, title, LayoutAttribute::Trailing, 8)};
  return row;
}

// The list modals' header: title and subtitle, the subtitle tied to the header's bottom.
Ref<View> modalHeader() {
  auto header = std::make_shared<VDCheckoutCommonGenericHeaderModalView>();
  header->setFrame({0, 0, 375, 90});
  auto title = label({16, 24, 343, 22}, platform::Font::system(18), 0);
  auto subtitle = label({16, 52, 343, 17}, platform::Font::system(14), 0);
  header->addSubview(title);
  header->addSubview(subtitle);
  header->titleView = title;
  header->subTitleView = subtitle;
  header->subtitleTop = tie(header, subtitle, LayoutAttribute::Top, title, LayoutAttribute::Bottom, 6);
  header->subtitleBottomConstraint =
      tie(header, header, LayoutAttribute::Bottom, subtitle, LayoutAttribute::Bottom, 21);
  return header;
}

// The notice band: a 20-point icon left of the wrapping message (room 64 + 8 across, 32 + 4 down).
Ref<View> disclaimerBand() {
  auto band = std::make_shared<VDCheckoutCommonDisclaimerMessageView>();
  band->setFrame({0, 0, 320, 36});
  auto icon = std::make_shared<platform::ImageView>();
  icon->setFrame({32, 16, 20, 20});
  auto message = label({60, 16, 228, 17}, platform::Font::system(14), 0);
  message->setLineBreakMode(platform::LineBreakMode::WordWrap);
  band->addSubview(icon);
  band->addSubview(message);
  band->disclaimerImage = icon;
  band->disclaimerMessage = message;
  return band;
}

// The located header's content: a title over two location lines, connected to the header it fills.
void locatedHeader(View& view) {
  auto* header = dynamic_cast<VDCheckoutCommonLocatedHeaderView*>(&view);
  if (!header) return;
  auto content = std::make_shared<View>(Rect{0, 0, 375, 100});
  auto container = std::make_shared<View>(Rect{0, 0, 375, 100});
  auto title = label({16, 16, 343, 17}, platform::Font::system(14));
  auto value = label({16, 37, 343, 19}, platform::Font::system(16), 2);
  auto zipCode = label({16, 60, 343, 17}, platform::Font::system(14));
  content->addSubview(container);
  for (const auto& l : {title, value, zipCode}) container->addSubview(l);
  auto titleHeight = fixed(content, title, LayoutAttribute::Height, 17);
  auto valueHeight = fixed(content, value, LayoutAttribute::Height, 19);
  header->titleLabel = title;
  header->locatedValueLabel = value;
  header->locatedZipCodeLabel = zipCode;
  header->container = container;
  header->titleHeightConstraint = titleHeight;
  header->valueHeightConstraint = valueHeight;
  header->setContentView(content);
}

// The centred title: a container with the label and a separator line under it.
void centerTitle(View& view) {
  auto* header = dynamic_cast<VDCheckoutCommonCenterTitleView*>(&view);
  if (!header) return;
  auto content = std::make_shared<View>(Rect{0, 0, 375, 44});
  auto container = std::make_shared<View>(Rect{0, 0, 375, 44});
  auto title = label({16, 12, 343, 19}, platform::Font::system(16));
  title->setTextAlignment(platform::TextAlignment::Center);
  auto separator = std::make_shared<View>(Rect{0, 43, 375, 1});
  content->addSubview(container);
  container->addSubview(title);
  container->addSubview(separator);
  header->label = title;
  header->separatorLine = separator;
  header->containerView = container;
  header->setContentView(content);
}

// The title header: a big title with its top constraint.
Ref<View> titleHeader() {
  auto header = std::make_shared<VDCheckoutCommonTitleHeaderView>();
  header->setFrame({0, 0, 375, 120});
  auto title = label({16, 40, 343, 29}, platform::Font::system(24), 0);
  header->addSubview(title);
  header->titleLabel = title;
  header->titleLabelTopConstraint = tie(header, title, LayoutAttribute::Top, header, LayoutAttribute::Top, 40);
  return header;
}

}  // namespace

VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonGenericLoadingView, genericLoadingView);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonPriceFooterView, priceFooter);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonGenericOptionModalViewController, optionModal);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonGenericModalTableViewCell, optionRow);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonGenericHeaderModalView, modalHeader);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonDisclaimerMessageView, disclaimerBand);
VD_REGISTER_VIEW_BUILDER(VDCheckoutCommonTitleHeaderView, titleHeader);
VD_REGISTER_VIEW_CONTENT(VDCheckoutCommonLocatedHeaderView, locatedHeader);
VD_REGISTER_VIEW_CONTENT(VDCheckoutCommonCenterTitleView, centerTitle);
