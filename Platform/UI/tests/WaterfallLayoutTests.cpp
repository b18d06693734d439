#include <gtest/gtest.h>

#include "UI/Lists/WaterfallLayout.h"

namespace platform {
namespace {

class Columns : public CollectionViewDataSource, public WaterfallLayoutDelegate {
 public:
  std::vector<std::vector<double>> heights;  // per section, per item
  std::vector<int> columnCounts;
  std::vector<double> footers;

  int numberOfSections(CollectionView&) override { return static_cast<int>(heights.size()); }
  int numberOfItemsInSection(CollectionView&, int s) override {
    return static_cast<int>(heights[static_cast<size_t>(s)].size());
  }
  Ref<CollectionViewCell> cellForItemAt(CollectionView& c, const IndexPath& p) override {
    return c.dequeueReusableCell("item", p);
  }
  Size sizeForItemAtIndexPath(CollectionView&, const IndexPath& p) override {
    return Size{1, heights[static_cast<size_t>(p.section)][static_cast<size_t>(p.row)]};
  }
  std::optional<int> columnCountForSection(CollectionView&, int s) override {
    if (static_cast<size_t>(s) < columnCounts.size()) return columnCounts[static_cast<size_t>(s)];
    return std::nullopt;
  }
  std::optional<double> heightForFooterInSection(CollectionView&, int s) override {
    if (static_cast<size_t>(s) < footers.size()) return footers[static_cast<size_t>(s)];
    return std::nullopt;
  }
};

class WaterfallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout->setMinimumColumnSpacing(8);
    layout->setMinimumInteritemSpacing(8);
    layout->setSectionInset(EdgeInsets{0, 8, 32, 8});
    collection = std::make_shared<CollectionView>(Rect(0, 0, 375, 667), layout);
    collection->registerCellClass<CollectionViewCell>("item");
    collection->setDataSource(data);
    collection->setDelegate(data);
  }
  Rect frame(int section, int row) { return layout->frameForItem(IndexPath{section, row}).value_or(Rect()); }

  std::shared_ptr<Columns> data = std::make_shared<Columns>();
  Ref<WaterfallLayout> layout = std::make_shared<WaterfallLayout>();
  Ref<CollectionView> collection;
};

TEST_F(WaterfallTest, EachItemGoesToTheShortestColumnAndTiesToTheLowerOne) {
  data->heights = {{100, 50, 30, 40, 60}};
  collection->reloadData();
  // 100 → column 0; 50, 30 and 40 → column 1 (it stays lower: 58, 96); 60 → column 0 (108 < 144).
  std::vector<int> columns;
  for (int i = 0; i < 5; ++i) columns.push_back(layout->columnOfItem(IndexPath{0, i}).value_or(-1));
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 1, 1, 0}));
  EXPECT_EQ(frame(0, 0), Rect(8, 0, 175.5, 100));
  EXPECT_EQ(frame(0, 1), Rect(191.5, 0, 175.5, 50));
  EXPECT_EQ(frame(0, 3), Rect(191.5, 96, 175.5, 40));
  EXPECT_EQ(frame(0, 4), Rect(8, 108, 175.5, 60));
  // The tallest column (168) plus the bottom inset.
  EXPECT_DOUBLE_EQ(layout->contentSize().height, 168 + 32);

  data->heights = {{50, 50, 10}};
  collection->reloadData();
  EXPECT_EQ(layout->columnOfItem(IndexPath{0, 2}), 0);  // 58 and 58: a tie
}

TEST_F(WaterfallTest, SectionsStackWithFootersAndAColumnCountOfZeroPlacesNothing) {
  data->heights = {{100}, {20, 20}, {30}};
  data->columnCounts = {2, 0, 1};
  data->footers = {0.0001, 0.0001, 40};
  collection->reloadData();
  double afterFirst = 100 + 32 + 0.0001;
  EXPECT_FALSE(layout->columnOfItem(IndexPath{1, 0}));
  EXPECT_EQ(frame(1, 0), Rect());
  double afterSecond = afterFirst + 32 + 0.0001;
  EXPECT_EQ(frame(2, 0), Rect(8, afterSecond, 359, 30));
  EXPECT_EQ(layout->footerFrame(2), Rect(0, afterSecond + 30 + 32, 375, 40));
  EXPECT_DOUBLE_EQ(layout->contentSize().height, afterSecond + 30 + 32 + 40);
}

}  // namespace
}  // namespace platform
