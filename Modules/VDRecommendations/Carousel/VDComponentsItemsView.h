#pragma once
// What the carousel (VDComponentsCarrouselView) and the above-the-fold list (VDComponentsATFView) share: a
// title over a collection of item cells, with the item cells chosen by each item's type, an optional
// more-items cell, and the favourite markers refreshed when a favourite change fails or is cancelled.
//
// Layout, top to bottom: the title label (inset 16 on both sides, any number of lines), then the collection
// (full width) down to the bottom of the view. Three vertical constraints hold the gaps: title top = view top
// + 0; row top = title bottom + 24 with a title, 0 without; row bottom = view bottom + 0.
//
// Made on the main loop with std::make_shared; it observes "FAVORITE_FAIL_TO_ADD", "FAVORITE_CANCEL_ADD",
// "FAVORITE_CANCEL_REMOVE" and "FAVORITE_FAIL_TO_REMOVE" from when it is made until it is freed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionView.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Views/View.h"
#include "VDRecommendations/Models/VDComponentsCarrouselItemProtocol.h"

// The width of intrinsicContentSize(): the views have none of their own.
inline constexpr double kVDComponentsNoIntrinsicMetric = -1;

class VDComponentsItemsView : public platform::View {
  VD_OBJECT(VDComponentsItemsView)

 public:
  using DidTouchItemBlock = std::function<void(const VDComponentsCarrouselItem& item, const platform::IndexPath& path)>;
  using DidTouchMoreItemBlock = std::function<void()>;

  static inline const std::string kVerticalType = "VERTICAL";
  static inline const std::string kHorizontalType = "HORIZONTAL";
  static constexpr double kTitlePadding = 16;
  static constexpr double kTitleGap = 24;
  // The default and expanded card sizes.
  static constexpr platform::Size kCompressSize{212, 308};
  static constexpr platform::Size kStandarSize{212, 328};

  ~VDComponentsItemsView() override;

  const std::vector<VDComponentsCarrouselItem>& items() const { return items_; }
  // The same list (the same objects in the same order) as before does nothing; otherwise the cell size is
  // worked out again and the collection reloads.
  void setItems(std::vector<VDComponentsCarrouselItem> items);
  const DidTouchItemBlock& didTouchItem() const { return didTouchItem_; }
  void setDidTouchItem(DidTouchItemBlock block) { didTouchItem_ = std::move(block); }
  const DidTouchMoreItemBlock& didTouchMoreItem() const { return didTouchMoreItem_; }
  // With a callback the collection ends with the more-items cell.
  void setDidTouchMoreItem(DidTouchMoreItemBlock block);

  const std::string& title() const { return titleLabel_->text(); }
  void setTitle(std::string title);
  const platform::AttributedText& attributedTitle() const { return titleLabel_->attributedText(); }
  void setAttributedTitle(platform::AttributedText title);
  platform::TextAlignment titleTextAlignment() const { return titleLabel_->textAlignment(); }
  void setTitleTextAlignment(platform::TextAlignment alignment) { titleLabel_->setTextAlignment(alignment); }

  // The size of every item cell (zero until items are first set).
  const platform::Size& cellSize() const { return cellSize_; }
  // True when the cell size is exactly kStandarSize.
  bool needShowExpandedCell() const { return cellSize_ == kStandarSize; }
  // No intrinsic width; the height the view needs at its current width.
  platform::Size intrinsicContentSize() const;
  // Marks the view and its superview for layout: the intrinsic height may have changed.
  void invalidateIntrinsicContentSize();

  const platform::Ref<platform::CollectionView>& collectionView() const { return collectionView_; }
  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::LayoutConstraint>& topTitleLabelConstraint() const { return topTitleLabelConstraint_; }
  const platform::Ref<platform::LayoutConstraint>& bottonTitleLabelConstraint() const {
    return bottonTitleLabelConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& bottonCollectionViewConstraint() const {
    return bottonCollectionViewConstraint_;
  }

  // The width asked (or the current one) by the intrinsic height.
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 protected:
  struct Style {
    platform::ScrollDirection direction;
    bool scrollEnabled;
    double lineSpacing;
    platform::EdgeInsets sectionInset;
    double titleFontSize;
    bool clipsToBounds;
  };
  explicit VDComponentsItemsView(const Style& style);

  // The cell size for `items`, worked out once per change of the items.
  virtual platform::Size cellSizeForItems(const std::vector<VDComponentsCarrouselItem>& items) const = 0;
  // True when an item of this type shows as a card (else as a row).
  virtual bool showsCardForType(const std::optional<std::string>& type) const = 0;
  // The size of each cell in the collection.
  virtual platform::Size itemSize() const { return cellSize_; }
  // The height of the item rows in the intrinsic height.
  virtual double rowsHeight() const { return cellSize_.height; }

 private:
  class Source;
  friend class Source;

  int numberOfCells() const;
  platform::Ref<platform::CollectionViewCell> cellAt(platform::CollectionView& collection,
                                                     const platform::IndexPath& path);
  void didSelect(const platform::IndexPath& path);
  void favoriteChangeFailed(const std::string& itemId);
  void titleChanged();
  double titleHeight(double width) const;
  double heightForWidth(double width) const;

  Style style_;
  std::shared_ptr<Source> source_;
  platform::Ref<platform::CollectionView> collectionView_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::LayoutConstraint> topTitleLabelConstraint_;
  platform::Ref<platform::LayoutConstraint> bottonTitleLabelConstraint_;
  platform::Ref<platform::LayoutConstraint> bottonCollectionViewConstraint_;
  std::vector<VDComponentsCarrouselItem> items_;
  bool itemsSet_ = false;
  DidTouchItemBlock didTouchItem_;
  DidTouchMoreItemBlock didTouchMoreItem_;
  platform::Size cellSize_;
};
