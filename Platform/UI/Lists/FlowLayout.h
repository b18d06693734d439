#pragma once
// The flow layout of a collection: items placed in lines along the scroll direction's cross axis, wrapping
// to a new line when the next item does not fit (vertical scrolling: rows left to right, top to bottom).
// Items are packed from the leading edge of each line with minimumInteritemSpacing between them (the
// platform spreads a line's spare room; this layout does not). Lines are minimumLineSpacing apart.
// Per section: the header, the section insets around the items, the footer.
//
// Sizes, insets, spacings and header/footer sizes come from the collection's delegate when it is a
// FlowLayoutDelegate and answers, else from the layout's own values.

#include <map>
#include <optional>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "UI/Lists/IndexPath.h"
#include "UI/Views/Geometry.h"

namespace platform {

class CollectionView;

enum class ScrollDirection { Vertical, Horizontal };

class FlowLayout : public Object {
  VD_OBJECT(FlowLayout)

 public:
  FlowLayout() = default;

  ScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(ScrollDirection direction) { scrollDirection_ = direction; }
  const Size& itemSize() const { return itemSize_; }
  void setItemSize(const Size& size) { itemSize_ = size; }
  double minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(double spacing) { lineSpacing_ = spacing; }
  double minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(double spacing) { interitemSpacing_ = spacing; }
  const EdgeInsets& sectionInset() const { return sectionInset_; }
  void setSectionInset(const EdgeInsets& inset) { sectionInset_ = inset; }
  // Header (footer) size: its height counts when scrolling vertically, its width when horizontally.
  const Size& headerReferenceSize() const { return headerSize_; }
  void setHeaderReferenceSize(const Size& size) { headerSize_ = size; }
  const Size& footerReferenceSize() const { return footerSize_; }
  void setFooterReferenceSize(const Size& size) { footerSize_ = size; }

  // Computes every frame for `collection` (its counts, delegate and bounds). Another layout (a subclass)
  // replaces it and fills the same frames.
  virtual void prepare(CollectionView& collection);
  Size contentSize() const { return contentSize_; }
  std::optional<Rect> frameForItem(const IndexPath& indexPath) const;
  // Empty rectangles when a section has no header (footer).
  Rect headerFrame(int section) const;
  Rect footerFrame(int section) const;
  // Items whose frames meet `rect`, in order.
  std::vector<IndexPath> itemsIn(const Rect& rect) const;

 protected:
  // The item count of each section, as the collection last read them from its data source.
  static const std::vector<int>& itemCounts(const CollectionView& collection);

  std::vector<std::vector<Rect>> items_;
  std::vector<Rect> headers_;
  std::vector<Rect> footers_;
  Size contentSize_;

 private:
  ScrollDirection scrollDirection_ = ScrollDirection::Vertical;
  Size itemSize_{50, 50};
  double lineSpacing_ = 10;
  double interitemSpacing_ = 10;
  EdgeInsets sectionInset_;
  Size headerSize_;
  Size footerSize_;
};

}  // namespace platform
