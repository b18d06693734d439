#include "VDRecommendations/Frame/VDRecommendationsCarrouselView.h"

#include <algorithm>
#include <cmath>

#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDRecommendationsCarrouselView, View);

VDRecommendationsCarrouselView::VDRecommendationsCarrouselView() {
  loadView();
  for (const auto& label : {titleLabel_, subtitleLabel_, footerLabel_}) {
    label->setTextObserver([this] { updateView(); });
  }
}

VDRecommendationsCarrouselView::~VDRecommendationsCarrouselView() {
  // A label kept by someone else must not call back into a view that is gone.
  for (const auto& label : {titleLabel_, subtitleLabel_, footerLabel_}) {
    if (label) label->setTextObserver(nullptr);
  }
}

void VDRecommendationsCarrouselView::loadView() {
  if (contentView_) return;
  contentView_ = std::make_shared<platform::View>(bounds());
  contentView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  addSubview(contentView_);

  titleLabel_ = std::make_shared<VDObservedLabel>();
  titleLabel_->setFont(vd_regularSystemFontOfSize(20));
  titleLabel_->setTextColor(vd_kelto_black());
  subtitleLabel_ = std::make_shared<VDObservedLabel>();
  subtitleLabel_->setFont(vd_lightSystemFontOfSize(14));
  subtitleLabel_->setTextColor(vd_kelto_dark_grey());
  footerLabel_ = std::make_shared<VDObservedLabel>();
  footerLabel_->setFont(vd_lightSystemFontOfSize(12));
  footerLabel_->setTextColor(vd_kelto_dark_grey());
  carrouselView_ = std::make_shared<VDComponentsCarrouselView>();
  for (const auto& label : {titleLabel_, subtitleLabel_, footerLabel_}) {
    label->setNumberOfLines(0);
    contentView_->addSubview(label);
  }
  contentView_->addSubview(carrouselView_);

  using platform::LayoutAttribute;
  using platform::LayoutConstraint;
  using platform::LayoutRelation;
  auto make = [](const platform::Ref<platform::View>& first, LayoutAttribute firstAttribute,
                 const platform::Ref<platform::View>& second, LayoutAttribute secondAttribute, const char* identifier) {
    auto constraint =
        LayoutConstraint::make(first, firstAttribute, LayoutRelation::Equal, second, secondAttribute, 1, 0);
    constraint->setIdentifier(identifier);
    return constraint;
  };
  topTitleConstraint_ = make(titleLabel_, LayoutAttribute::Top, contentView_, LayoutAttribute::Top, "topTitle");
  bottonTitleConstraint_ =
      make(subtitleLabel_, LayoutAttribute::Top, titleLabel_, LayoutAttribute::Bottom, "bottonTitle");
  bottonSubtitleConstraint_ =
      make(carrouselView_, LayoutAttribute::Top, subtitleLabel_, LayoutAttribute::Bottom, "bottonSubtitle");
  topFooterConstraint_ = make(footerLabel_, LayoutAttribute::Top, carrouselView_, LayoutAttribute::Bottom, "topFooter");
  bottonFooterConstraint_ =
      make(contentView_, LayoutAttribute::Bottom, footerLabel_, LayoutAttribute::Bottom, "bottonFooter");
  contentView_->addConstraints({topTitleConstraint_, bottonTitleConstraint_, bottonSubtitleConstraint_,
                                topFooterConstraint_, bottonFooterConstraint_});

  carrouselView_->setBackgroundColor(platform::Color::clear());
  titleLabel_->setText("");
  subtitleLabel_->setText("");
  footerLabel_->setText("");
  topTitleMargin_ = 0;
  bottonTitleMargin_ = 16;
  bottonSubtitleMargin_ = 16;
  topFooterMargin_ = 16;
  bottonFooterMargin_ = 0;
  updateView();
}

// ---- Margins ----

void VDRecommendationsCarrouselView::setTopTitleMargin(double margin) {
  topTitleMargin_ = margin;
  updateView();
}

void VDRecommendationsCarrouselView::setBottonTitleMargin(double margin) {
  bottonTitleMargin_ = margin;
  updateView();
}

void VDRecommendationsCarrouselView::setBottonSubtitleMargin(double margin) {
  bottonSubtitleMargin_ = margin;
  updateView();
}

void VDRecommendationsCarrouselView::setTopFooterMargin(double margin) {
  topFooterMargin_ = margin;
  updateView();
}

void VDRecommendationsCarrouselView::setBottonFooterMargin(double margin) {
  bottonFooterMargin_ = margin;
  updateView();
}

void VDRecommendationsCarrouselView::updateConstraintsForLabelConstraintCosntant(const VDObservedLabel& label,
                                                                                 platform::LayoutConstraint& constraint,
                                                                                 double constant) {
  constraint.setConstant(label.showsText() ? constant : 0);
}

void VDRecommendationsCarrouselView::updateView() {
  if (!contentView_) return;
  applyMargins();
  invalidateIntrinsicContentSize();
}

void VDRecommendationsCarrouselView::applyMargins() {
  updateConstraintsForLabelConstraintCosntant(*titleLabel_, *bottonTitleConstraint_, bottonTitleMargin_);
  updateConstraintsForLabelConstraintCosntant(*subtitleLabel_, *bottonSubtitleConstraint_, bottonSubtitleMargin_);
  updateConstraintsForLabelConstraintCosntant(*footerLabel_, *topFooterConstraint_, topFooterMargin_);
  topTitleConstraint_->setConstant(topTitleMargin_);
  bottonFooterConstraint_->setConstant(bottonFooterMargin_);
}

void VDRecommendationsCarrouselView::setBackgroundColor(std::optional<platform::Color> color) {
  platform::View::setBackgroundColor(color);
  if (carrouselView_) carrouselView_->setBackgroundColor(color);
}

// ---- Size and layout ----

double VDRecommendationsCarrouselView::labelHeight(const platform::Label& label, double width) const {
  double labelWidth = width > 2 * kLabelPadding ? width - 2 * kLabelPadding : platform::kUnlimited;
  return label.sizeThatFits(platform::Size{labelWidth, platform::kUnlimited}).height;
}

double VDRecommendationsCarrouselView::heightForWidth(double width) const {
  if (!contentView_) return 0;
  return topTitleConstraint_->constant() + labelHeight(*titleLabel_, width) + bottonTitleConstraint_->constant() +
         labelHeight(*subtitleLabel_, width) + bottonSubtitleConstraint_->constant() +
         carrouselView_->sizeThatFits(platform::Size{width, platform::kUnlimited}).height +
         topFooterConstraint_->constant() + labelHeight(*footerLabel_, width) + bottonFooterConstraint_->constant();
}

platform::Size VDRecommendationsCarrouselView::intrinsicContentSize() const {
  return platform::Size{kVDComponentsNoIntrinsicMetric, heightForWidth(bounds().width())};
}

void VDRecommendationsCarrouselView::invalidateIntrinsicContentSize() {
  setNeedsLayout();
  if (auto parent = superview()) parent->setNeedsLayout();
}

platform::Size VDRecommendationsCarrouselView::sizeThatFits(const platform::Size& fitting) const {
  if (fixedSize()) return *fixedSize();
  double width = std::isfinite(fitting.width) && fitting.width > 0 ? fitting.width : bounds().width();
  return platform::Size{width, heightForWidth(width)};
}

void VDRecommendationsCarrouselView::layoutSubviews() {
  if (!contentView_) return;
  applyMargins();  // also catches text set through a plain platform::Label reference
  contentView_->setFrame(bounds());
  const double width = bounds().width();
  const double labelWidth = std::max(0.0, width - 2 * kLabelPadding);
  double y = topTitleConstraint_->constant();
  auto place = [&](const platform::Ref<platform::View>& view, double x, double viewWidth, double height,
                   double gapBelow) {
    view->setFrame(platform::Rect(x, y, viewWidth, height));
    y += height + gapBelow;
  };
  place(titleLabel_, kLabelPadding, labelWidth, labelHeight(*titleLabel_, width), bottonTitleConstraint_->constant());
  place(subtitleLabel_, kLabelPadding, labelWidth, labelHeight(*subtitleLabel_, width),
        bottonSubtitleConstraint_->constant());
  place(carrouselView_, 0, width, carrouselView_->sizeThatFits(platform::Size{width, platform::kUnlimited}).height,
        topFooterConstraint_->constant());
  place(footerLabel_, kLabelPadding, labelWidth, labelHeight(*footerLabel_, width), 0);
  contentView_->layoutIfNeeded();
}
