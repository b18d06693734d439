#pragma once
// A table: sections of rows, each row shown by a cell from the data source.
//
// Loading: the table asks its data source for the counts on reloadData(), on its first layout, or when
// something asks it about its rows. It lays the rows out top to bottom (the table header view, then per
// section: header, rows, footer, then the table footer view) and shows a cell for every row that meets its
// bounds (the content offset and height); scrolling (setContentOffset / simulateScroll) shows and hides
// cells. A cell that leaves the screen goes back to the reuse pool and is handed out again by
// dequeueReusableCell (after prepareForReuse). cellForRowAt() answers the cell of any row: the visible one,
// or one made on demand from the data source (kept until the next reload).
//
// Heights: the delegate's heightForRowAt, else rowHeight() (44). kAutomaticDimension asks the row's cell
// for sizeThatFits(table width). Section headers and footers take the delegate's height, else
// sectionHeaderHeight()/sectionFooterHeight() when they have a title or a view, else 0.
//
// Selection by code (selectRow / deselectRow) asks no one. A user's tap (simulateSelectRow) asks
// shouldHighlight and willSelect (which may redirect or cancel), deselects the previous row (willDeselect /
// didDeselect) unless multiple selection is allowed, then tells didSelect. reloadData() clears selection.
//
// Updates (insertRows, deleteRows, reloadRows, insertSections, deleteSections, reloadSections, alone or
// grouped in performBatchUpdates) check the data source's new counts against the old ones with the changes
// applied. On disagreement, where the platform raises an inconsistency exception, this table logs a failed
// assertion and reloads everything.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "UI/Controls/ScrollView.h"
#include "UI/Lists/IndexPath.h"
#include "UI/Lists/ListUpdates.h"
#include "UI/Lists/ReusePool.h"
#include "UI/Lists/TableViewCell.h"

namespace platform {

class TableView;

inline constexpr double kAutomaticDimension = -1;

enum class TableViewStyle { Plain, Grouped, InsetGrouped };
enum class RowAnimation { None, Fade, Right, Left, Top, Bottom, Middle, Automatic };
enum class CellEditingStyle { None, Delete, Insert };
enum class ScrollPosition { None, Top, Middle, Bottom };

// One button of a row's swipe actions.
struct ContextualAction {
  enum class Style { Normal, Destructive };
  // The handler gets the action and a completion to call with whether the action was performed.
  using Handler = std::function<void(const ContextualAction& action, std::function<void(bool)> completion)>;

  Style style = Style::Normal;
  std::string title;
  std::optional<Color> backgroundColor;
  std::string imageName;
  Handler handler;
};

struct SwipeActionsConfiguration {
  std::vector<ContextualAction> actions;
  bool performsFirstActionWithFullSwipe = true;
};

// What the table shows (held weakly). Rows and cells are required; the rest have defaults.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSections(TableView& table) { return 1; }
  virtual int numberOfRowsInSection(TableView& table, int section) = 0;
  virtual Ref<TableViewCell> cellForRowAt(TableView& table, const IndexPath& indexPath) = 0;
  virtual std::optional<std::string> titleForHeaderInSection(TableView& table, int section) { return std::nullopt; }
  virtual std::optional<std::string> titleForFooterInSection(TableView& table, int section) { return std::nullopt; }
  virtual bool canEditRowAt(TableView& table, const IndexPath& indexPath) { return true; }
  virtual void commitEditingStyle(TableView& table, CellEditingStyle style, const IndexPath& indexPath) {}
};

// How the table looks and what it tells about rows (held weakly). Everything has a default.
class TableViewDelegate : public ScrollViewDelegate {
 public:
  // Nothing: the table's rowHeight().
  virtual std::optional<double> heightForRowAt(TableView& table, const IndexPath& indexPath) { return std::nullopt; }
  virtual std::optional<double> heightForHeaderInSection(TableView& table, int section) { return std::nullopt; }
  virtual std::optional<double> heightForFooterInSection(TableView& table, int section) { return std::nullopt; }
  virtual Ref<View> viewForHeaderInSection(TableView& table, int section) { return nullptr; }
  virtual Ref<View> viewForFooterInSection(TableView& table, int section) { return nullptr; }
  virtual bool shouldHighlightRowAt(TableView& table, const IndexPath& indexPath) { return true; }
  // The row to select instead (nothing: select none).
  virtual std::optional<IndexPath> willSelectRowAt(TableView& table, const IndexPath& indexPath) { return indexPath; }
  virtual void didSelectRowAt(TableView& table, const IndexPath& indexPath) {}
  virtual std::optional<IndexPath> willDeselectRowAt(TableView& table, const IndexPath& indexPath) { return indexPath; }
  virtual void didDeselectRowAt(TableView& table, const IndexPath& indexPath) {}
  virtual void willDisplayCell(TableView& table, TableViewCell& cell, const IndexPath& indexPath) {}
  virtual void didEndDisplayingCell(TableView& table, TableViewCell& cell, const IndexPath& indexPath) {}
  virtual CellEditingStyle editingStyleForRowAt(TableView& table, const IndexPath& indexPath) {
    return CellEditingStyle::Delete;
  }
  virtual std::optional<SwipeActionsConfiguration> trailingSwipeActions(TableView& table, const IndexPath& indexPath) {
    return std::nullopt;
  }
  virtual std::optional<SwipeActionsConfiguration> leadingSwipeActions(TableView& table, const IndexPath& indexPath) {
    return std::nullopt;
  }
  virtual void accessoryButtonTappedForRowWith(TableView& table, const IndexPath& indexPath) {}
};

class TableView : public ScrollView {
  VD_OBJECT(TableView)

 public:
  using CellFactory = std::function<Ref<TableViewCell>()>;
  using HeaderFooterFactory = std::function<Ref<TableViewHeaderFooterView>()>;

  TableView();
  explicit TableView(const Rect& frame, TableViewStyle style = TableViewStyle::Plain);
  ~TableView() override;

  TableViewStyle style() const { return style_; }

  void setDataSource(Weak<TableViewDataSource> dataSource);
  Ref<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  // Also the scroll delegate.
  void setDelegate(Weak<TableViewDelegate> delegate);
  Ref<TableViewDelegate> delegate() const { return delegate_.lock(); }

  // --- Cells and reuse ---------------------------------------------------------------------------------------
  void registerCellClass(const std::string& reuseIdentifier, CellFactory factory);
  template <class Cell>
  void registerCellClass(const std::string& reuseIdentifier) {
    registerCellClass(reuseIdentifier, [] { return Ref<TableViewCell>(std::make_shared<Cell>()); });
  }
  // By registered class name (the class registry); false when unknown or not a cell class.
  bool registerCellClassNamed(const std::string& reuseIdentifier, const std::string& className);
  // A reused cell (after prepareForReuse) or a new one. An unregistered identifier is a failed assertion
  // and gives a plain default-style cell.
  Ref<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
  void registerHeaderFooterClass(const std::string& reuseIdentifier, HeaderFooterFactory factory);
  // Nothing when the identifier is not registered.
  Ref<TableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);

  // --- Data ----------------------------------------------------------------------------------------------
  void reloadData();
  int numberOfSections();
  int numberOfRowsInSection(int section);
  bool isValid(const IndexPath& indexPath);
  // The visible cell of the row, else one made on demand; nothing for a row that does not exist.
  Ref<TableViewCell> cellForRowAt(const IndexPath& indexPath);
  std::vector<Ref<TableViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
  // The row's rectangle in content coordinates (empty for a row that does not exist).
  Rect rectForRow(const IndexPath& indexPath);
  Rect rectForHeaderInSection(int section);
  // The header (footer) view shown for a section, if it has one.
  Ref<View> headerViewForSection(int section);
  Ref<View> footerViewForSection(int section);

  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height);
  double estimatedRowHeight() const { return estimatedRowHeight_; }
  void setEstimatedRowHeight(double height) { estimatedRowHeight_ = height; }
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double height);
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double height);
  const Ref<View>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(Ref<View> view);
  const Ref<View>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(Ref<View> view);
  const std::optional<Color>& separatorColor() const { return separatorColor_; }
  void setSeparatorColor(std::optional<Color> color) { separatorColor_ = color; }
  bool separatorsHidden() const { return separatorsHidden_; }
  void setSeparatorsHidden(bool hidden) { separatorsHidden_ = hidden; }
  // Shown in place of the rows when set (screens use it for "no results" messages).
  const Ref<View>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(Ref<View> view);

  // --- Selection -----------------------------------------------------------------------------------------
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const;
  void selectRow(const IndexPath& indexPath, bool animated = false, ScrollPosition position = ScrollPosition::None);
  void deselectRow(const IndexPath& indexPath, bool animated = false);
  // A user's tap on a row (see the top of this file). True when a row ended up selected or deselected.
  bool simulateSelectRow(const IndexPath& indexPath);
  void scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated = false);

  // --- Updates -------------------------------------------------------------------------------------------
  void insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::Automatic);
  void deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::Automatic);
  void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::Automatic);
  void insertSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::Automatic);
  void deleteSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::Automatic);
  void reloadSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::Automatic);
  // Runs `updates` (which calls the methods above) as one update; the completion runs on the main loop.
  void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = {});
  void beginUpdates();
  void endUpdates();

  // --- Editing -------------------------------------------------------------------------------------------
  bool isEditing() const { return editing_; }
  void setEditing(bool editing, bool animated = false) { editing_ = editing; }
  // A user's delete (or insert) button on a row: the delegate's editing style, then the data source's
  // commitEditingStyle. False when the row cannot be edited or has no editing style.
  bool simulateCommitEditing(const IndexPath& indexPath);
  // The titles of a row's swipe actions (trailing: the right side).
  std::vector<std::string> swipeActionTitles(const IndexPath& indexPath, bool trailing = true);
  // A user's tap on the swipe action titled `title`: runs its handler. False when there is none.
  bool simulateSwipeAction(const IndexPath& indexPath, const std::string& title, bool trailing = true);
  bool simulateAccessoryTap(const IndexPath& indexPath);

  void layoutSubviews() override;

 protected:
  void contentOffsetDidChange(Point oldOffset) override;
  void boundsSizeDidChange(const Size& oldSize) override;

 private:
  struct SectionLayout {
    double headerY = 0, headerHeight = 0;
    std::vector<double> rowY, rowHeight;
    double footerY = 0, footerHeight = 0;
  };
  void ensureLoaded();
  std::vector<int> countsFromDataSource();
  void computeLayout();
  void updateVisibleCells();
  void orderSubviews();
  Ref<TableViewCell> makeCell(const IndexPath& indexPath);
  double resolvedRowHeight(const IndexPath& indexPath);
  Ref<View> makeHeaderFooter(int section, bool header);
  void applyUpdates(const ListUpdates& updates);
  void cellDidEndDisplaying(const IndexPath& indexPath, TableViewCell& cell);

  TableViewStyle style_ = TableViewStyle::Plain;
  Weak<TableViewDataSource> dataSource_;
  Weak<TableViewDelegate> delegate_;
  ListCells<TableViewCell> cells_{[this](const IndexPath& p, TableViewCell& c) { cellDidEndDisplaying(p, c); }};
  ReusePool<TableViewHeaderFooterView> headerPool_;

  bool loaded_ = false;
  bool layoutDirty_ = false;
  std::vector<int> counts_;
  std::vector<SectionLayout> layout_;
  std::map<int, Ref<View>> headers_;
  std::map<int, Ref<View>> footers_;
  std::set<IndexPath> selected_;

  double rowHeight_ = TableViewCell::kDefaultHeight;
  double estimatedRowHeight_ = 0;
  double sectionHeaderHeight_ = 28;
  double sectionFooterHeight_ = 28;
  Ref<View> tableHeaderView_;
  Ref<View> tableFooterView_;
  Ref<View> backgroundView_;
  std::optional<Color> separatorColor_;
  bool separatorsHidden_ = false;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  bool editing_ = false;
  ListUpdateBatch batch_;
  bool updating_ = false;
};

}  // namespace platform
