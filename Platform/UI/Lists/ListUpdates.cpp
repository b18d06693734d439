#include "UI/Lists/ListUpdates.h"

namespace platform {

int rowsInSection(const std::vector<int>& counts, int section) {
  if (section < 0 || section >= static_cast<int>(counts.size())) return 0;
  return counts[static_cast<size_t>(section)];
}

bool containsRow(const std::vector<int>& counts, const IndexPath& indexPath) {
  return indexPath.row >= 0 && indexPath.row < rowsInSection(counts, indexPath.section);
}

std::optional<std::string> ListUpdates::validate(const std::vector<int>& oldCounts,
                                                 const std::vector<int>& newCounts) const {
  int oldSections = static_cast<int>(oldCounts.size());
  int newSections = static_cast<int>(newCounts.size());
  for (int s : deletedSections) {
    if (s < 0 || s >= oldSections)
      return "attempt to delete section " + std::to_string(s) + ", but there are only " + std::to_string(oldSections) +
             " sections before the update";
  }
  for (int s : insertedSections) {
    if (s < 0 || s >= newSections)
      return "attempt to insert section " + std::to_string(s) + ", but there are only " + std::to_string(newSections) +
             " sections after the update";
  }
  int expectedSections =
      oldSections - static_cast<int>(deletedSections.size()) + static_cast<int>(insertedSections.size());
  if (expectedSections != newSections) {
    return "invalid number of sections: " + std::to_string(newSections) + " after the update, but " +
           std::to_string(oldSections) + " before, plus " + std::to_string(insertedSections.size()) +
           " inserted, minus " + std::to_string(deletedSections.size()) + " deleted";
  }
  for (auto& p : deletedRows) {
    if (!containsRow(oldCounts, p)) {
      return "attempt to delete row " + toString(p) + " which does not exist before the update";
    }
  }
  for (auto& p : reloadedRows) {
    if (!containsRow(oldCounts, p)) {
      return "attempt to reload row " + toString(p) + " which does not exist before the update";
    }
  }
  for (auto& p : insertedRows) {
    if (!containsRow(newCounts, p)) {
      return "attempt to insert row " + toString(p) + " which does not exist after the update";
    }
  }
  // Old sections that survive map, in order, onto new sections that were not inserted.
  int oldIndex = 0;
  for (int s = 0; s < newSections; ++s) {
    if (insertedSections.count(s)) continue;
    while (deletedSections.count(oldIndex)) ++oldIndex;
    int before = oldCounts[static_cast<size_t>(oldIndex)];
    int deleted = 0, inserted = 0;
    for (auto& p : deletedRows) deleted += p.section == oldIndex ? 1 : 0;
    for (auto& p : insertedRows) inserted += p.section == s ? 1 : 0;
    int after = newCounts[static_cast<size_t>(s)];
    if (before - deleted + inserted != after) {
      return "invalid number of rows in section " + std::to_string(s) + ": " + std::to_string(after) +
             " after the update, but " + std::to_string(before) + " before, plus " + std::to_string(inserted) +
             " inserted, minus " + std::to_string(deleted) + " deleted";
    }
    ++oldIndex;
  }
  return std::nullopt;
}

std::optional<IndexPath> ListUpdates::newPosition(const IndexPath& old, const std::vector<int>& oldCounts) const {
  if (deletedSections.count(old.section) || deletedRows.count(old)) return std::nullopt;
  // The section: old sections that survive, in order, fill the new sections that were not inserted.
  int survivingBefore = 0;
  for (int s = 0; s < old.section; ++s) survivingBefore += deletedSections.count(s) ? 0 : 1;
  int section = -1;
  for (int s = 0, seen = 0;; ++s) {
    if (insertedSections.count(s)) continue;
    if (seen == survivingBefore) {
      section = s;
      break;
    }
    ++seen;
    if (s > static_cast<int>(oldCounts.size() + insertedSections.size())) return std::nullopt;
  }
  // The row: deleted rows before it in the old section, then inserted rows before it in the new one.
  int row = old.row;
  for (auto& p : deletedRows) {
    if (p.section == old.section && p.row < old.row) --row;
  }
  for (auto& p : insertedRows) {  // ascending: each insertion at or before the row pushes it down
    if (p.section == section && p.row <= row) ++row;
  }
  return IndexPath{section, row};
}

}  // namespace platform
