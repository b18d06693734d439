#pragma once
// The check a list runs after inserting or deleting rows or sections: the data source's new counts must
// equal the old counts with the changes applied. A mismatch is the platform's "invalid update"; here it is
// a failed assertion and the list reloads everything instead.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UI/Lists/IndexPath.h"

namespace platform {

// Rows in `section` of a list whose sections hold `counts` rows; 0 for a section that does not exist.
int rowsInSection(const std::vector<int>& counts, int section);
// Whether `indexPath` names a row of such a list.
bool containsRow(const std::vector<int>& counts, const IndexPath& indexPath);

struct ListUpdates {
  std::set<int> insertedSections;
  std::set<int> deletedSections;
  std::set<IndexPath> insertedRows;
  std::set<IndexPath> deletedRows;
  std::set<IndexPath> reloadedRows;

  bool empty() const {
    return insertedSections.empty() && deletedSections.empty() && insertedRows.empty() && deletedRows.empty() &&
           reloadedRows.empty();
  }
  bool changesCounts() const {
    return !insertedSections.empty() || !deletedSections.empty() || !insertedRows.empty() || !deletedRows.empty();
  }

  // Nothing when `newCounts` (rows per section, from the data source) agree with `oldCounts` after these
  // updates; else a description of the first disagreement. Deleted rows and sections count in the old
  // numbering, inserted ones in the new.
  std::optional<std::string> validate(const std::vector<int>& oldCounts, const std::vector<int>& newCounts) const;
  // Where an old row is after the updates, or nothing when it was deleted (or its section was).
  std::optional<IndexPath> newPosition(const IndexPath& old, const std::vector<int>& oldCounts) const;
};

// The changes of nested update blocks, collected until the outermost block ends.
class ListUpdateBatch {
 public:
  void begin() {
    if (depth_++ == 0) pending_ = ListUpdates{};
  }
  ListUpdates& pending() { return pending_; }
  // The collected changes when this ends the outermost block; nothing inside a nested block, or when no
  // block is open.
  std::optional<ListUpdates> end() {
    if (depth_ == 0 || --depth_ > 0) return std::nullopt;
    return std::exchange(pending_, ListUpdates{});
  }

 private:
  int depth_ = 0;
  ListUpdates pending_;
};

}  // namespace platform
