#pragma once
// A waterfall layout for vertical collections: each section's items are placed in columns of equal width,
// each item under the previous one of its column, so items of unequal heights pack without gaps.
//
//   auto layout = std::make_shared<platform::WaterfallLayout>();
//   layout->setMinimumColumnSpacing(8);
//   collection->setLayout(layout);   // the collection's delegate may be a WaterfallLayoutDelegate
//
// Per section, from the top: the header, the section's top inset, the columns, the bottom inset, the footer.
// Column width = (collection width − left inset − right inset − (columns − 1) × column spacing) / columns.
// An item is as wide as its column and as high as the height its size gives (the width of that size is not
// used). Items of one column are minimumInteritemSpacing apart.
//
// Column choice (itemRenderDirection): ShortestFirst puts each item in the column that is shortest so far, a
// tie going to the lower column number; LeftToRight and RightToLeft take the columns in turn. A section with a
// column count of 0 places no items (their frames are empty) and takes only its insets, header and footer.
//
// Sizes, insets, column counts and header/footer heights come from the collection's delegate when it is a
// WaterfallLayoutDelegate and answers, else from the layout's own values.

#include <optional>
#include <vector>

#include "UI/Lists/CollectionView.h"
#include "UI/Lists/FlowLayout.h"

namespace platform {

class WaterfallLayoutDelegate : public CollectionViewDelegate {
 public:
  virtual Size sizeForItemAtIndexPath(CollectionView& collection, const IndexPath& indexPath) = 0;
  virtual std::optional<EdgeInsets> insetForSection(CollectionView& collection, int section) { return std::nullopt; }
  virtual std::optional<int> columnCountForSection(CollectionView& collection, int section) { return std::nullopt; }
  virtual std::optional<double> heightForHeaderInSection(CollectionView& collection, int section) {
    return std::nullopt;
  }
  virtual std::optional<double> heightForFooterInSection(CollectionView& collection, int section) {
    return std::nullopt;
  }
};

enum class WaterfallItemRenderDirection { ShortestFirst = 0, LeftToRight = 1, RightToLeft = 2 };

class WaterfallLayout : public FlowLayout {
  VD_OBJECT(WaterfallLayout)

 public:
  WaterfallLayout() = default;

  int columnCount() const { return columnCount_; }
  void setColumnCount(int count) { columnCount_ = count < 0 ? 0 : count; }
  double minimumColumnSpacing() const { return columnSpacing_; }
  void setMinimumColumnSpacing(double spacing) { columnSpacing_ = spacing; }
  double minimumInteritemSpacing() const { return itemSpacing_; }
  void setMinimumInteritemSpacing(double spacing) { itemSpacing_ = spacing; }
  double headerHeight() const { return headerHeight_; }
  void setHeaderHeight(double height) { headerHeight_ = height; }
  double footerHeight() const { return footerHeight_; }
  void setFooterHeight(double height) { footerHeight_ = height; }
  const EdgeInsets& sectionInset() const { return inset_; }
  void setSectionInset(const EdgeInsets& inset) { inset_ = inset; }
  WaterfallItemRenderDirection itemRenderDirection() const { return direction_; }
  void setItemRenderDirection(WaterfallItemRenderDirection direction) { direction_ = direction; }

  void prepare(CollectionView& collection) override;
  // The column an item was placed in by the last prepare, if any.
  std::optional<int> columnOfItem(const IndexPath& indexPath) const;

 private:
  int columnCount_ = 2;
  double columnSpacing_ = 10;
  double itemSpacing_ = 10;
  double headerHeight_ = 0;
  double footerHeight_ = 0;
  EdgeInsets inset_;
  WaterfallItemRenderDirection direction_ = WaterfallItemRenderDirection::ShortestFirst;
  std::vector<std::vector<int>> columns_;
};

}  // namespace platform
