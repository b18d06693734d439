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
  cellPool_.registerFactory(reuseIdentifier, std::move(factory));
}

Ref<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&) {
  if (auto cell = cellPool_.dequeue(reuseIdentifier)) return cell;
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

void CollectionView::endDisplaying(const IndexPath& indexPath, const Ref<CollectionViewCell>& cell) {
  cell->removeFromSuperview();
  if (auto d = delegate()) d->didEndDisplayingCell(*this, *cell, indexPath);
  cellPool_.enqueue(cell);
}

void CollectionView::reloadData() {
  auto keep = weak_from_this().lock();
  auto visible = std::move(visible_);
  visible_.clear();
  for (auto& [path, cell] : visible) endDisplaying(path, cell);
  for (auto& [path, cell] : onDemand_) cellPool_.enqueue(cell);
  onDemand_.clear();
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

Ref<CollectionViewCell> CollectionView::existingCell(const IndexPath& indexPath) const {
  if (auto it = visible_.find(indexPath); it != visible_.end()) return it->second;
  if (auto it = onDemand_.find(indexPath); it != onDemand_.end()) return it->second;
  return nullptr;
}

void CollectionView::updateVisibleCells() {
  if (!loaded_) return;
  auto keep = weak_from_this().lock();
  Rect visibleRect(contentOffset(), bounds().size);
  std::set<IndexPath> wanted;
  if (!visibleRect.isEmpty()) {
    for (auto& p : layout_->itemsIn(visibleRect)) wanted.insert(p);
  }
  std::vector<std::pair<IndexPath, Ref<CollectionViewCell>>> leaving;
  for (auto& [path, cell] : visible_) {
    if (!wanted.count(path)) leaving.emplace_back(path, cell);
  }
  for (auto& [path, cell] : leaving) {
    visible_.erase(path);
    endDisplaying(path, cell);
  }
  auto d = delegate();
  for (auto& path : wanted) {
    Rect frame = layout_->frameForItem(path).value_or(Rect());
    if (auto it = visible_.find(path); it != visible_.end()) {
      it->second->setFrame(frame);
      continue;
    }
    Ref<CollectionViewCell> cell;
    if (auto it = onDemand_.find(path); it != onDemand_.end()) {
      cell = it->second;
      onDemand_.erase(it);
    } else {
      cell = makeCell(path);
    }
    if (!cell) continue;
    cell->setFrame(frame);
    cell->setSelected(selected_.count(path) > 0);
    visible_[path] = cell;
    addSubview(cell);
    if (d) d->willDisplayCell(*this, *cell, path);
  }
  for (auto& [path, cell] : visible_) bringSubviewToFront(cell);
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
  if (section < 0 || section >= static_cast<int>(counts_.size())) return 0;
  return counts_[static_cast<size_t>(section)];
}

bool CollectionView::isValid(const IndexPath& p) {
  return p.section >= 0 && p.section < numberOfSections() && p.row >= 0 && p.row < numberOfItemsInSection(p.section);
}

Ref<CollectionViewCell> CollectionView::cellForItemAt(const IndexPath& indexPath) {
  if (!isValid(indexPath)) return nullptr;
  if (auto cell = existingCell(indexPath)) return cell;
  auto cell = makeCell(indexPath);
  if (!cell) return nullptr;
  cell->setFrame(layout_->frameForItem(indexPath).value_or(Rect()));
  cell->setSelected(selected_.count(indexPath) > 0);
  onDemand_[indexPath] = cell;
  return cell;
}

std::vector<Ref<CollectionViewCell>> CollectionView::visibleCells() {
  ensureLoaded();
  std::vector<Ref<CollectionViewCell>> cells;
  for (auto& [p, c] : visible_) cells.push_back(c);
  return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  ensureLoaded();
  std::vector<IndexPath> paths;
  for (auto& [p, c] : visible_) paths.push_back(p);
  return paths;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) {
  for (auto& [p, c] : visible_) {
    if (c.get() == &cell) return p;
  }
  for (auto& [p, c] : onDemand_) {
    if (c.get() == &cell) return p;
  }
  return std::nullopt;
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
  if (auto cell = existingCell(indexPath)) cell->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& indexPath, bool) {
  if (!selected_.erase(indexPath)) return;
  if (auto cell = existingCell(indexPath)) cell->setSelected(false);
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
  if (auto cell = existingCell(indexPath)) cell->setSelected(true);
  if (d) d->didSelectItemAt(*this, indexPath);
  return true;
}

void CollectionView::scrollToItem(const IndexPath& indexPath, bool animated) {
  ensureLoaded();
  if (auto frame = layout_->frameForItem(indexPath)) scrollRectToVisible(*frame, animated);
}

void CollectionView::record(const std::function<void(ListUpdates&)>& change) {
  bool outer = batchDepth_ == 0;
  if (outer) pending_ = ListUpdates{};
  change(pending_);
  if (outer) {
    ListUpdates updates = std::move(pending_);
    pending_ = ListUpdates{};
    applyUpdates(updates);
  }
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
  if (batchDepth_++ == 0) pending_ = ListUpdates{};
  if (updates) updates();
  if (--batchDepth_ == 0) {
    ListUpdates batch = std::move(pending_);
    pending_ = ListUpdates{};
    if (!batch.empty()) applyUpdates(batch);
  }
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
  std::set<IndexPath> selected;
  for (auto& p : selected_) {
    if (auto moved = updates.newPosition(p, counts_)) selected.insert(*moved);
  }
  std::map<IndexPath, Ref<CollectionViewCell>> visible;
  for (auto& [path, cell] : visible_) {
    auto moved = updates.reloadedRows.count(path) ? std::nullopt : updates.newPosition(path, counts_);
    if (moved) {
      visible[*moved] = cell;
    } else {
      endDisplaying(path, cell);
    }
  }
  for (auto& [path, cell] : onDemand_) cellPool_.enqueue(cell);
  onDemand_.clear();
  visible_ = std::move(visible);
  selected_ = std::move(selected);
  counts_ = std::move(newCounts);
  relayout();
}

}  // namespace platform
