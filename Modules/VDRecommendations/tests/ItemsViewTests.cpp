#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "ItemsViewTestSupport.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDRecommendations/AboveTheFold/VDComponentsATFView.h"
#include "VDRecommendations/Carousel/VDComponentsATFItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselMoreItemCell.h"
#include "VDRecommendations/Carousel/VDComponentsCarrouselView.h"

using platform::IndexPath;
using platform::Size;
using vdrecotest::ItemSpec;
using vdrecotest::layOut;
using vdrecotest::makeItems;

namespace {

constexpr double kTitleLine18 = 22;  // one line at 18 points: ceil(18 × 1.2)
constexpr double kTitleLine17 = 21;  // one line at 17 points: ceil(17 × 1.2)

struct SizeCase {
  const char* name;
  std::vector<ItemSpec> items;
  Size carousel;
  Size aboveTheFold;
};

class ItemsViewSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ItemsViewSizeTest, FirstDecidingItemSetsTheCellSize) {
  const auto& c = GetParam();
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  auto atf = std::make_shared<VDComponentsATFView>();
  EXPECT_EQ(carousel->cellSize(), Size{}) << "zero before items are set";
  carousel->setItems(makeItems(c.items));
  atf->setItems(makeItems(c.items));
  EXPECT_EQ(carousel->cellSize(), c.carousel);
  EXPECT_EQ(atf->cellSize(), c.aboveTheFold);
  EXPECT_EQ(carousel->needShowExpandedCell(), c.carousel == VDComponentsItemsView::kStandarSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsViewSizeTest,
    ::testing::Values(
        SizeCase{"Empty", {}, {212, 308}, {212, 308}},
        SizeCase{"VerticalOnly", {{"A", "VERTICAL"}, {"B", std::nullopt}}, {212, 308}, {212, 308}},
        SizeCase{"VerticalThenHorizontal", {{"A", "VERTICAL"}, {"B", "HORIZONTAL"}}, {360, 131}, {360, 130}},
        SizeCase{
            "InstalmentsThenHorizontal", {{"A", "VERTICAL", "6x $ 5"}, {"B", "HORIZONTAL"}}, {212, 328}, {212, 328}},
        SizeCase{"HorizontalWithInstalments", {{"A", "HORIZONTAL", "6x $ 5"}}, {212, 328}, {360, 130}},
        SizeCase{"HorizontalThenInstalments", {{"A", "HORIZONTAL"}, {"B", "VERTICAL", "3x"}}, {360, 131}, {360, 130}}),
    [](const auto& info) { return std::string(info.param.name); });

template <class Cell>
bool isCell(const platform::Ref<platform::CollectionViewCell>& cell) {
  return std::dynamic_pointer_cast<Cell>(cell) != nullptr;
}

TEST(ItemsView, TypeChoosesCardOrRow) {
  const std::vector<ItemSpec> specs{{"A", "VERTICAL"}, {"B", "HORIZONTAL"}, {"C", ""}, {"D", std::nullopt}, {"E", "X"}};
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  auto atf = std::make_shared<VDComponentsATFView>();
  carousel->setItems(makeItems(specs));
  atf->setItems(makeItems(specs));
  layOut(carousel);
  layOut(atf);

  const std::vector<bool> carouselCards{true, false, false, true, false};
  const std::vector<bool> atfCards{true, false, true, true, false};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(isCell<VDComponentsCarrouselItemCell>(carousel->collectionView()->cellForItemAt({0, row})),
              carouselCards[row])
        << "carousel row " << row;
    EXPECT_EQ(isCell<VDComponentsCarrouselItemCell>(atf->collectionView()->cellForItemAt({0, row})), atfCards[row])
        << "above-the-fold row " << row;
  }
  // Every row is as wide as the view; carousel cells all have the cell size.
  EXPECT_EQ(atf->collectionView()->cellForItemAt({0, 1})->frame().size, (Size{375, 130}));
  EXPECT_EQ(carousel->collectionView()->cellForItemAt({0, 0})->frame().size, (Size{360, 131}));
}

TEST(ItemsView, ExpandedCardsAllShowTheInstalmentsLine) {
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  carousel->setItems(makeItems({{"A", "VERTICAL", "6x $ 5"}, {"B", "VERTICAL"}, {"C", "HORIZONTAL"}}));
  layOut(carousel);
  auto first =
      std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(carousel->collectionView()->cellForItemAt({0, 0}));
  auto second =
      std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(carousel->collectionView()->cellForItemAt({0, 1}));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->topPayConditionsConstraint()->constant(), kVDComponentsTopPayConditionsPadding);
  EXPECT_EQ(first->payConditionsLabel()->text(), "6x $ 5");
  EXPECT_EQ(second->topPayConditionsConstraint()->constant(), 4);
  EXPECT_EQ(second->payConditionsLabel()->text(), " ");

  carousel->setItems(makeItems({{"A", "VERTICAL"}, {"B", "VERTICAL"}}));
  auto compact =
      std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(carousel->collectionView()->cellForItemAt({0, 1}));
  ASSERT_TRUE(compact);
  EXPECT_EQ(compact->topPayConditionsConstraint()->constant(), 0);
  EXPECT_EQ(compact->payConditionsLabel()->text(), "");
}

TEST(ItemsView, IntrinsicHeightAddsRowsGapAndTitle) {
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  carousel->setItems({});
  layOut(carousel);
  EXPECT_EQ(carousel->collectionView()->numberOfItemsInSection(0), 0);
  EXPECT_EQ(carousel->intrinsicContentSize().height, 308);
  EXPECT_EQ(carousel->intrinsicContentSize().width, kVDComponentsNoIntrinsicMetric);
  carousel->setTitle("Recommended for you");
  EXPECT_EQ(carousel->intrinsicContentSize().height, 308 + 24 + kTitleLine18);

  auto atf = std::make_shared<VDComponentsATFView>();
  atf->setItems(makeItems({{"A", "HORIZONTAL"}, {"B", "HORIZONTAL"}, {"C", "HORIZONTAL"}}));
  EXPECT_EQ(atf->intrinsicContentSize().height, 390);
  atf->setItems({});
  atf->setTitle("For you");
  EXPECT_EQ(atf->intrinsicContentSize().height, 308 + 24 + kTitleLine17) << "an empty list counts as one row";
}

TEST(ItemsView, TitleGapFollowsTheTitle) {
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  EXPECT_EQ(carousel->bottonTitleLabelConstraint()->constant(), 0);
  carousel->setTitle("Seen lately");
  EXPECT_EQ(carousel->bottonTitleLabelConstraint()->constant(), 24);
  carousel->setTitle("");
  EXPECT_EQ(carousel->bottonTitleLabelConstraint()->constant(), 0);
  carousel->setAttributedTitle({platform::TextRun("Styled")});
  EXPECT_EQ(carousel->bottonTitleLabelConstraint()->constant(), 24);
  carousel->setAttributedTitle({});
  EXPECT_EQ(carousel->bottonTitleLabelConstraint()->constant(), 0);

  carousel->setItems(makeItems({{"A", "VERTICAL"}}));
  carousel->setTitle("Seen lately");
  layOut(carousel);
  EXPECT_EQ(carousel->titleLabel()->frame(), platform::Rect(16, 0, 343, kTitleLine18));
  EXPECT_EQ(carousel->collectionView()->frame(), platform::Rect(0, kTitleLine18 + 24, 375, 308));
}

TEST(ItemsView, TapsReachTheirCallbacks) {
  vd_setLanguage("en");
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  int more = 0;
  std::vector<std::pair<std::string, int>> touched;
  carousel->setDidTouchMoreItem([&] { ++more; });
  carousel->setItems({});
  layOut(carousel);
  ASSERT_EQ(carousel->collectionView()->numberOfItemsInSection(0), 1);
  auto cell =
      std::dynamic_pointer_cast<VDComponentsCarrouselMoreItemCell>(carousel->collectionView()->cellForItemAt({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->label()->text(), "See more");
  EXPECT_EQ(cell->frame().size, VDComponentsItemsView::kCompressSize);
  carousel->collectionView()->simulateSelectItem({0, 0});
  EXPECT_EQ(more, 1);

  auto items = makeItems({{"A", "VERTICAL"}, {"B", "VERTICAL"}});
  carousel->setItems(items);
  carousel->collectionView()->simulateSelectItem({0, 1});  // no item callback: nothing happens
  carousel->setDidTouchItem([&](const VDComponentsCarrouselItem& item, const IndexPath& path) {
    touched.emplace_back(item->itemId().value_or(""), path.row);
  });
  carousel->collectionView()->simulateSelectItem({0, 1});
  carousel->collectionView()->simulateSelectItem({0, 2});
  EXPECT_EQ(touched, (std::vector<std::pair<std::string, int>>{{"B", 1}}));
  EXPECT_EQ(more, 2);
}

TEST(ItemsView, SameItemsDoNotReload) {
  auto carousel = std::make_shared<VDComponentsCarrouselView>();
  auto items = makeItems({{"A", "VERTICAL"}});
  carousel->setItems(items);
  layOut(carousel);
  auto price = [&] {
    auto cell =
        std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(carousel->collectionView()->cellForItemAt({0, 0}));
    return cell->priceLabel();
  };
  price()->setText("marked");
  carousel->setItems(items);
  EXPECT_EQ(price()->text(), "marked") << "not filled again";
  carousel->setItems(makeItems({{"A", "VERTICAL"}}));  // equal content, other objects
  EXPECT_EQ(price()->text(), "$ 10");
}

TEST(ItemsView, FailedFavouriteChangeOfAShownItemRefreshesTheMarkers) {
  auto bookmarks = VDBookmarksManager::sharedBookmarksInstance();
  auto center = platform::NotificationCenter::defaultCenter();
  for (auto view : std::vector<platform::Ref<VDComponentsItemsView>>{std::make_shared<VDComponentsCarrouselView>(),
                                                                     std::make_shared<VDComponentsATFView>()}) {
    bookmarks->clearData();
    view->setItems(makeItems({{"A", "VERTICAL"}, {"B", "VERTICAL"}}));
    layOut(view);
    auto cardAt = [&](int row) {
      return std::dynamic_pointer_cast<VDComponentsCarrouselItemCell>(view->collectionView()->cellForItemAt({0, row}));
    };
    auto before = cardAt(0);
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->favorite());
    EXPECT_TRUE(before->favoriteContainer()->isHidden());

    ASSERT_TRUE(bookmarks->setFavorites(platform::json::Array{"A"}));
    center->postNotificationName(VDBookmarksManager::kFavoriteFailToAddNotification, VDBookmarksItemId::make("Z"));
    center->postNotificationName(VDBookmarksManager::kFavoriteAddedSuccessfullyNotification,
                                 VDBookmarksItemId::make("A"));
    EXPECT_FALSE(cardAt(0)->favorite()) << "no reload for another item or a successful change";

    center->postNotificationName(VDBookmarksManager::kFavoriteCancelRemoveNotification, VDBookmarksItemId::make("B"));
    EXPECT_TRUE(cardAt(0)->favorite());
    EXPECT_FALSE(cardAt(0)->favoriteContainer()->isHidden());
    EXPECT_FALSE(cardAt(1)->favorite());
  }
}

TEST(ItemsView, FreedViewStopsObserving) {
  auto center = platform::NotificationCenter::defaultCenter();
  size_t before = center->observationCount();
  {
    auto carousel = std::make_shared<VDComponentsCarrouselView>();
    EXPECT_EQ(center->observationCount(), before + 4);
  }
  EXPECT_EQ(center->observationCount(), before);
  center->postNotificationName(VDBookmarksManager::kFavoriteFailToAddNotification, VDBookmarksItemId::make("A"));
}

TEST(AboveTheFoldView, MoreItemsRowLiesBelowTheIntrinsicHeight) {
  auto atf = std::make_shared<VDComponentsATFView>();
  atf->setItems(makeItems({{"A", "HORIZONTAL"}, {"B", "HORIZONTAL"}, {"C", "HORIZONTAL"}}));
  atf->setDidTouchMoreItem([] {});
  layOut(atf);
  EXPECT_EQ(atf->intrinsicContentSize().height, 390);
  EXPECT_TRUE(atf->clipsToBounds());
  EXPECT_FALSE(atf->collectionView()->isScrollEnabled());
  auto more = atf->collectionView()->cellForItemAt({0, 3});
  ASSERT_TRUE(isCell<VDComponentsCarrouselMoreItemCell>(more));
  EXPECT_EQ(more->frame(), platform::Rect(0, 390, 375, 130));
  EXPECT_GE(more->frame().y() + atf->collectionView()->frame().y(), atf->bounds().height());
}

}  // namespace
