#pragma once
// A carousel (VDComponentsCarrouselView) framed by a title, a subtitle and a footer, whose margins collapse
// while their label is empty. It fetches nothing: its embedder requests with VDRecommendationsRestClient and
// hands the answer's items, title, subtitle and footer to it and its labels.
//
// Top to bottom, inset 16 on both sides for the labels:
//   topTitleMargin (default 0), title, bottonTitleMargin (16; 0 without a title), subtitle,
//   bottonSubtitleMargin (16; 0 without a subtitle), carousel (its intrinsic height),
//   topFooterMargin (16; 0 without a footer), footer, bottonFooterMargin (default 0).
// The intrinsic height is their sum. A label shows text when its text or its styled text is non-empty; every
// change of a label's text, and every margin setter, applies the margins again (updateView).

#include <functional>
#include <optional>

#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselView.h"
#include "VDRecommendations/Frame/VDObservedLabel.h"

class VDRecommendationsCarrouselView : public platform::View {
  VD_OBJECT(VDRecommendationsCarrouselView)

 public:
  static constexpr double kLabelPadding = 16;

  VDRecommendationsCarrouselView();
  ~VDRecommendationsCarrouselView() override;

  // Builds the content: the labels, the carousel and the five constraints; clears the labels and sets the
  // default margins. Run by the constructor.
  void loadView();

  const platform::Ref<VDObservedLabel>& titleLabel() const { return titleLabel_; }
  const platform::Ref<VDObservedLabel>& subtitleLabel() const { return subtitleLabel_; }
  const platform::Ref<VDObservedLabel>& footerLabel() const { return footerLabel_; }
  const platform::Ref<VDComponentsCarrouselView>& carrouselView() const { return carrouselView_; }
  const platform::Ref<platform::LayoutConstraint>& topTitleConstraint() const { return topTitleConstraint_; }
  const platform::Ref<platform::LayoutConstraint>& bottonTitleConstraint() const { return bottonTitleConstraint_; }
  const platform::Ref<platform::LayoutConstraint>& bottonSubtitleConstraint() const {
    return bottonSubtitleConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& topFooterConstraint() const { return topFooterConstraint_; }
  const platform::Ref<platform::LayoutConstraint>& bottonFooterConstraint() const { return bottonFooterConstraint_; }

  double topTitleMargin() const { return topTitleMargin_; }
  void setTopTitleMargin(double margin);
  double bottonTitleMargin() const { return bottonTitleMargin_; }
  void setBottonTitleMargin(double margin);
  double bottonSubtitleMargin() const { return bottonSubtitleMargin_; }
  void setBottonSubtitleMargin(double margin);
  double topFooterMargin() const { return topFooterMargin_; }
  void setTopFooterMargin(double margin);
  double bottonFooterMargin() const { return bottonFooterMargin_; }
  void setBottonFooterMargin(double margin);

  // Applies the margins to the constraints.
  void updateView();
  // updateConstraintsForLabel:constraint:cosntant: the constant when the label shows text, else 0.
  static void updateConstraintsForLabelConstraintCosntant(const VDObservedLabel& label,
                                                          platform::LayoutConstraint& constraint, double constant);

  // The view's background, and the same colour on the carousel.
  void setBackgroundColor(std::optional<platform::Color> color);

  const std::vector<VDComponentsCarrouselItem>& items() const { return carrouselView_->items(); }
  void setItems(std::vector<VDComponentsCarrouselItem> items) { carrouselView_->setItems(std::move(items)); }
  const VDComponentsItemsView::DidTouchItemBlock& didTouchItem() const { return carrouselView_->didTouchItem(); }
  void setDidTouchItem(VDComponentsItemsView::DidTouchItemBlock block) {
    carrouselView_->setDidTouchItem(std::move(block));
  }
  const VDComponentsItemsView::DidTouchMoreItemBlock& didTouchMoreItem() const {
    return carrouselView_->didTouchMoreItem();
  }
  void setDidTouchMoreItem(VDComponentsItemsView::DidTouchMoreItemBlock block) {
    carrouselView_->setDidTouchMoreItem(std::move(block));
  }

  // No intrinsic width (kVDComponentsNoIntrinsicMetric); the height the content needs at the current width.
  platform::Size intrinsicContentSize() const;
  void invalidateIntrinsicContentSize();
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  void applyMargins();
  double labelHeight(const platform::Label& label, double width) const;
  double heightForWidth(double width) const;

  platform::Ref<platform::View> contentView_;
  platform::Ref<VDObservedLabel> titleLabel_;
  platform::Ref<VDObservedLabel> subtitleLabel_;
  platform::Ref<VDObservedLabel> footerLabel_;
  platform::Ref<VDComponentsCarrouselView> carrouselView_;
  platform::Ref<platform::LayoutConstraint> topTitleConstraint_;
  platform::Ref<platform::LayoutConstraint> bottonTitleConstraint_;
  platform::Ref<platform::LayoutConstraint> bottonSubtitleConstraint_;
  platform::Ref<platform::LayoutConstraint> topFooterConstraint_;
  platform::Ref<platform::LayoutConstraint> bottonFooterConstraint_;
  double topTitleMargin_ = 0;
  double bottonTitleMargin_ = 16;
  double bottonSubtitleMargin_ = 16;
  double topFooterMargin_ = 16;
  double bottonFooterMargin_ = 0;
};
