#include "UI/Lists/CollectionView.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {

VD_REGISTER_CLASS(CollectionView, ScrollView);

CollectionView::CollectionView() : ScrollView(kDefaultScreenBounds), layout_(std::make_shared<FlowLayout>()) {}

CollectionView::CollectionView(const Rect& frame, Ref<FlowLayout> layout)
    : ScrollView(frame), layout_(layout ? std::move(layout) : std::make_shared<FlowLayout>()) {}

CollectionView::~CollectionView() = default;

void CollectionView::setLayout(Ref<FlowLayout> layout) {
  if (!layout) return;
  layout_ = std::move(layout);
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void CollectionView::setDataSource(Weak<CollectionViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  loaded_ = false;
  setNeedsLayout();
}

void CollectionView::setDelegate(Weak<CollectionViewDelegate> delegate) {
  delegate_ = delegate;
  setScrollDelegate(Weak<ScrollViewDelegate>(delegate.lock()));
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void CollectionView::registerCellClass(const std::string& reuseIdentifier, CellFactory factory) {
  cells_.pool().registerFactory(reuseIdentifier, std::move(factory));
}

Ref<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&) {
  if (auto cell = cells_.pool().dequeue(reuseIdentifier)) return cell;
  assertionFailure("CollectionView: unable to dequeue a cell with identifier \"" + reuseIdentifier +
                   "\": register a cell class for it");
  auto cell = std::make_shared<CollectionViewCell>();
  cell->setReuseIdentifier(reuseIdentifier);
  return cell;
}

void CollectionView::registerSupplementaryViewClass(const std::string& kind, const std::string& reuseIdentifier,
                                                    SupplementaryFactory factory) {
  supplementaryPools_[kind].registerFactory(reuseIdentifier, std::move(factory));
}

Ref<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const std::string& kind,
                                                                             const std::string& reuseIdentifier,
                                                                             const IndexPath&) {
  if (auto view = supplementaryPools_[kind].dequeue(reuseIdentifier)) return view;
  assertionFailure("CollectionView: unable to dequeue a view of kind \"" + kind + "\" with identifier \"" +
                   reuseIdentifier + "\": register a class for it");
  auto view = std::make_shared<CollectionReusableView>();
  view->setReuseIdentifier(reuseIdentifier);
  return view;
}

std::vector<int> CollectionView::countsFromDataSource() {
  std::vector<int> counts;
  auto ds = dataSource();
  if (!ds) return counts;
  int sections = std::max(0, ds->numberOfSections(*this));
  for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, ds->numberOfItemsInSection(*this, s)));
  return counts;
}

void CollectionView::ensureLoaded() {
  if (!loaded_) reloadData();
}

void CollectionView::cellDidEndDisplaying(const IndexPath& indexPath, CollectionViewCell& cell) {
  if (auto d = delegate()) d->didEndDisplayingCell(*this, cell, indexPath);
}

void CollectionView::reloadData() {
  auto keep = weak_from_this().lock();
  cells_.removeAll();
  selected_.clear();
  counts_ = countsFromDataSource();
  loaded_ = true;
  relayout();
}

void CollectionView::relayout() {
  layoutDirty_ = false;
  layout_->prepare(*this);
  setContentSize(layout_->contentSize());
  updateSupplementaryViews();
  updateVisibleCells();
}

void CollectionView::updateSupplementaryViews() {
  for (auto& [key, view] : supplementary_) {
    view->removeFromSuperview();
    supplementaryPools_[key.first].enqueue(view);
  }
  supplementary_.clear();
  auto ds = dataSource();
  if (!ds) return;
  for (int s = 0; s < static_cast<int>(counts_.size()); ++s) {
    for (bool header : {true, false}) {
      Rect frame = header ? layout_->headerFrame(s) : layout_->footerFrame(s);
      if (frame.isEmpty()) continue;
      const std::string& kind = header ? kCollectionElementKindSectionHeader : kCollectionElementKindSectionFooter;
      auto view = ds->viewForSupplementaryElement(*this, kind, IndexPath{s, 0});
      if (!view) continue;
      view->setFrame(frame);
      supplementary_[{kind, s}] = view;
      addSubview(view);
    }
  }
}

Ref<CollectionViewCell> CollectionView::makeCell(const IndexPath& indexPath) {
  auto ds = dataSource();
  if (!ds) return nullptr;
  auto cell = ds->cellForItemAt(*this, indexPath);
  if (!cell) assertionFailure("CollectionView: the data source returned no cell for item " + toString(indexPath));
  return cell;
}

void CollectionView::updateVisibleCells() {
  if (!loaded_) return;
  auto keep = weak_from_this().lock();
  Rect visibleRect(contentOffset(), bounds().size);
  std::set<IndexPath> wanted;
  if (!visibleRect.isEmpty()) {
    for (auto& p : layout_->itemsIn(visibleRect)) wanted.insert(p);
  }
  auto d = delegate();
  cells_.show(
      wanted, selected_, [this](const IndexPath& p) { return layout_->frameForItem(p).value_or(Rect()); },
      [this](const IndexPath& p) { return makeCell(p); },
      [&](const IndexPath& p, const Ref<CollectionViewCell>& cell) {
        addSubview(cell);
        if (d) d->willDisplayCell(*this, *cell, p);
      });
  for (auto& [path, cell] : cells_.visible()) bringSubviewToFront(cell);
}

void CollectionView::layoutSubviews() {
  if (!loaded_) {
    reloadData();
  } else if (layoutDirty_) {
    relayout();
  } else {
    updateVisibleCells();
  }
}

void CollectionView::contentOffsetDidChange(Point) { updateVisibleCells(); }

void CollectionView::boundsSizeDidChange(const Size&) {
  if (loaded_) layoutDirty_ = true;
}

int CollectionView::numberOfSections() {
  ensureLoaded();
  return static_cast<int>(counts_.size());
}

int CollectionView::numberOfItemsInSection(int section) {
  ensureLoaded();
  return rowsInSection(counts_, section);
}

bool CollectionView::isValid(const IndexPath& p) {
  ensureLoaded();
  return containsRow(counts_, p);
}

Ref<CollectionViewCell> CollectionView::cellForItemAt(const IndexPath& indexPath) {
  if (!isValid(indexPath)) return nullptr;
  return cells_.existingOrMade(indexPath, [this](const IndexPath& p) {
    auto cell = makeCell(p);
    if (cell) {
      cell->setFrame(layout_->frameForItem(p).value_or(Rect()));
      cell->setSelected(selected_.count(p) > 0);
    }
    return cell;
  });
}

std::vector<Ref<CollectionViewCell>> CollectionView::visibleCells() {
  ensureLoaded();
  return cells_.visibleCells();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  ensureLoaded();
  return cells_.visibleIndexPaths();
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) {
  return cells_.indexPathFor(cell);
}

Ref<CollectionReusableView> CollectionView::supplementaryView(const std::string& kind, int section) {
  ensureLoaded();
  auto it = supplementary_.find({kind, section});
  return it == supplementary_.end() ? nullptr : it->second;
}

void CollectionView::selectItem(const IndexPath& indexPath, bool animated) {
  if (!isValid(indexPath) || !allowsSelection_) return;
  if (!allowsMultipleSelection_) {
    for (auto& p : indexPathsForSelectedItems()) {
      if (!(p == indexPath)) deselectItem(p, animated);
    }
  }
  selected_.insert(indexPath);
  if (auto cell = cells_.existing(indexPath)) cell->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& indexPath, bool) {
  if (!selected_.erase(indexPath)) return;
  if (auto cell = cells_.existing(indexPath)) cell->setSelected(false);
}

bool CollectionView::simulateSelectItem(const IndexPath& indexPath) {
  if (!allowsSelection_ || !isValid(indexPath) || !isInteractiveInHierarchy()) return false;
  auto keep = weak_from_this().lock();
  auto d = delegate();
  if (d && !d->shouldSelectItemAt(*this, indexPath)) return false;
  if (allowsMultipleSelection_ && selected_.count(indexPath)) {
    deselectItem(indexPath);
    if (d) d->didDeselectItemAt(*this, indexPath);
    return true;
  }
  if (!allowsMultipleSelection_) {
    for (auto& p : indexPathsForSelectedItems()) {
      if (p == indexPath) continue;
      deselectItem(p);
      if (d) d->didDeselectItemAt(*this, p);
    }
  }
  selected_.insert(indexPath);
  if (auto cell = cells_.existing(indexPath)) cell->setSelected(true);
  if (d) d->didSelectItemAt(*this, indexPath);
  return true;
}

void CollectionView::scrollToItem(const IndexPath& indexPath, bool animated) {
  ensureLoaded();
  if (auto frame = layout_->frameForItem(indexPath)) scrollRectToVisible(*frame, animated);
}

void CollectionView::record(const std::function<void(ListUpdates&)>& change) {
  // A change outside a batch is applied at once, even when it changes nothing: the counts are checked.
  batch_.begin();
  change(batch_.pending());
  if (auto updates = batch_.end()) applyUpdates(*updates);
}

void CollectionView::insertItems(const std::vector<IndexPath>& paths) {
  record([&](ListUpdates& u) { u.insertedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::deleteItems(const std::vector<IndexPath>& paths) {
  record([&](ListUpdates& u) { u.deletedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::reloadItems(const std::vector<IndexPath>& paths) {
  record([&](ListUpdates& u) { u.reloadedRows.insert(paths.begin(), paths.end()); });
}

void CollectionView::insertSections(const std::vector<int>& sections) {
  record([&](ListUpdates& u) { u.insertedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::deleteSections(const std::vector<int>& sections) {
  record([&](ListUpdates& u) { u.deletedSections.insert(sections.begin(), sections.end()); });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
  batch_.begin();
  if (updates) updates();
  if (auto batch = batch_.end(); batch && !batch->empty()) applyUpdates(*batch);
  if (completion) MainLoop::main().post([completion] { completion(true); });
}

void CollectionView::applyUpdates(const ListUpdates& updates) {
  if (!loaded_) {
    reloadData();
    return;
  }
  auto keep = weak_from_this().lock();
  auto newCounts = countsFromDataSource();
  if (auto problem = updates.validate(counts_, newCounts)) {
    assertionFailure("CollectionView: invalid update: " + *problem);
    reloadData();
    return;
  }
  cells_.apply(updates, counts_, selected_);
  counts_ = std::move(newCounts);
  relayout();
}

}  // namespace platform
