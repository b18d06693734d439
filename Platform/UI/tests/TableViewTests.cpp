#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Lists/RefreshControl.h"
#include "UI/Lists/TableView.h"

namespace platform {
namespace {

class CountingCell : public TableViewCell {
 public:
  static int made;
  int reuses = 0;
  CountingCell() { ++made; }
  void prepareForReuse() override { ++reuses; }
};
int CountingCell::made = 0;

// A data source over a vector of sections of strings, recording what it is asked.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  std::vector<std::vector<std::string>> sections{{}};
  std::vector<std::string> calls;
  std::optional<double> height;
  std::vector<std::string> headers;
  bool redirectToFirst = false;

  int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
  int numberOfRowsInSection(TableView&, int s) override {
    return static_cast<int>(sections[static_cast<size_t>(s)].size());
  }
  Ref<TableViewCell> cellForRowAt(TableView& table, const IndexPath& p) override {
    calls.push_back("cell " + toString(p));
    auto cell = table.dequeueReusableCell("row", p);
    cell->textLabel()->setText(sections[static_cast<size_t>(p.section)][static_cast<size_t>(p.row)]);
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, int s) override {
    if (static_cast<size_t>(s) < headers.size()) return headers[static_cast<size_t>(s)];
    return std::nullopt;
  }
  std::optional<double> heightForRowAt(TableView&, const IndexPath&) override { return height; }
  std::optional<IndexPath> willSelectRowAt(TableView&, const IndexPath& p) override {
    calls.push_back("willSelect " + toString(p));
    if (redirectToFirst) return IndexPath{0, 0};
    return p;
  }
  void didSelectRowAt(TableView&, const IndexPath& p) override { calls.push_back("didSelect " + toString(p)); }
  std::optional<IndexPath> willDeselectRowAt(TableView&, const IndexPath& p) override {
    calls.push_back("willDeselect " + toString(p));
    return p;
  }
  void didDeselectRowAt(TableView&, const IndexPath& p) override { calls.push_back("didDeselect " + toString(p)); }
  void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath& p) override {
    calls.push_back("endDisplay " + toString(p));
  }
  void commitEditingStyle(TableView&, CellEditingStyle style, const IndexPath& p) override {
    calls.push_back(std::string("commit ") + (style == CellEditingStyle::Delete ? "delete " : "insert ") + toString(p));
  }
  std::optional<SwipeActionsConfiguration> trailingSwipeActions(TableView&, const IndexPath& p) override {
    SwipeActionsConfiguration config;
    ContextualAction archive;
    archive.title = "Archive";
    archive.handler = [this, p](const ContextualAction& a, std::function<void(bool)> done) {
      calls.push_back(a.title + " " + toString(p));
      done(true);
    };
    config.actions.push_back(archive);
    return config;
  }
  std::string take() {
    std::string s;
    for (auto& c : calls) s += (s.empty() ? "" : ", ") + c;
    calls.clear();
    return s;
  }
};

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CountingCell::made = 0;
    table->registerCellClass<CountingCell>("row");
    table->setDataSource(rows);
    table->setDelegate(rows);
  }
  void fill(int count, int section = 0) {
    for (int i = 0; i < count; ++i) rows->sections[static_cast<size_t>(section)].push_back("Row " + std::to_string(i));
  }
  Ref<TableView> table = std::make_shared<TableView>(Rect(0, 0, 320, 440));
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
};

TEST_F(TableViewTest, ShowsCellsForRowsWithinTheBoundsAndReusesThemWhenScrolling) {
  fill(30);  // 30 × 44 = 1320 points; 440 show 10 rows
  table->reloadData();
  EXPECT_EQ(table->contentSize(), (Size{320, 1320}));
  EXPECT_EQ(table->visibleCells().size(), 10u);
  EXPECT_EQ(CountingCell::made, 10);
  EXPECT_EQ(table->visibleCells()[3]->frame(), Rect(0, 132, 320, 44));
  rows->take();
  table->simulateScroll(Point{0, 440});  // rows 10...19
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 10}));
  EXPECT_EQ(CountingCell::made, 10);  // every new row got a recycled cell
  int reuses = 0;
  for (auto& c : table->visibleCells()) reuses += std::static_pointer_cast<CountingCell>(c)->reuses;
  EXPECT_EQ(reuses, 10);
  EXPECT_EQ(table->cellForRowAt(IndexPath{0, 12})->textLabel()->text(), "Row 12");
}

TEST_F(TableViewTest, CellForRowMakesOffScreenCellsOnDemandAndNothingForBadRows) {
  fill(30);
  table->reloadData();
  rows->take();
  auto far = table->cellForRowAt(IndexPath{0, 25});
  ASSERT_TRUE(far);
  EXPECT_EQ(far->textLabel()->text(), "Row 25");
  EXPECT_EQ(far->frame().y(), 25 * 44);
  EXPECT_EQ(table->cellForRowAt(IndexPath{0, 25}), far);  // kept until the next reload
  EXPECT_EQ(rows->take(), "cell [0,25]");
  EXPECT_EQ(table->cellForRowAt(IndexPath{0, 30}), nullptr);
  EXPECT_EQ(table->cellForRowAt(IndexPath{1, 0}), nullptr);
  EXPECT_EQ(table->cellForRowAt(IndexPath{-1, 0}), nullptr);
}

TEST_F(TableViewTest, LoadsOnFirstLayoutAndHeightsComeFromTheDelegateOrAutomatic) {
  fill(3);
  rows->height = 100;
  EXPECT_TRUE(table->subviews().empty());
  table->layoutIfNeeded();
  EXPECT_EQ(table->visibleCells().size(), 3u);
  EXPECT_EQ(table->rectForRow(IndexPath{0, 2}), Rect(0, 200, 320, 100));
  // Self-sizing rows: the height is the cell's own size that fits; the measured cell is the one shown.
  auto sized = std::make_shared<TableView>(Rect(0, 0, 320, 100));
  sized->registerCellClass("row", [] {
    auto cell = std::make_shared<TableViewCell>();
    cell->setFixedSize(Size{320, 60});
    return Ref<TableViewCell>(cell);
  });
  sized->setRowHeight(kAutomaticDimension);
  sized->setDataSource(rows);
  rows->take();
  sized->reloadData();
  EXPECT_EQ(sized->contentSize().height, 180);
  EXPECT_EQ(sized->indexPathsForVisibleRows().size(), 2u);  // 0...60 and 60...120 meet 100 points
  EXPECT_EQ(rows->take(), "cell [0,0], cell [0,1], cell [0,2]");
}

TEST_F(TableViewTest, HeadersAndFootersTakeRoomOnlyWhenTheyHaveContent) {
  rows->sections = {{"a", "b"}, {"c"}};
  rows->headers = {"First", ""};
  auto header = std::make_shared<View>();
  table->setTableHeaderView(header);
  header->setFrame(Rect(0, 0, 0, 50));
  table->reloadData();
  EXPECT_EQ(table->rectForHeaderInSection(0), Rect(0, 50, 320, 28));
  EXPECT_EQ(table->rectForRow(IndexPath{0, 0}).y(), 78);
  EXPECT_EQ(table->rectForHeaderInSection(1).height(), 28);  // an empty title is still a title
  auto first = std::dynamic_pointer_cast<TableViewHeaderFooterView>(table->headerViewForSection(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->textLabel()->text(), "First");
  rows->headers.clear();
  table->reloadData();
  EXPECT_EQ(table->rectForRow(IndexPath{1, 0}).y(), 50 + 2 * 44);
  EXPECT_EQ(table->headerViewForSection(0), nullptr);
}

TEST_F(TableViewTest, UserSelectionAsksTheDelegateAndCodeSelectionDoesNot) {
  fill(5);
  table->reloadData();
  rows->take();
  table->selectRow(IndexPath{0, 1});
  EXPECT_EQ(rows->take(), "");
  EXPECT_TRUE(table->cellForRowAt(IndexPath{0, 1})->isSelected());
  EXPECT_TRUE(table->simulateSelectRow(IndexPath{0, 3}));
  EXPECT_EQ(rows->take(), "willSelect [0,3], willDeselect [0,1], didDeselect [0,1], didSelect [0,3]");
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 3}));
  EXPECT_FALSE(table->cellForRowAt(IndexPath{0, 1})->isSelected());
  rows->redirectToFirst = true;
  table->simulateSelectRow(IndexPath{0, 4});
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 0}));
  rows->take();
  EXPECT_FALSE(table->simulateSelectRow(IndexPath{0, 9}));
  table->setAllowsSelection(false);
  EXPECT_FALSE(table->simulateSelectRow(IndexPath{0, 2}));
  EXPECT_EQ(rows->take(), "");
  table->reloadData();
  EXPECT_FALSE(table->indexPathForSelectedRow());  // a reload clears the selection
}

TEST_F(TableViewTest, UpdatesThatAgreeMoveCellsAndSelection) {
  fill(5);
  table->reloadData();
  table->selectRow(IndexPath{0, 3});
  auto cellOfRow3 = table->cellForRowAt(IndexPath{0, 3});
  rows->take();
  rows->sections[0].erase(rows->sections[0].begin() + 1);
  rows->sections[0].insert(rows->sections[0].begin(), "New");
  rows->sections[0].insert(rows->sections[0].begin(), "Newer");
  table->performBatchUpdates([&] {
    table->deleteRows({IndexPath{0, 1}});
    table->insertRows({IndexPath{0, 0}, IndexPath{0, 1}});
  });
  EXPECT_TRUE(failedAssertions().empty());
  EXPECT_EQ(table->numberOfRowsInSection(0), 6);
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));  // old row 3: one deleted above, two inserted
  EXPECT_EQ(table->cellForRowAt(IndexPath{0, 4}), cellOfRow3);
  EXPECT_EQ(rows->take(), "endDisplay [0,1], cell [0,0], cell [0,1]");
  rows->sections.push_back({"x"});
  table->insertSections({1});
  EXPECT_EQ(table->numberOfSections(), 2);
  EXPECT_TRUE(failedAssertions().empty());
}

TEST_F(TableViewTest, UpdatesThatDisagreeAreAssertionsAndReloadEverything) {
  fill(3);
  table->reloadData();
  rows->sections[0].push_back("unannounced");
  table->deleteRows({IndexPath{0, 0}});
  ASSERT_EQ(failedAssertions().size(), 1u);
  EXPECT_NE(failedAssertions()[0].find("invalid number of rows in section 0"), std::string::npos)
      << failedAssertions()[0];
  EXPECT_EQ(table->numberOfRowsInSection(0), 4);  // reloaded
  table->insertRows({IndexPath{3, 0}});
  EXPECT_EQ(failedAssertions().size(), 2u);
  clearFailedAssertions();
}

TEST_F(TableViewTest, ReloadRowsAsksForFreshCells) {
  fill(3);
  table->reloadData();
  rows->take();
  rows->sections[0][1] = "Changed";
  table->reloadRows({IndexPath{0, 1}});
  EXPECT_EQ(rows->take(), "endDisplay [0,1], cell [0,1]");
  EXPECT_EQ(table->cellForRowAt(IndexPath{0, 1})->textLabel()->text(), "Changed");
}

TEST_F(TableViewTest, UnregisteredReuseIdentifierIsAnAssertionNotACrash) {
  auto plain = std::make_shared<TableView>();
  auto cell = plain->dequeueReusableCell("nope", IndexPath{});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "nope");
  EXPECT_EQ(failedAssertions().size(), 1u);
  clearFailedAssertions();
  EXPECT_FALSE(plain->registerCellClassNamed("x", "NoSuchCell"));
  EXPECT_FALSE(plain->registerCellClassNamed("x", "Label"));
  EXPECT_TRUE(plain->registerCellClassNamed("x", "TableViewCell"));
}

TEST_F(TableViewTest, EditingSwipeActionsAndPullToRefresh) {
  fill(2);
  table->reloadData();
  rows->take();
  EXPECT_TRUE(table->simulateCommitEditing(IndexPath{0, 1}));
  EXPECT_EQ(table->swipeActionTitles(IndexPath{0, 0}), (std::vector<std::string>{"Archive"}));
  EXPECT_TRUE(table->simulateSwipeAction(IndexPath{0, 0}, "Archive"));
  EXPECT_FALSE(table->simulateSwipeAction(IndexPath{0, 0}, "Delete"));
  EXPECT_EQ(rows->take(), "commit delete [0,1], Archive [0,0]");
  auto refresh = std::make_shared<RefreshControl>();
  int pulls = 0;
  refresh->addAction(ControlEvent::ValueChanged, [&](Control&) { ++pulls; });
  table->setRefreshControl(refresh);
  refresh->beginRefreshing();
  EXPECT_FALSE(refresh->simulatePull());  // already refreshing
  refresh->endRefreshing();
  EXPECT_TRUE(refresh->simulatePull());
  EXPECT_TRUE(refresh->isRefreshing());
  EXPECT_EQ(pulls, 1);
}

}  // namespace
}  // namespace platform
