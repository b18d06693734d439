#pragma once
// The table of the older screens: the grouped background colour, section headers that never stay pinned
// while scrolling, and footers that stay pinned only when allowsFooterToFloat is set.

#include "UI/Lists/TableView.h"

class VDTableView : public platform::TableView {
  VD_OBJECT(VDTableView)

 public:
  // initWithFrame:style: (and the layout-file path: the same background, footers not pinned).
  explicit VDTableView(const platform::Rect& frame = {},
                       platform::TableViewStyle style = platform::TableViewStyle::Plain);

  bool allowsHeaderViewsToFloat() const { return false; }
  bool allowsFooterViewsToFloat() const { return allowsFooterToFloat_; }
  bool allowsFooterToFloat() const { return allowsFooterToFloat_; }
  void setAllowsFooterToFloat(bool floats) { allowsFooterToFloat_ = floats; }

 private:
  bool allowsFooterToFloat_ = false;
};
