#pragma once
// Cells (and header views) kept for reuse by reuse identifier: registered factories make new ones, views
// that went off-screen wait here and are handed out again after prepareForReuse(). ListCells keeps the
// cells a list has handed out, on screen or off, and returns them to their pool.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Objects/Object.h"
#include "UI/Lists/IndexPath.h"
#include "UI/Lists/ListUpdates.h"
#include "UI/Views/Geometry.h"

namespace platform {

template <class T>
class ReusePool {
 public:
  using Factory = std::function<Ref<T>()>;

  void registerFactory(const std::string& reuseIdentifier, Factory factory) {
    factories_[reuseIdentifier] = std::move(factory);
  }
  bool isRegistered(const std::string& reuseIdentifier) const { return factories_.count(reuseIdentifier) > 0; }

  // A waiting view (after prepareForReuse), else a new one from the factory. Nothing when the identifier
  // is unknown.
  Ref<T> dequeue(const std::string& reuseIdentifier) {
    auto& waiting = waiting_[reuseIdentifier];
    if (!waiting.empty()) {
      Ref<T> view = waiting.back();
      waiting.pop_back();
      view->prepareForReuse();
      return view;
    }
    auto it = factories_.find(reuseIdentifier);
    if (it == factories_.end() || !it->second) return nullptr;
    Ref<T> view = it->second();
    if (view) view->setReuseIdentifier(reuseIdentifier);
    return view;
  }

  void enqueue(const Ref<T>& view) {
    if (!view || view->reuseIdentifier().empty()) return;
    waiting_[view->reuseIdentifier()].push_back(view);
  }

  size_t waitingCount(const std::string& reuseIdentifier) const {
    auto it = waiting_.find(reuseIdentifier);
    return it == waiting_.end() ? 0 : it->second.size();
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<Ref<T>>> waiting_;
};

// The cells of a list (a table or a collection) by index path: those on screen, and those made for rows
// off screen (asked for by index path, or measured) that wait for their row to come on screen. Off-screen
// cells go back to the pool on the next reload or update. A cell that leaves the screen is removed from
// its superview, passed to `ended` (the list tells its delegate) and put back in the pool.
template <class Cell>
class ListCells {
 public:
  using Ended = std::function<void(const IndexPath&, Cell&)>;
  using Factory = std::function<Ref<Cell>(const IndexPath&)>;

  explicit ListCells(Ended ended) : ended_(std::move(ended)) {}
  // `ended` speaks for one list: a copy would report to the wrong one.
  ListCells(const ListCells&) = delete;
  ListCells& operator=(const ListCells&) = delete;

  ReusePool<Cell>& pool() { return pool_; }
  const std::map<IndexPath, Ref<Cell>>& visible() const { return visible_; }

  // The cell out for an index path, on screen or off, or nothing.
  Ref<Cell> existing(const IndexPath& indexPath) const {
    if (auto it = visible_.find(indexPath); it != visible_.end()) return it->second;
    if (auto it = offScreen_.find(indexPath); it != offScreen_.end()) return it->second;
    return nullptr;
  }
  // The cell out for an index path, else a new one from `make`, kept off screen.
  Ref<Cell> existingOrMade(const IndexPath& indexPath, const Factory& make) {
    if (auto cell = existing(indexPath)) return cell;
    auto cell = make(indexPath);
    if (cell) offScreen_[indexPath] = cell;
    return cell;
  }
  std::optional<IndexPath> indexPathFor(const Cell& cell) const {
    for (auto* cells : {&visible_, &offScreen_}) {
      for (auto& [path, c] : *cells) {
        if (c.get() == &cell) return path;
      }
    }
    return std::nullopt;
  }
  std::vector<Ref<Cell>> visibleCells() const {
    std::vector<Ref<Cell>> cells;
    for (auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
  }
  std::vector<IndexPath> visibleIndexPaths() const {
    std::vector<IndexPath> paths;
    for (auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
  }

  // Every cell goes back to the pool; those on screen end displaying first.
  void removeAll() {
    auto visible = std::move(visible_);
    visible_.clear();
    for (auto& [path, cell] : visible) endDisplaying(path, cell);
    recycleOffScreen();
  }

  // Puts on screen the cells of `wanted`, in index path order. Cells whose rows left end displaying;
  // those that stay take their new frame; new ones come from the off-screen cells or `make`, take their
  // frame and whether they are selected, and are passed to `shown` (which adds them to the list).
  void show(const std::set<IndexPath>& wanted, const std::set<IndexPath>& selected,
            const std::function<Rect(const IndexPath&)>& frameFor, const Factory& make,
            const std::function<void(const IndexPath&, const Ref<Cell>&)>& shown) {
    std::vector<std::pair<IndexPath, Ref<Cell>>> leaving;
    for (auto& [path, cell] : visible_) {
      if (!wanted.count(path)) leaving.emplace_back(path, cell);
    }
    for (auto& [path, cell] : leaving) {
      visible_.erase(path);
      endDisplaying(path, cell);
    }
    for (auto& path : wanted) {
      Rect frame = frameFor(path);
      if (auto it = visible_.find(path); it != visible_.end()) {
        it->second->setFrame(frame);
        continue;
      }
      Ref<Cell> cell;
      if (auto it = offScreen_.find(path); it != offScreen_.end()) {
        cell = it->second;
        offScreen_.erase(it);
      } else {
        cell = make(path);
      }
      if (!cell) continue;
      cell->setFrame(frame);
      cell->setSelected(selected.count(path) > 0);
      visible_[path] = cell;
      shown(path, cell);
    }
  }

  // After `updates` (checked against `oldCounts`): cells on screen and the `selected` index paths move
  // to their new index paths; cells of deleted or reloaded rows end displaying; off-screen cells go back
  // to the pool.
  void apply(const ListUpdates& updates, const std::vector<int>& oldCounts, std::set<IndexPath>& selected) {
    std::set<IndexPath> movedSelection;
    for (auto& p : selected) {
      if (auto moved = updates.newPosition(p, oldCounts)) movedSelection.insert(*moved);
    }
    std::map<IndexPath, Ref<Cell>> visible;
    for (auto& [path, cell] : visible_) {
      auto moved = updates.reloadedRows.count(path) ? std::nullopt : updates.newPosition(path, oldCounts);
      if (moved) {
        visible[*moved] = cell;
      } else {
        endDisplaying(path, cell);
      }
    }
    recycleOffScreen();
    visible_ = std::move(visible);
    selected = std::move(movedSelection);
  }

 private:
  void endDisplaying(const IndexPath& path, const Ref<Cell>& cell) {
    cell->removeFromSuperview();
    if (ended_) ended_(path, *cell);
    pool_.enqueue(cell);
  }
  void recycleOffScreen() {
    for (auto& [path, cell] : offScreen_) pool_.enqueue(cell);
    offScreen_.clear();
  }

  Ended ended_;
  ReusePool<Cell> pool_;
  std::map<IndexPath, Ref<Cell>> visible_;
  std::map<IndexPath, Ref<Cell>> offScreen_;
};

}  // namespace platform
