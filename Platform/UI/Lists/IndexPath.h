#pragma once
// A place in a list: a section and a row (an item, in a collection).

#include <compare>
#include <string>

namespace platform {

struct IndexPath {
  int section = 0;
  int row = 0;

  static IndexPath forRow(int row, int section) { return IndexPath{section, row}; }
  static IndexPath forItem(int item, int section) { return IndexPath{section, item}; }
  int item() const { return row; }

  auto operator<=>(const IndexPath&) const = default;
  bool operator==(const IndexPath&) const = default;
};

// "[section,row]".
inline std::string toString(const IndexPath& path) {
  return "[" + std::to_string(path.section) + "," + std::to_string(path.row) + "]";
}

}  // namespace platform
