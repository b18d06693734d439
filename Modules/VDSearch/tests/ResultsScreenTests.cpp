// The results screen: its routes, the search cycle, paging, the zero-results page and the error views.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Device/Network/NetworkStatus.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"
#include "ScreenTestSupport.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDSearch/Commons/VDSearchBundle.h"
#include "VDSearch/Suggestions/VDSearchSuggestionsSearchBarHandler.h"
#include "VDSearch/Views/VDSearchViewController.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

// A search answer of `count` items from `offset` on, out of `total`.
std::string answer(int total, int offset, int count, int limit = 10) {
  std::string results;
  for (int i = 0; i < count; ++i) {
    std::string id = "VDA" + std::to_string(offset + i);
    results += (i ? "," : "") + std::string(R"({"id": ")") + id + R"(", "title": "TV )" + id +
               R"(", "url": "kelto://item?id=)" + id + R"("})";
  }
  return R"({"site_id": "VDA", "query": "tv", "paging": {"total": )" + std::to_string(total) + R"(, "offset": )" +
         std::to_string(offset) + R"(, "limit": )" + std::to_string(limit) +
         R"(}, "categories_breadcrumb": {"applied_categories": [{"id": "category", "value_id": "1051",
         "value_name": "Televisores"}]}, "results": [)" +
         results + "]}";
}

class ResultsScreenTest : public searchtest::ScreenTest {};

TEST_F(ResultsScreenTest, RoutesOfTheSearchHost) {
  struct Case {
    const char* link;
    const char* screen;
  } cases[] = {
      {"kelto://search?q=tv", "VDSearchViewController"},
      {"kelto://search/input/", "VDSearchSuggestionsViewController"},
      {"kelto://search/input/tv", "VDSearchSuggestionsViewController"},
  };
  for (const auto& c : cases) {
    auto screen = VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(c.link), false);
    ASSERT_TRUE(screen) << c.link;
    EXPECT_EQ(screen->className(), c.screen) << c.link;
  }
}

TEST_F(ResultsScreenTest, FirstAppearanceSearchesSavesTheQueryAndShowsTheFirstPage) {
  server.route("GET", "/sites/VDA/search", Answer::json(answer(25, 0, 10)));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);

  ASSERT_EQ(server.requestCount(), 1u);
  auto request = server.lastRequest();
  EXPECT_EQ(request->query, "q=tv&limit=10&zipcode=1414&retailer=secondary&advertoOn=true&adult_content=no");
  // 375 points at scale 2: list pictures 90 points wide, two mosaic columns, one gallery column.
  EXPECT_EQ(request->header("X-Search-Info"), "list_width=180&mosaic_width=350&gallery_width=750");
  auto searches = VDNavigationHistoryManager::sharedNavigationHistoryInstance()->getSearches();
  ASSERT_FALSE(searches.empty());
  EXPECT_EQ(searches.front().query(), "tv");

  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 10);
  EXPECT_EQ(screen->items().size(), 10u);
  EXPECT_EQ(screen->collectionView()->alpha(), 1.0);
  EXPECT_FALSE(screen->activitySpinnerView()->isSpinning());
  EXPECT_EQ(screen->categoryBreadCrumbView()->pathText(), "Televisores");
  EXPECT_TRUE(screen->isFilterButtonShown());
  EXPECT_EQ(screen->searchCriteria()->offset(), 0);
  auto cell = std::dynamic_pointer_cast<VDSearchCell>(screen->collectionView()->cellForItemAt({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->titleLabel()->text(), "TV VDA0");
}

TEST_F(ResultsScreenTest, LinkWithoutQueryHasOnlyTheLimitAndSavesNothing) {
  server.route("GET", "/sites/VDA/search", Answer::json(answer(3, 0, 3)));
  auto screen = open("kelto://search");
  ASSERT_TRUE(screen);
  EXPECT_EQ(server.lastRequest()->query, "limit=10&zipcode=1414&retailer=secondary&advertoOn=true&adult_content=no");
  EXPECT_TRUE(VDNavigationHistoryManager::sharedNavigationHistoryInstance()->getSearches().empty());
}

TEST_F(ResultsScreenTest, ScrollingNearTheEndAppendsFurtherPagesWithoutReloading) {
  server.route("GET", "/sites/VDA/search", [](const testserver::RecordedRequest& request) {
    int offset = std::stoi(request.param("offset").value_or("0"));
    return Answer::json(answer(25, offset, std::min(10, 25 - offset)));
  });
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  auto collection = screen->collectionView();
  collection->setFrame({{0, 0}, {375, 100}});  // 3.5 visible heights: 350 points

  collection->setContentOffset({0, 0});
  scrollToRemaining(*screen, 351);
  EXPECT_EQ(server.requestCount(), 1u);
  auto shownCell = collection->cellForItemAt({0, 7});
  ASSERT_TRUE(shownCell);

  scrollToRemaining(*screen, 350);  // exactly 3.5 heights from the end
  ASSERT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(server.lastRequest()->param("offset"), "10");
  EXPECT_EQ(collection->numberOfItemsInSection(0), 20);
  EXPECT_EQ(screen->items()[10]->itemId, "VDA10");
  EXPECT_EQ(collection->cellForItemAt({0, 7}), shownCell);  // rows were inserted, the list was not reloaded
  EXPECT_FALSE(screen->isLoadingNextPage());

  scrollToRemaining(*screen, 100);
  ASSERT_EQ(server.requestCount(), 3u);
  EXPECT_EQ(server.lastRequest()->param("offset"), "20");
  EXPECT_EQ(collection->numberOfItemsInSection(0), 25);

  scrollToRemaining(*screen, 50);  // every item is shown: no further page
  EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(ResultsScreenTest, EmptyFurtherPageEndsPagingAndKeepsTheList) {
  server.route("GET", "/sites/VDA/search", {Answer::json(answer(25, 0, 10)), Answer::json(answer(25, 10, 0))});
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  screen->collectionView()->setFrame({{0, 0}, {375, 100}});
  scrollToRemaining(*screen, 100);
  ASSERT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 10);
  EXPECT_FALSE(screen->zrpView());
  EXPECT_FALSE(screen->collectionView()->isHidden());
  EXPECT_FALSE(screen->isLoadingNextPage());
  scrollToRemaining(*screen, 90);
  EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(ResultsScreenTest, ZeroResultsShowThePageWithoutFilterButtonUntilResultsCome) {
  server.route("GET", "/sites/VDA/search", {Answer::json(answer(0, 0, 0)), Answer::json(answer(2, 0, 2))});
  auto screen = open("kelto://search?q=zzz");
  ASSERT_TRUE(screen);
  auto page = screen->zrpView();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->superview(), screen->view());
  EXPECT_EQ(page->labelMainMessage()->text(), VDSearchLocalizedString("SEARCH_ZERO_RESULT_MESSAGE"));
  EXPECT_TRUE(screen->collectionView()->isHidden());
  EXPECT_FALSE(screen->isFilterButtonShown());

  screen->runServiceWithSaveHistory(true);
  settle();
  EXPECT_FALSE(page->superview());
  EXPECT_FALSE(screen->collectionView()->isHidden());
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 2);
}

TEST_F(ResultsScreenTest, FailedFirstPageShowsFullScreenErrorByCode) {
  server.route("GET", "/sites/VDA/search", Answer::json("{}", 500));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->serviceErrorView());
  EXPECT_EQ(screen->serviceErrorView()->titleLabel()->text(), VDErrorUtils::localizedString("SERVICE_ERROR_TITLE"));
  EXPECT_TRUE(screen->serviceErrorView()->superview());
  EXPECT_FALSE(screen->smallServiceErrorView());

  // A timed-out request gives the connection view.
  screen->searchServiceDidFailWithError(screen->searchService(), platform::Error("NSURLErrorDomain", -1001));
  settle();
  ASSERT_TRUE(screen->connectionErrorView());
  EXPECT_EQ(screen->connectionErrorView()->titleLabel()->text(),
            VDErrorUtils::localizedString("CONNECTION_ERROR_TITLE"));
}

TEST_F(ResultsScreenTest, RetryDismissesTheViewAndAResponseWithItemsAsksNothingMore) {
  server.route("GET", "/sites/VDA/search", {Answer::json("{}", 500), Answer::json(answer(2, 0, 2))});
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen && screen->serviceErrorView());
  auto errorView = screen->serviceErrorView();
  errorView->actionButtonBlock()();
  settle();
  EXPECT_FALSE(screen->serviceErrorView());
  EXPECT_FALSE(errorView->superview());
  EXPECT_EQ(server.requestCount(), 2u);
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 2);
}

TEST_F(ResultsScreenTest, FailedFurtherPageShowsBannerWhoseRetryAsksTheSameOffset) {
  server.route("GET", "/sites/VDA/search",
               {Answer::json(answer(25, 0, 10)), Answer::json("{}", 503), Answer::json(answer(25, 10, 10))});
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  screen->collectionView()->setFrame({{0, 0}, {375, 100}});
  scrollToRemaining(*screen, 100);
  ASSERT_TRUE(screen->smallServiceErrorView());
  EXPECT_FALSE(screen->serviceErrorView());
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 10);
  EXPECT_TRUE(screen->isLoadingNextPage());
  scrollToRemaining(*screen, 90);  // no second request while the banner is up
  EXPECT_EQ(server.requestCount(), 2u);

  screen->smallServiceErrorView()->actionButtonBlock()();
  settle();
  ASSERT_EQ(server.requestCount(), 3u);
  EXPECT_EQ(server.lastRequest()->param("offset"), "10");
  EXPECT_FALSE(screen->smallServiceErrorView());
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 20);
}

TEST_F(ResultsScreenTest, WithoutNetworkNothingIsSentAndOneConnectionViewShows) {
  platform::NetworkStatus::setStatus(platform::NetworkReachability::None);
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  EXPECT_EQ(server.requestCount(), 0u);
  auto view = screen->connectionErrorView();
  ASSERT_TRUE(view);
  screen->runServiceWithSaveHistory(true);
  EXPECT_EQ(screen->connectionErrorView(), view);
  EXPECT_FALSE(screen->isLoadingNextPage());

  platform::NetworkStatus::setStatus(platform::NetworkReachability::WiFi);
  server.route("GET", "/sites/VDA/search", Answer::json(answer(2, 0, 2)));
  view->actionButtonBlock()();
  settle();
  EXPECT_EQ(server.requestCount(), 1u);
  EXPECT_FALSE(screen->connectionErrorView());
}

TEST_F(ResultsScreenTest, NewErrorViewReplacesTheOneOfItsKind) {
  server.route("GET", "/sites/VDA/search", Answer::json("{}", 500));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen && screen->serviceErrorView());
  auto first = screen->serviceErrorView();
  screen->showServiceErrorView();
  settle();
  EXPECT_NE(screen->serviceErrorView(), first);
  EXPECT_FALSE(first->superview());
  EXPECT_TRUE(screen->serviceErrorView()->superview());
}

TEST_F(ResultsScreenTest, AnswerOfAnEarlierServiceIsIgnored) {
  server.route("GET", "/sites/VDA/search", Answer::json(answer(2, 0, 2)));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  auto earlier = screen->searchService();
  auto stale = std::make_shared<VDSearchResults>();
  stale->itemTotalResults = 0;
  screen->runServiceWithSaveHistory(false);
  screen->searchServiceDidEndWithSearchResults(earlier, stale);
  EXPECT_FALSE(screen->zrpView());
  settle();
  EXPECT_EQ(screen->collectionView()->numberOfItemsInSection(0), 2);
}

TEST_F(ResultsScreenTest, TapOnAResultPushesItsLinkAndALinkWithoutScreenKeepsTheListUsable) {
  server.route("GET", "/sites/VDA/search", Answer::json(answer(2, 0, 2)));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  // "kelto://item" has no screen in this library's tests.
  screen->collectionView()->simulateSelectItem({0, 0});
  settle();
  EXPECT_EQ(navigation->topViewController(), screen);
  EXPECT_TRUE(screen->collectionView()->isUserInteractionEnabled());

  auto item = screen->items()[1];
  item->url = "kelto://search?q=zzz";
  screen->didSelectItem(item);
  settle();
  EXPECT_NE(navigation->topViewController(), screen);
  EXPECT_EQ(navigation->topViewController()->className(), "VDSearchViewController");
  EXPECT_FALSE(screen->searchService());  // the covered screen gave its request up
}

TEST(VDSearchMetadata, CellWidthsFromTheLayoutResource) {
  auto manager = VDSearchMetadataManager::sharedInstance();
  auto list = manager->searchSegmentMetadataForListModeWithVersion("v1");
  auto mosaic = manager->searchSegmentMetadataForMosaictModeWithVersion("v1");
  EXPECT_EQ(list->countColumn, 1);
  EXPECT_TRUE(list->heightFixed);
  EXPECT_EQ(list->height, 120);
  EXPECT_EQ(list->imageWidth, 90);
  EXPECT_TRUE(mosaic->imageWidthAuto);
  EXPECT_EQ(mosaic->imageWidth, 0);
  EXPECT_FALSE(mosaic->height);
  EXPECT_EQ(vd_calculateExpectedCellSizeWithCollectionViewWidth(*mosaic, 375), 175);  // (375 − 16 − 8) ÷ 2
  EXPECT_EQ(vd_calculateExpectedCellSizeWithCollectionViewWidth(*mosaic, 376), 176);
  EXPECT_EQ(manager->searchSegmentMetadataForGalleryModeWithVersion("v9")->countColumn, 0);
  EXPECT_EQ(vd_calculateExpectedCellSizeWithCollectionViewWidth(VDSearchSegmentMetadata(), 375), 0);
}

}  // namespace
