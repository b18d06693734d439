#pragma once
// A collection: sections of items laid out by a FlowLayout, each item shown by a cell from the data
// source. It follows the table's pattern (see TableView.h): cells by reuse identifier, cells shown for
// the items that meet the bounds and recycled when scrolled away, cellForItemAt() on demand, selection by
// code without delegate calls and by a user's tap with them, and checked updates (a failed assertion and a
// full reload when the data source disagrees). Section headers and footers are supplementary views of the
// kinds kCollectionElementKindSectionHeader / Footer, asked of the data source when the layout gives them
// a size.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "UI/Controls/ScrollView.h"
#include "UI/Lists/CollectionViewCell.h"
#include "UI/Lists/FlowLayout.h"
#include "UI/Lists/IndexPath.h"
#include "UI/Lists/ListUpdates.h"
#include "UI/Lists/ReusePool.h"

namespace platform {

class CollectionView;

inline const std::string kCollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string kCollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int numberOfSections(CollectionView& collection) { return 1; }
  virtual int numberOfItemsInSection(CollectionView& collection, int section) = 0;
  virtual Ref<CollectionViewCell> cellForItemAt(CollectionView& collection, const IndexPath& indexPath) = 0;
  virtual Ref<CollectionReusableView> viewForSupplementaryElement(CollectionView& collection, const std::string& kind,
                                                                  const IndexPath& indexPath) {
    return nullptr;
  }
};

class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool shouldSelectItemAt(CollectionView& collection, const IndexPath& indexPath) { return true; }
  virtual void didSelectItemAt(CollectionView& collection, const IndexPath& indexPath) {}
  virtual void didDeselectItemAt(CollectionView& collection, const IndexPath& indexPath) {}
  virtual void willDisplayCell(CollectionView& collection, CollectionViewCell& cell, const IndexPath& indexPath) {}
  virtual void didEndDisplayingCell(CollectionView& collection, CollectionViewCell& cell, const IndexPath& indexPath) {}
};

// A delegate that also sizes the flow layout; nothing means the layout's own value.
class FlowLayoutDelegate : public CollectionViewDelegate {
 public:
  virtual std::optional<Size> sizeForItemAt(CollectionView& collection, const IndexPath& indexPath) {
    return std::nullopt;
  }
  virtual std::optional<EdgeInsets> insetForSectionAt(CollectionView& collection, int section) { return std::nullopt; }
  virtual std::optional<double> minimumLineSpacingForSectionAt(CollectionView& collection, int section) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumInteritemSpacingForSectionAt(CollectionView& collection, int section) {
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView& collection, int section) {
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView& collection, int section) {
    return std::nullopt;
  }
};

class CollectionView : public ScrollView {
  VD_OBJECT(CollectionView)

 public:
  using CellFactory = std::function<Ref<CollectionViewCell>()>;
  using SupplementaryFactory = std::function<Ref<CollectionReusableView>()>;

  CollectionView();
  CollectionView(const Rect& frame, Ref<FlowLayout> layout);
  ~CollectionView() override;

  const Ref<FlowLayout>& layout() const { return layout_; }
  void setLayout(Ref<FlowLayout> layout);

  void setDataSource(Weak<CollectionViewDataSource> dataSource);
  Ref<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  // Also the scroll delegate; the layout asks it for sizes when it is a FlowLayoutDelegate.
  void setDelegate(Weak<CollectionViewDelegate> delegate);
  Ref<CollectionViewDelegate> delegate() const { return delegate_.lock(); }

  void registerCellClass(const std::string& reuseIdentifier, CellFactory factory);
  template <class Cell>
  void registerCellClass(const std::string& reuseIdentifier) {
    registerCellClass(reuseIdentifier, [] { return Ref<CollectionViewCell>(std::make_shared<Cell>()); });
  }
  // An unregistered identifier is a failed assertion and gives a plain cell.
  Ref<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
  void registerSupplementaryViewClass(const std::string& kind, const std::string& reuseIdentifier,
                                      SupplementaryFactory factory);
  // An unregistered kind and identifier is a failed assertion and gives a plain view.
  Ref<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                               const std::string& reuseIdentifier,
                                                               const IndexPath& indexPath);

  void reloadData();
  int numberOfSections();
  int numberOfItemsInSection(int section);
  bool isValid(const IndexPath& indexPath);
  Ref<CollectionViewCell> cellForItemAt(const IndexPath& indexPath);
  std::vector<Ref<CollectionViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleItems();
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell);
  // The supplementary view shown for a section, if any.
  Ref<CollectionReusableView> supplementaryView(const std::string& kind, int section);

  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
  void selectItem(const IndexPath& indexPath, bool animated = false);
  void deselectItem(const IndexPath& indexPath, bool animated = false);
  // A user's tap on an item: shouldSelect, deselect the previous item unless multiple selection is
  // allowed (didDeselect), then didSelect. True when an item was selected.
  bool simulateSelectItem(const IndexPath& indexPath);
  void scrollToItem(const IndexPath& indexPath, bool animated = false);

  void insertItems(const std::vector<IndexPath>& indexPaths);
  void deleteItems(const std::vector<IndexPath>& indexPaths);
  void reloadItems(const std::vector<IndexPath>& indexPaths);
  void insertSections(const std::vector<int>& sections);
  void deleteSections(const std::vector<int>& sections);
  // Runs `updates` as one update; the completion runs on the main loop.
  void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});

  void layoutSubviews() override;

 protected:
  void contentOffsetDidChange(Point oldOffset) override;
  void boundsSizeDidChange(const Size& oldSize) override;

 private:
  friend class FlowLayout;
  void ensureLoaded();
  std::vector<int> countsFromDataSource();
  void relayout();
  void updateVisibleCells();
  void updateSupplementaryViews();
  Ref<CollectionViewCell> makeCell(const IndexPath& indexPath);
  void cellDidEndDisplaying(const IndexPath& indexPath, CollectionViewCell& cell);
  void applyUpdates(const ListUpdates& updates);
  void record(const std::function<void(ListUpdates&)>& change);

  Ref<FlowLayout> layout_;
  Weak<CollectionViewDataSource> dataSource_;
  Weak<CollectionViewDelegate> delegate_;
  ListCells<CollectionViewCell> cells_{
      [this](const IndexPath& p, CollectionViewCell& c) { cellDidEndDisplaying(p, c); }};
  std::map<std::string, ReusePool<CollectionReusableView>> supplementaryPools_;  // by kind

  bool loaded_ = false;
  bool layoutDirty_ = false;
  std::vector<int> counts_;
  std::map<std::pair<std::string, int>, Ref<CollectionReusableView>> supplementary_;
  std::set<IndexPath> selected_;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  ListUpdateBatch batch_;
};

}  // namespace platform
