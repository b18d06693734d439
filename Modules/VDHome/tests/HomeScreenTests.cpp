#include "HomeTestSupport.h"
#include "UI/Application/Application.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDHome/Views/Cells/VDHomeItemMosaicView.h"
#include "VDKeltodata/tests/KeltodataTestSupport.h"

namespace hometest {
namespace {

TEST_F(HomeTest, AFullLoadShowsTheKnownSectionsAndPagesUntilThePagesEnd) {
  server.route("GET", kHomes,
               Answer::json(feed({banner(), section("clip", "video"),
                                  mosaic("feed", {item(1), item(2, 600), item(3), item(4)}, "P2")})));
  server.route("GET", kHomes + "?next_page=P2",
               Answer::json(feed({cards(), mosaic("feed2", {item(5), item(6)}, std::nullopt)})));
  showHome();
  ASSERT_TRUE(settle());
  auto collection = home->collectionView();
  ASSERT_EQ(collection->numberOfSections(), 2);
  EXPECT_EQ(home->sections()[0]->type, "exhibitors_banner");
  EXPECT_EQ(collection->numberOfItemsInSection(1), 4);
  EXPECT_EQ(home->nextPage(), "P2");
  EXPECT_FALSE(collection->isHidden());
  // The spinner footer, 40 points high, is under the last section only.
  collection->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(collection->layout()->footerFrame(1).height(), 40);
  EXPECT_LT(collection->layout()->footerFrame(0).height(), 0.001);
  auto footer = collection->supplementaryView(platform::kCollectionElementKindSectionFooter, 1);
  ASSERT_TRUE(std::dynamic_pointer_cast<VDHomeSpinnerCollectionReusableView>(footer));

  ASSERT_TRUE(collection->simulateScroll(platform::Point{0, 10}));
  EXPECT_TRUE(home->updatingViews());
  ASSERT_TRUE(collection->simulateScroll(platform::Point{0, 20}));  // a second scroll sends nothing more
  ASSERT_TRUE(settle());
  ASSERT_EQ(server.requestCount("GET", kHomes), 2u);
  auto page = *server.lastRequest();
  EXPECT_EQ(page.param("sections"), "feed,card_carrousel");
  EXPECT_EQ(page.param("next_page"), "P2");

  // The page's items grow the shown item mosaic (rows 4 and 5); its card carousel becomes section 2.
  ASSERT_EQ(collection->numberOfSections(), 3);
  EXPECT_EQ(collection->numberOfItemsInSection(1), 6);
  EXPECT_EQ(home->sections()[2]->type, "card_carrousel");
  EXPECT_FALSE(home->nextPage());
  ASSERT_TRUE(collection->simulateScroll(platform::Point{0, 40}));
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kHomes), 2u);  // no token: the feed has ended
}

TEST_F(HomeTest, AFailedLoadShowsTheErrorAndItsRetryLoadsAgain) {
  server.route("GET", kHomes, {Answer::text("down", 500), Answer::json(feed({mosaic("m", {item(1)}, std::nullopt)}))});
  showHome();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(home->errorView());
  EXPECT_TRUE(home->errorView()->superview());
  EXPECT_TRUE(home->collectionView()->isHidden());
  EXPECT_EQ(eventPaths(), std::vector<std::string>{"/home/failure"});

  auto retry = std::dynamic_pointer_cast<VDGenericErrorView>(home->errorView());
  ASSERT_TRUE(retry);
  ASSERT_TRUE(retry->actionBlock());
  retry->actionBlock()();
  ASSERT_TRUE(settle());
  EXPECT_FALSE(home->errorView()->superview());
  EXPECT_EQ(home->collectionView()->numberOfSections(), 1);
  EXPECT_FALSE(home->collectionView()->isHidden());
}

TEST_F(HomeTest, AFailedPageShowsRetryAndAFullLoadStartsPagingAfresh) {
  server.route("GET", kHomes,
               Answer::json(feed({mosaic("m", {item(1, 900), item(2, 900), item(4, 900), item(5, 900)}, "P2")})));
  server.route("GET", kHomes + "?next_page=P2",
               {Answer::text("down", 503), Answer::json(feed({mosaic("m2", {item(3)}, "P3")}))});
  showHome();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(home->collectionView()->simulateScroll(platform::Point{0, 5}));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(home->showRetry());
  auto footer = std::dynamic_pointer_cast<VDHomeSpinnerCollectionReusableView>(
      home->collectionView()->supplementaryView(platform::kCollectionElementKindSectionFooter, 0));
  ASSERT_TRUE(footer);
  EXPECT_TRUE(footer->isRetryDisplayed());
  ASSERT_TRUE(home->collectionView()->simulateScroll(platform::Point{0, 6}));  // no paging while retry shows
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kHomes), 2u);

  // A pull loads the first page again and clears the retry.
  ASSERT_TRUE(driver->pullToRefresh("home.feed"));
  ASSERT_TRUE(settle());
  EXPECT_FALSE(home->showRetry());
  EXPECT_EQ(home->nextPage(), "P2");
  footer->retryButton()->simulateTap();  // a stale footer's retry still loads the page
  ASSERT_TRUE(settle());
  EXPECT_EQ(home->collectionView()->numberOfItemsInSection(0), 5);
  EXPECT_EQ(home->nextPage(), "P3");
}

TEST_F(HomeTest, ReloadRulesFollowTheSiteTheLoginAndTimeInTheBackground) {
  server.route("GET", kHomes, Answer::json(feed({mosaic("m", {item(1)}, std::nullopt)})));
  server.route("GET", "/sites/VDB/homes", Answer::json(feed({})));
  showHome();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount(), 1u);
  auto app = platform::NotificationCenter::defaultCenter();
  struct Step {
    const char* label;
    std::function<void()> act;
    size_t requests;
  };
  const Step steps[] = {
      {"29.9 minutes away",
       [&] {
         app->postNotificationName(platform::kApplicationDidEnterBackgroundNotification);
         platform::MainLoop::main().advanceBy(29.9 * 60);
         app->postNotificationName(platform::kApplicationDidBecomeActiveNotification);
       },
       1},
      {"30 minutes away",
       [&] {
         app->postNotificationName(platform::kApplicationDidEnterBackgroundNotification);
         platform::MainLoop::main().advanceBy(30 * 60);
         app->postNotificationName(platform::kApplicationDidBecomeActiveNotification);
       },
       2},
      {"signed in elsewhere",
       [&] {
         signIn();
         home->updateHomeIfNeeded();
       },
       3},
      {"same state", [&] { home->updateHomeIfNeeded(); }, 3},
      {"site changed",
       [&] {
         VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
         home->updateHomeIfNeeded();
       },
       4},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.label);
    step.act();
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), step.requests);
  }
  EXPECT_EQ(server.lastRequest()->path, "/sites/VDB/homes");
}

TEST_F(HomeTest, ANewDayRefreshesOnlyTheBanner) {
  server.route("GET", kHomes, Answer::json(feed({banner(), mosaic("m", {item(1)}, std::nullopt)})));
  server.route(
      "GET", kHomes + "?sections=exhibitors",
      Answer::json(feed({section("banner2", "exhibitors_banner", {{"exhibitors", platform::json::Array{}}})})));
  showHome();
  ASSERT_TRUE(settle());
  platform::MainLoop::main().advanceBy(24 * 3600);
  home->updateHomeIfNeeded();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.lastRequest()->param("sections"), "exhibitors");
  ASSERT_EQ(home->sections().size(), 2u);
  EXPECT_EQ(home->sections()[0]->identifier, "banner2");
}

TEST_F(HomeTest, ItemTapsRouteThePermalinkAndFavouritesRollBackOnFailure) {
  signIn();
  server.route("GET", kHomes,
               Answer::json(feed({mosaic("m", {item(1), item(2), Json{{"id", "VDA3"}, {"permalink", "javascript:x"}}},
                                         std::nullopt)})));
  server.route("POST", "/users/me/bookmarks", Answer::json(R"({"error":"boom"})", 500));
  showHome();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(driver->selectItem("home.feed", platform::IndexPath{0, 0}));
  driver->settle();
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(home->itemSelectedIndex(), (platform::IndexPath{0, 0}));
  ASSERT_TRUE(driver->goBack());
  // A link the router may not open does nothing.
  ASSERT_TRUE(driver->selectItem("home.feed", platform::IndexPath{0, 2}));
  driver->settle();
  EXPECT_EQ(navigation->viewControllers().size(), 1u);

  auto cell = std::dynamic_pointer_cast<VDHomeItemMosaicView>(home->collectionView()->cellForItemAt({0, 1}));
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->bookmark());
  cell->changeBookmark();
  EXPECT_TRUE(cell->bookmarkButton()->toggle());
  ASSERT_TRUE(settle());
  EXPECT_FALSE(cell->bookmark());  // the failed add put the marker back
  auto paths = eventPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/bookmarks/action/post"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/home/tap"), paths.end());
}

TEST_F(HomeTest, ALongPressOnAnItemOffersFavouriteAndShare) {
  signIn();
  Json shared = item(1);
  shared.as_object()["url_share"] = "https://articulo.vendaro.com.ar/VDA1";
  server.route("GET", kHomes, Answer::json(feed({banner(), mosaic("m", {shared, item(2)}, std::nullopt)})));
  server.route("POST", "/users/me/bookmarks", Answer::json("{}", 201));
  showHome();
  ASSERT_TRUE(settle());
  auto collection = home->collectionView();
  auto menu = home->contextualMenu();
  ASSERT_TRUE(menu);
  auto first = std::dynamic_pointer_cast<VDHomeItemMosaicView>(collection->cellForItemAt({1, 0}));
  ASSERT_TRUE(first);
  platform::Point onItem{first->frame().midX(), first->frame().midY()};

  // On the banner: no menu, and scrolling is back on.
  menu->longPressBeganAtPoint(platform::Point{10, 10});
  EXPECT_FALSE(menu->isShowing());
  EXPECT_TRUE(collection->isScrollEnabled());

  menu->longPressBeganAtPoint(onItem);
  ASSERT_TRUE(menu->isShowing());
  EXPECT_FALSE(collection->isScrollEnabled());
  ASSERT_EQ(menu->items().size(), 2u);
  EXPECT_EQ(menu->items()[0]->imageName(), "vdhome_ic_fav_off");
  EXPECT_FALSE(menu->items()[0]->isSelected());
  ASSERT_TRUE(menu->selectItemAtIndex(0));  // favourite on
  EXPECT_TRUE(collection->isScrollEnabled());
  ASSERT_TRUE(settle());
  EXPECT_TRUE(VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(std::string("VDA1")));

  menu->longPressBeganAtPoint(onItem);
  EXPECT_EQ(menu->items()[0]->imageName(), "vdhome_ic_fav_on");
  ASSERT_TRUE(menu->selectItemAtIndex(1));  // share
  driver->settle();
  auto share = std::dynamic_pointer_cast<platform::ActivityViewController>(home->presentedViewController());
  ASSERT_TRUE(share);
  EXPECT_EQ(share->excludedActivityTypes(), kVDHomeShareExcludedActivities);
  auto paths = eventPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/home/contextual_menu/share"), paths.end());
}

TEST_F(HomeTest, TheFirstOfficialStoreCarouselIsTrackedOnceAndADoubleTapScrollsUp) {
  server.route("GET", kHomes,
               Answer::json(feed({cards(), mosaic("m", {item(1, 900), item(2, 900), item(3, 900)}, std::nullopt)})));
  showHome();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(home->collectionView()->simulateScroll(platform::Point{0, 400}));
  driver->settle();
  home->loadAllSectionsFromService();  // a full reload does not track it again
  ASSERT_TRUE(settle());
  auto paths = eventPaths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/home/carousel/firstTO"), 1);
  home->onDoubleTap();
  platform::MainLoop::main().advanceBy(1);
  driver->settle();
  EXPECT_EQ(home->collectionView()->contentOffset().y, 0);
}

TEST_F(HomeTest, TheCartButtonFollowsTheCartAvailability) {
  server.route("GET", kHomes, Answer::json(feed({})));
  showHome();
  ASSERT_TRUE(settle());
  EXPECT_FALSE(home->navigationItem()->rightBarButtonItem());
  VDCGateKeeper::sharedGateKeeper()->replaceDictionary({{kVDCartFeatureFlag, true}});
  ASSERT_TRUE(settle());
  EXPECT_EQ(home->navigationItem()->rightBarButtonItem(), home->cartBarButtonItem());
  ASSERT_TRUE(home->cartBarButtonItem()->simulateTap());
  driver->settle();
  EXPECT_EQ(navigation->topViewController()->className(), "VDCartViewController");
}

class HomeWithoutSiteTest : public HomeTest {
 protected:
  bool storesSite() const override { return false; }
};

TEST_F(HomeWithoutSiteTest, TheOnboardingComesFirstAndNoFeedIsRequested) {
  showHome();
  ASSERT_TRUE(settle());
  EXPECT_EQ(home->presentedViewController()->className(), kVDHomeTutorialClassName);
  EXPECT_EQ(server.requestCount("GET", kHomes), 0u);
  EXPECT_FALSE(home->lastSiteId());
}

}  // namespace
}  // namespace hometest
