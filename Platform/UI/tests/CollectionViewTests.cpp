#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "UI/Lists/CollectionView.h"

namespace platform {
namespace {

class Grid : public CollectionViewDataSource, public FlowLayoutDelegate {
 public:
  std::vector<int> counts{5};
  std::optional<Size> wideFirst;
  std::vector<std::string> calls;
  bool withHeader = false;

  int numberOfSections(CollectionView&) override { return static_cast<int>(counts.size()); }
  int numberOfItemsInSection(CollectionView&, int s) override { return counts[static_cast<size_t>(s)]; }
  Ref<CollectionViewCell> cellForItemAt(CollectionView& c, const IndexPath& p) override {
    calls.push_back("cell " + toString(p));
    return c.dequeueReusableCell("item", p);
  }
  Ref<CollectionReusableView> viewForSupplementaryElement(CollectionView& c, const std::string& kind,
                                                          const IndexPath& p) override {
    return c.dequeueReusableSupplementaryView(kind, "header", p);
  }
  std::optional<Size> sizeForItemAt(CollectionView&, const IndexPath& p) override {
    if (p.row == 0 && wideFirst) return wideFirst;
    return std::nullopt;
  }
  std::optional<Size> referenceSizeForHeaderInSection(CollectionView&, int) override {
    return withHeader ? std::optional<Size>(Size{0, 30}) : std::nullopt;
  }
  void didSelectItemAt(CollectionView&, const IndexPath& p) override { calls.push_back("didSelect " + toString(p)); }
  void didDeselectItemAt(CollectionView&, const IndexPath& p) override {
    calls.push_back("didDeselect " + toString(p));
  }
};

class CollectionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto layout = std::make_shared<FlowLayout>();
    layout->setItemSize(Size{100, 100});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(20);
    layout->setSectionInset(EdgeInsets{5, 10, 5, 10});
    collection = std::make_shared<CollectionView>(Rect(0, 0, 340, 250), layout);
    collection->registerCellClass<CollectionViewCell>("item");
    collection->registerSupplementaryViewClass(kCollectionElementKindSectionHeader, "header",
                                               [] { return std::make_shared<CollectionReusableView>(); });
    collection->setDataSource(grid);
    collection->setDelegate(grid);
  }
  std::shared_ptr<Grid> grid = std::make_shared<Grid>();
  Ref<CollectionView> collection;
};

TEST_F(CollectionViewTest, FlowLayoutWrapsLinesWithInsetsAndSpacing) {
  collection->reloadData();
  auto& layout = *collection->layout();
  // 340 wide, insets 10: three items of 100 with 10 between fit (10+100+10+100+10+100 = 330 ≤ 330).
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 2}), Rect(230, 5, 100, 100));
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 3}), Rect(10, 125, 100, 100));
  EXPECT_EQ(collection->contentSize(), (Size{340, 5 + 100 + 20 + 100 + 5}));
  grid->wideFirst = Size{300, 50};
  grid->withHeader = true;
  collection->reloadData();
  EXPECT_EQ(layout.headerFrame(0), Rect(0, 0, 340, 30));
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 0}), Rect(10, 35, 300, 50));
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 1}), Rect(10, 105, 100, 100));  // no room beside the wide item
  EXPECT_TRUE(collection->supplementaryView(kCollectionElementKindSectionHeader, 0));
  EXPECT_FALSE(layout.frameForItem(IndexPath{0, 5}));
}

TEST_F(CollectionViewTest, HorizontalScrollingLaysColumns) {
  collection->layout()->setScrollDirection(ScrollDirection::Horizontal);
  collection->layout()->setSectionInset(EdgeInsets{});
  collection->reloadData();
  // 250 tall: two items per column (100 + 10 + 100), columns 20 apart.
  auto& layout = *collection->layout();
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 1}), Rect(0, 110, 100, 100));
  EXPECT_EQ(layout.frameForItem(IndexPath{0, 2}), Rect(120, 0, 100, 100));
  EXPECT_EQ(collection->contentSize(), (Size{100 * 3 + 20 * 2, 250}));
}

TEST_F(CollectionViewTest, ShowsVisibleItemsAndRecyclesOnScroll) {
  grid->counts = {30};
  collection->reloadData();
  EXPECT_EQ(collection->visibleCells().size(), 9u);  // three lines of three meet 250 points (the third at 245)
  grid->calls.clear();
  collection->setContentOffset(Point{0, 1000});
  EXPECT_EQ(collection->indexPathsForVisibleItems().front(), (IndexPath{0, 24}));
  EXPECT_EQ(collection->cellForItemAt(IndexPath{0, 0})->frame(), Rect(10, 5, 100, 100));
  EXPECT_EQ(collection->cellForItemAt(IndexPath{0, 30}), nullptr);
}

TEST_F(CollectionViewTest, SelectionAndCheckedUpdates) {
  collection->reloadData();
  grid->calls.clear();
  EXPECT_TRUE(collection->simulateSelectItem(IndexPath{0, 1}));
  EXPECT_TRUE(collection->simulateSelectItem(IndexPath{0, 2}));
  EXPECT_EQ(grid->calls, (std::vector<std::string>{"didSelect [0,1]", "didDeselect [0,1]", "didSelect [0,2]"}));
  grid->counts = {4};
  collection->deleteItems({IndexPath{0, 0}});
  EXPECT_EQ(collection->indexPathsForSelectedItems(), (std::vector<IndexPath>{IndexPath{0, 1}}));
  EXPECT_TRUE(failedAssertions().empty());
  grid->counts = {9};
  collection->insertItems({IndexPath{0, 0}});
  EXPECT_EQ(failedAssertions().size(), 1u);
  EXPECT_EQ(collection->numberOfItemsInSection(0), 9);
  clearFailedAssertions();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(ListUpdatesTest, MapsOldPositionsAcrossSectionAndRowChanges) {
  ListUpdates updates;
  updates.deletedSections = {0};
  updates.insertedSections = {1};
  updates.deletedRows = {IndexPath{1, 0}};
  updates.insertedRows = {IndexPath{0, 0}};
  std::vector<int> oldCounts{2, 3, 1};
  // New layout: section 0 = old 1 (3 - 1 deleted + 1 inserted), section 1 new, section 2 = old 2.
  EXPECT_FALSE(updates.validate(oldCounts, {3, 4, 1}));
  EXPECT_TRUE(updates.validate(oldCounts, {3, 4, 2}));
  EXPECT_TRUE(updates.validate(oldCounts, {3, 1}));
  EXPECT_EQ(updates.newPosition(IndexPath{1, 2}, oldCounts), (IndexPath{0, 2}));
  EXPECT_EQ(updates.newPosition(IndexPath{2, 0}, oldCounts), (IndexPath{2, 0}));
  EXPECT_FALSE(updates.newPosition(IndexPath{0, 1}, oldCounts));  // its section was deleted
  EXPECT_FALSE(updates.newPosition(IndexPath{1, 0}, oldCounts));  // deleted
}

TEST(ListUpdatesTest, NestedBlocksHandTheirChangesOverOnceAtTheOutermostEnd) {
  ListUpdateBatch batch;
  EXPECT_FALSE(batch.end());  // no block open
  batch.begin();
  batch.pending().insertedRows.insert(IndexPath{0, 0});
  batch.begin();
  batch.pending().deletedSections.insert(2);
  EXPECT_FALSE(batch.end());
  auto changes = batch.end();
  ASSERT_TRUE(changes);
  EXPECT_EQ(changes->insertedRows, (std::set<IndexPath>{IndexPath{0, 0}}));
  EXPECT_EQ(changes->deletedSections, (std::set<int>{2}));
  batch.begin();  // a new block starts empty
  EXPECT_TRUE(batch.end()->empty());
}

TEST(ListCellsTest, OffScreenCellsGoOnScreenAndEveryCellGoesBackToThePool) {
  std::vector<IndexPath> ended, shown;
  ListCells<CollectionViewCell> cells([&](const IndexPath& p, CollectionViewCell&) { ended.push_back(p); });
  int made = 0;
  auto make = [&](const IndexPath&) {
    ++made;
    auto cell = std::make_shared<CollectionViewCell>();
    cell->setReuseIdentifier("c");
    return cell;
  };
  auto frame = [](const IndexPath& p) { return Rect(0, p.row * 10.0, 10, 10); };
  auto show = [&](const IndexPath& p, const Ref<CollectionViewCell>&) { shown.push_back(p); };

  auto early = cells.existingOrMade(IndexPath{0, 1}, make);
  EXPECT_EQ(cells.existingOrMade(IndexPath{0, 1}, make), early);
  cells.show({IndexPath{0, 0}, IndexPath{0, 1}}, {IndexPath{0, 1}}, frame, make, show);
  EXPECT_EQ(made, 2);  // row 1 kept the cell made for it off screen
  EXPECT_EQ(cells.existing(IndexPath{0, 1}), early);
  EXPECT_TRUE(early->isSelected());
  EXPECT_EQ(early->frame(), Rect(0, 10, 10, 10));
  EXPECT_EQ(shown, (std::vector<IndexPath>{IndexPath{0, 0}, IndexPath{0, 1}}));
  EXPECT_EQ(cells.indexPathFor(*early), (IndexPath{0, 1}));

  cells.existingOrMade(IndexPath{0, 5}, make);  // off screen
  cells.removeAll();
  EXPECT_EQ(ended, (std::vector<IndexPath>{IndexPath{0, 0}, IndexPath{0, 1}}));  // only those on screen
  EXPECT_EQ(cells.pool().waitingCount("c"), 3u);
  EXPECT_TRUE(cells.visibleCells().empty());
  EXPECT_FALSE(cells.indexPathFor(*early));
}

TEST(ClassRegistryTest, UIClassesAreMadeByName) {
  for (const char* name : {"View", "Label", "Button", "TableView", "TableViewCell", "CollectionViewCell",
                           "NavigationController", "TabBarController", "AlertController", "Window"}) {
    auto object = Class::create(name);
    ASSERT_TRUE(object) << name;
    EXPECT_EQ(object->className(), name);
  }
  EXPECT_TRUE(Class::create("TableView")->isKindOf("ScrollView"));
  EXPECT_TRUE(Class::create("TextField")->isKindOf("Control"));
  EXPECT_TRUE(Class::create("NavigationController")->isKindOf("ViewController"));
  EXPECT_FALSE(Class::create("TextInputView"));  // abstract
}

}  // namespace
}  // namespace platform
