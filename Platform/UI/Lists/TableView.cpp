#include "UI/Lists/TableView.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {

VD_REGISTER_CLASS(TableView, ScrollView);

TableView::TableView() : ScrollView(kDefaultScreenBounds) {}

TableView::TableView(const Rect& frame, TableViewStyle style) : ScrollView(frame), style_(style) {}

TableView::~TableView() = default;

void TableView::setDataSource(Weak<TableViewDataSource> dataSource) {
  dataSource_ = std::move(dataSource);
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setDelegate(Weak<TableViewDelegate> delegate) {
  delegate_ = delegate;
  setScrollDelegate(Weak<ScrollViewDelegate>(delegate.lock()));
  if (loaded_) layoutDirty_ = true;
  setNeedsLayout();
}

// --- Cells and reuse ------------------------------------------------------------------------------------------

void TableView::registerCellClass(const std::string& reuseIdentifier, CellFactory factory) {
  cells_.pool().registerFactory(reuseIdentifier, std::move(factory));
}

bool TableView::registerCellClassNamed(const std::string& reuseIdentifier, const std::string& className) {
  if (!Class::isSubclassOf(className, TableViewCell::staticClassName()) || !Class::named(className)) return false;
  registerCellClass(reuseIdentifier, [className]() -> Ref<TableViewCell> {
    return std::dynamic_pointer_cast<TableViewCell>(Class::create(className));
  });
  return true;
}

Ref<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&) {
  if (auto cell = cells_.pool().dequeue(reuseIdentifier)) return cell;
  assertionFailure("TableView: unable to dequeue a cell with identifier \"" + reuseIdentifier +
                   "\": register a cell class for it");
  return std::make_shared<TableViewCell>(TableViewCellStyle::Default, reuseIdentifier);
}

void TableView::registerHeaderFooterClass(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
  headerPool_.registerFactory(reuseIdentifier, std::move(factory));
}

Ref<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(const std::string& reuseIdentifier) {
  return headerPool_.dequeue(reuseIdentifier);
}

// --- Loading and layout ---------------------------------------------------------------------------------------

std::vector<int> TableView::countsFromDataSource() {
  std::vector<int> counts;
  auto ds = dataSource();
  if (!ds) return counts;
  int sections = std::max(0, ds->numberOfSections(*this));
  for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, ds->numberOfRowsInSection(*this, s)));
  return counts;
}

void TableView::ensureLoaded() {
  if (!loaded_) reloadData();
}

void TableView::cellDidEndDisplaying(const IndexPath& indexPath, TableViewCell& cell) {
  if (auto d = delegate()) d->didEndDisplayingCell(*this, cell, indexPath);
}

void TableView::reloadData() {
  auto keep = weak_from_this().lock();
  cells_.removeAll();
  selected_.clear();
  counts_ = countsFromDataSource();
  loaded_ = true;
  computeLayout();
  updateVisibleCells();
}

int TableView::numberOfSections() {
  ensureLoaded();
  return static_cast<int>(counts_.size());
}

int TableView::numberOfRowsInSection(int section) {
  ensureLoaded();
  return rowsInSection(counts_, section);
}

bool TableView::isValid(const IndexPath& p) {
  ensureLoaded();
  return containsRow(counts_, p);
}

Ref<TableViewCell> TableView::makeCell(const IndexPath& indexPath) {
  auto ds = dataSource();
  if (!ds) return nullptr;
  auto cell = ds->cellForRowAt(*this, indexPath);
  if (!cell) assertionFailure("TableView: the data source returned no cell for row " + toString(indexPath));
  return cell;
}

double TableView::resolvedRowHeight(const IndexPath& indexPath) {
  std::optional<double> h;
  if (auto d = delegate()) h = d->heightForRowAt(*this, indexPath);
  double height = h ? *h : rowHeight_;
  if (height != kAutomaticDimension) return std::max(0.0, height);
  // Self-sizing: measure the row's cell at the table's width.
  auto cell = cells_.existingOrMade(indexPath, [this](const IndexPath& p) { return makeCell(p); });
  if (!cell) return 0;
  return std::max(0.0, cell->sizeThatFits(Size{bounds().width(), kUnlimited}).height);
}

Ref<View> TableView::makeHeaderFooter(int section, bool header) {
  auto d = delegate();
  Ref<View> view =
      d ? (header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section)) : nullptr;
  if (view) return view;
  auto ds = dataSource();
  if (!ds) return nullptr;
  auto title = header ? ds->titleForHeaderInSection(*this, section) : ds->titleForFooterInSection(*this, section);
  if (!title) return nullptr;
  auto titled = std::make_shared<TableViewHeaderFooterView>();
  titled->textLabel()->setText(*title);
  return titled;
}

void TableView::computeLayout() {
  layoutDirty_ = false;
  for (auto& [s, v] : headers_) v->removeFromSuperview();
  for (auto& [s, v] : footers_) v->removeFromSuperview();
  headers_.clear();
  footers_.clear();
  auto d = delegate();
  double width = bounds().width();
  double y = 0;
  if (tableHeaderView_) {
    tableHeaderView_->setFrame(Rect(0, 0, width, tableHeaderView_->frame().height()));
    y += tableHeaderView_->frame().height();
  }
  layout_.assign(counts_.size(), SectionLayout{});
  for (size_t s = 0; s < counts_.size(); ++s) {
    int section = static_cast<int>(s);
    auto& sl = layout_[s];
    auto headerView = makeHeaderFooter(section, true);
    auto headerHeight = d ? d->heightForHeaderInSection(*this, section) : std::nullopt;
    sl.headerY = y;
    sl.headerHeight = std::max(0.0, headerHeight ? *headerHeight : (headerView ? sectionHeaderHeight_ : 0));
    if (headerView && sl.headerHeight > 0) {
      headerView->setFrame(Rect(0, y, width, sl.headerHeight));
      headers_[section] = headerView;
    }
    y += sl.headerHeight;
    for (int r = 0; r < counts_[s]; ++r) {
      double h = resolvedRowHeight(IndexPath{section, r});
      sl.rowY.push_back(y);
      sl.rowHeight.push_back(h);
      y += h;
    }
    auto footerView = makeHeaderFooter(section, false);
    auto footerHeight = d ? d->heightForFooterInSection(*this, section) : std::nullopt;
    sl.footerY = y;
    sl.footerHeight = std::max(0.0, footerHeight ? *footerHeight : (footerView ? sectionFooterHeight_ : 0));
    if (footerView && sl.footerHeight > 0) {
      footerView->setFrame(Rect(0, y, width, sl.footerHeight));
      footers_[section] = footerView;
    }
    y += sl.footerHeight;
  }
  if (tableFooterView_) {
    tableFooterView_->setFrame(Rect(0, y, width, tableFooterView_->frame().height()));
    y += tableFooterView_->frame().height();
  }
  setContentSize(Size{width, y});
  for (auto& [s, v] : headers_) addSubview(v);
  for (auto& [s, v] : footers_) addSubview(v);
}

void TableView::updateVisibleCells() {
  if (!loaded_) return;
  auto keep = weak_from_this().lock();
  Rect visibleRect(contentOffset(), bounds().size);
  std::set<IndexPath> wanted;
  if (!visibleRect.isEmpty()) {
    for (size_t s = 0; s < layout_.size(); ++s) {
      auto& sl = layout_[s];
      for (size_t r = 0; r < sl.rowY.size(); ++r) {
        if (sl.rowHeight[r] <= 0) continue;
        if (Rect(0, sl.rowY[r], bounds().width(), sl.rowHeight[r]).intersects(visibleRect)) {
          wanted.insert(IndexPath{static_cast<int>(s), static_cast<int>(r)});
        }
      }
    }
  }
  auto d = delegate();
  cells_.show(
      wanted, selected_, [this](const IndexPath& p) { return rectForRow(p); },
      [this](const IndexPath& p) { return makeCell(p); },
      [&](const IndexPath& p, const Ref<TableViewCell>& cell) {
        addSubview(cell);
        if (d) d->willDisplayCell(*this, *cell, p);
      });
  orderSubviews();
}

void TableView::orderSubviews() {
  // Back to front: background, then the content top to bottom, so dumps read in screen order.
  std::vector<Ref<View>> content;
  if (tableHeaderView_ && tableHeaderView_->superview().get() == this) content.push_back(tableHeaderView_);
  for (auto& [s, v] : headers_) content.push_back(v);
  for (auto& [p, c] : cells_.visible()) content.push_back(c);
  for (auto& [s, v] : footers_) content.push_back(v);
  if (tableFooterView_ && tableFooterView_->superview().get() == this) content.push_back(tableFooterView_);
  std::stable_sort(content.begin(), content.end(),
                   [](const Ref<View>& a, const Ref<View>& b) { return a->frame().y() < b->frame().y(); });
  for (auto& v : content) bringSubviewToFront(v);
  if (backgroundView_) sendSubviewToBack(backgroundView_);
}

void TableView::layoutSubviews() {
  if (!loaded_) {
    reloadData();
  } else if (layoutDirty_) {
    computeLayout();
    updateVisibleCells();
  } else {
    updateVisibleCells();
  }
  if (backgroundView_) backgroundView_->setFrame(bounds());
}

void TableView::contentOffsetDidChange(Point) { updateVisibleCells(); }

void TableView::boundsSizeDidChange(const Size& oldSize) {
  if (loaded_ && oldSize.width != bounds().width()) layoutDirty_ = true;
}

Ref<TableViewCell> TableView::cellForRowAt(const IndexPath& indexPath) {
  if (!isValid(indexPath)) return nullptr;
  return cells_.existingOrMade(indexPath, [this](const IndexPath& p) {
    auto cell = makeCell(p);
    if (cell) {
      cell->setFrame(rectForRow(p));
      cell->setSelected(selected_.count(p) > 0);
    }
    return cell;
  });
}

std::vector<Ref<TableViewCell>> TableView::visibleCells() {
  ensureLoaded();
  return cells_.visibleCells();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
  ensureLoaded();
  return cells_.visibleIndexPaths();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) { return cells_.indexPathFor(cell); }

Rect TableView::rectForRow(const IndexPath& p) {
  if (!isValid(p) || static_cast<size_t>(p.section) >= layout_.size()) return Rect();
  auto& sl = layout_[static_cast<size_t>(p.section)];
  if (static_cast<size_t>(p.row) >= sl.rowY.size()) return Rect();
  return Rect(0, sl.rowY[static_cast<size_t>(p.row)], bounds().width(), sl.rowHeight[static_cast<size_t>(p.row)]);
}

Rect TableView::rectForHeaderInSection(int section) {
  ensureLoaded();
  if (section < 0 || static_cast<size_t>(section) >= layout_.size()) return Rect();
  auto& sl = layout_[static_cast<size_t>(section)];
  return Rect(0, sl.headerY, bounds().width(), sl.headerHeight);
}

Ref<View> TableView::headerViewForSection(int section) {
  ensureLoaded();
  auto it = headers_.find(section);
  return it == headers_.end() ? nullptr : it->second;
}

Ref<View> TableView::footerViewForSection(int section) {
  ensureLoaded();
  auto it = footers_.find(section);
  return it == footers_.end() ? nullptr : it->second;
}

void TableView::setRowHeight(double height) {
  rowHeight_ = height;
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void TableView::setSectionHeaderHeight(double height) {
  sectionHeaderHeight_ = height;
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void TableView::setSectionFooterHeight(double height) {
  sectionFooterHeight_ = height;
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void TableView::setTableHeaderView(Ref<View> view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void TableView::setTableFooterView(Ref<View> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  if (tableFooterView_) addSubview(tableFooterView_);
  layoutDirty_ = loaded_;
  setNeedsLayout();
}

void TableView::setBackgroundView(Ref<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) {
    backgroundView_->setFrame(bounds());
    insertSubview(backgroundView_, 0);
  }
}

// --- Selection ------------------------------------------------------------------------------------------------

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }

void TableView::selectRow(const IndexPath& indexPath, bool animated, ScrollPosition position) {
  if (!isValid(indexPath) || !allowsSelection_) return;
  if (!allowsMultipleSelection_) {
    for (auto& p : indexPathsForSelectedRows()) {
      if (!(p == indexPath)) deselectRow(p, animated);
    }
  }
  selected_.insert(indexPath);
  if (auto cell = cells_.existing(indexPath)) cell->setSelected(true, animated);
  if (position != ScrollPosition::None) scrollToRow(indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated) {
  if (!selected_.erase(indexPath)) return;
  if (auto cell = cells_.existing(indexPath)) cell->setSelected(false, animated);
}

bool TableView::simulateSelectRow(const IndexPath& indexPath) {
  if (!allowsSelection_ || !isValid(indexPath) || !isInteractiveInHierarchy()) return false;
  auto keep = weak_from_this().lock();
  auto d = delegate();
  if (d && !d->shouldHighlightRowAt(*this, indexPath)) return false;
  if (allowsMultipleSelection_ && selected_.count(indexPath)) {
    auto target = d ? d->willDeselectRowAt(*this, indexPath) : std::optional<IndexPath>(indexPath);
    if (!target || !selected_.count(*target)) return false;
    deselectRow(*target);
    if (d) d->didDeselectRowAt(*this, *target);
    return true;
  }
  auto target = d ? d->willSelectRowAt(*this, indexPath) : std::optional<IndexPath>(indexPath);
  if (!target || !isValid(*target)) return false;
  if (!allowsMultipleSelection_) {
    for (auto& p : indexPathsForSelectedRows()) {
      if (p == *target) continue;
      auto old = d ? d->willDeselectRowAt(*this, p) : std::optional<IndexPath>(p);
      if (!old || !selected_.count(*old)) continue;
      deselectRow(*old);
      if (d) d->didDeselectRowAt(*this, *old);
    }
  }
  selected_.insert(*target);
  if (auto cell = cells_.existing(*target)) cell->setSelected(true);
  if (d) d->didSelectRowAt(*this, *target);
  return true;
}

void TableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated) {
  Rect row = rectForRow(indexPath);
  if (row.height() <= 0 && !isValid(indexPath)) return;
  Point offset = contentOffset();
  double h = bounds().height();
  switch (position) {
    case ScrollPosition::Top:
      offset.y = row.y();
      break;
    case ScrollPosition::Middle:
      offset.y = row.midY() - h / 2;
      break;
    case ScrollPosition::Bottom:
      offset.y = row.maxY() - h;
      break;
    case ScrollPosition::None:
      scrollRectToVisible(row, animated);
      return;
  }
  Point min = minimumContentOffset(), max = maximumContentOffset();
  offset.y = std::clamp(offset.y, min.y, max.y);
  setContentOffset(offset, animated);
}

// --- Updates --------------------------------------------------------------------------------------------------

void TableView::beginUpdates() { batch_.begin(); }

void TableView::endUpdates() {
  if (auto updates = batch_.end(); updates && !updates->empty()) applyUpdates(*updates);
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
  beginUpdates();
  if (updates) updates();
  endUpdates();
  if (completion) MainLoop::main().post([completion] { completion(true); });
}

void TableView::insertRows(const std::vector<IndexPath>& paths, RowAnimation) {
  beginUpdates();
  batch_.pending().insertedRows.insert(paths.begin(), paths.end());
  endUpdates();
}

void TableView::deleteRows(const std::vector<IndexPath>& paths, RowAnimation) {
  beginUpdates();
  batch_.pending().deletedRows.insert(paths.begin(), paths.end());
  endUpdates();
}

void TableView::reloadRows(const std::vector<IndexPath>& paths, RowAnimation) {
  beginUpdates();
  batch_.pending().reloadedRows.insert(paths.begin(), paths.end());
  endUpdates();
}

void TableView::insertSections(const std::vector<int>& sections, RowAnimation) {
  beginUpdates();
  batch_.pending().insertedSections.insert(sections.begin(), sections.end());
  endUpdates();
}

void TableView::deleteSections(const std::vector<int>& sections, RowAnimation) {
  beginUpdates();
  batch_.pending().deletedSections.insert(sections.begin(), sections.end());
  endUpdates();
}

void TableView::reloadSections(const std::vector<int>& sections, RowAnimation) {
  beginUpdates();
  for (int s : sections) {
    if (s < 0 || s >= static_cast<int>(counts_.size())) continue;
    for (int r = 0; r < counts_[static_cast<size_t>(s)]; ++r) batch_.pending().reloadedRows.insert(IndexPath{s, r});
  }
  endUpdates();
}

void TableView::applyUpdates(const ListUpdates& updates) {
  if (!loaded_) {
    reloadData();
    return;
  }
  auto keep = weak_from_this().lock();
  auto newCounts = countsFromDataSource();
  if (auto problem = updates.validate(counts_, newCounts)) {
    assertionFailure("TableView: invalid update: " + *problem);
    reloadData();
    return;
  }
  cells_.apply(updates, counts_, selected_);
  counts_ = std::move(newCounts);
  computeLayout();
  updateVisibleCells();
}

// --- Editing --------------------------------------------------------------------------------------------------

bool TableView::simulateCommitEditing(const IndexPath& indexPath) {
  if (!isValid(indexPath)) return false;
  auto keep = weak_from_this().lock();
  auto ds = dataSource();
  if (!ds || !ds->canEditRowAt(*this, indexPath)) return false;
  auto d = delegate();
  CellEditingStyle style = d ? d->editingStyleForRowAt(*this, indexPath) : CellEditingStyle::Delete;
  if (style == CellEditingStyle::None) return false;
  ds->commitEditingStyle(*this, style, indexPath);
  return true;
}

std::vector<std::string> TableView::swipeActionTitles(const IndexPath& indexPath, bool trailing) {
  std::vector<std::string> titles;
  auto d = delegate();
  if (!d || !isValid(indexPath)) return titles;
  auto config = trailing ? d->trailingSwipeActions(*this, indexPath) : d->leadingSwipeActions(*this, indexPath);
  if (config) {
    for (auto& a : config->actions) titles.push_back(a.title);
  }
  return titles;
}

bool TableView::simulateSwipeAction(const IndexPath& indexPath, const std::string& title, bool trailing) {
  auto d = delegate();
  if (!d || !isValid(indexPath) || !isInteractiveInHierarchy()) return false;
  auto keep = weak_from_this().lock();
  auto config = trailing ? d->trailingSwipeActions(*this, indexPath) : d->leadingSwipeActions(*this, indexPath);
  if (!config) return false;
  for (auto& action : config->actions) {
    if (action.title != title) continue;
    if (action.handler) action.handler(action, [](bool) {});
    return true;
  }
  return false;
}

bool TableView::simulateAccessoryTap(const IndexPath& indexPath) {
  auto d = delegate();
  if (!d || !isValid(indexPath)) return false;
  d->accessoryButtonTappedForRowWith(*this, indexPath);
  return true;
}

}  // namespace platform
