// Search tracking: the custom dimensions, the screen hit of each first page, favourite events and the click
// report of an advertised result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "ScreenTestSupport.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHit.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackInPool.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Session/VDSession.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"
#include "VDSearch/Tracking/VDSearchAdvertoService.h"
#include "VDSearch/Tracking/VDSearchAnalyticsCustomDimensionsBuilder.h"
#include "VDSearch/Tracking/VDSearchFavoritesAnalyticsTracker.h"
#include "VDSearch/Views/VDSearchViewController.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

platform::Ref<VDSearchBreadCrumbAppliedCategory> applied(const char* id, const char* valueId, const char* name) {
  auto category =
      VDSearchBreadCrumbAppliedCategory::initWithIdentifierWithNameWithValueIdWithValueName(id, id, valueId, name);
  return category;
}

TEST(VDSearchAnalyticsCustomDimensionsBuilder, CategoryTextsGrowWithEachCategoryAndSkipOtherEntries) {
  auto texts = VDSearchAnalyticsCustomDimensionsBuilder::categoriesJsonFromCategoryFilter(
      {applied("category", "A", "a"), applied("official_store", "7", "Store"), applied("category", "B", "b")});
  EXPECT_EQ(texts, (std::vector<std::string>{"{'A':'a'}", "{'A':'a','B':'b'}"}));
}

TEST(VDSearchAnalyticsCustomDimensionsBuilder, ItemDimensionsByVerticalAndViewMode) {
  struct Case {
    const char* vertical;
    std::optional<std::string> name;
    std::string business;
  } cases[] = {{"CORE", "CORE", "MARKETPLACE"},
               {"SRV", "SERVICES", "CLASSIFIED"},
               {"MOT", "MOTORS", "CLASSIFIED"},
               {"RES", "REAL_STATE", "CLASSIFIED"},
               {"Unknown", std::nullopt, "CLASSIFIED"}};
  for (const auto& c : cases) {
    boost::json::object json{{"id", "VDA1"}, {"vertical", c.vertical}};
    auto item = VDSearchItem::initWithDictionary(json);
    auto dimensions = VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItemAndGalleryType(
        item, VDSearchGalleryType::initWithGalleryViewType(VDSearchGalleryViewTypeMosaic));
    EXPECT_EQ(dimensions[kVDSearchDimensionBusiness], c.business) << c.vertical;
    EXPECT_EQ(dimensions.count(kVDSearchDimensionVertical) ? std::optional(dimensions[kVDSearchDimensionVertical])
                                                           : std::nullopt,
              c.name)
        << c.vertical;
    EXPECT_EQ(dimensions[kVDSearchDimensionPageLayout], "mosaic");
  }
  EXPECT_TRUE(VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItem(nullptr).empty());
  EXPECT_EQ(VDSearchAnalyticsCustomDimensionsBuilder::pageLayoutFromGalleryType(
                *VDSearchGalleryType::initWithGalleryViewType(VDSearchGalleryViewTypeList)),
            "listing");
}

class TrackingTest : public searchtest::ScreenTest {
 protected:
  void SetUp() override {
    searchtest::ScreenTest::SetUp();
    VDAnalyticsFacade::sharedInstance()->setTrackingKeys({{"VDA", "UA-1"}});
    VDAnalyticsHits::sharedInstance()->clearSentHits();
  }

  static std::vector<VDAnalyticsHit> screenHits() {
    std::vector<VDAnalyticsHit> hits;
    for (const auto& hit : VDAnalyticsHits::sharedInstance()->sentHits()) {
      if (hit.hasField(kVDAnalyticsHitScreenName) && !hit.hasField(kVDAnalyticsHitEventAction)) hits.push_back(hit);
    }
    return hits;
  }
};

const char* const kFirstPage = R"({"site_id": "VDA", "query": "tv", "paging": {"total": 25, "offset": 0, "limit": 10},
  "categories_breadcrumb": {"applied_categories": [
    {"id": "category", "value_id": "1", "value_name": "A"}, {"id": "category", "value_id": "2", "value_name": "B"},
    {"id": "category", "value_id": "3", "value_name": "C"}, {"id": "category", "value_id": "4", "value_name": "D"},
    {"id": "category", "value_id": "5", "value_name": "E"}]},
  "filters": [{"id": "official_store", "values": [{"id": "12", "name": "Tienda"}]}],
  "results": [{"id": "VDA1", "title": "TV", "vertical": "CORE"}, {"id": "VDA2", "title": "TV 2"},
              {"id": "VDA3", "title": "TV 3"}, {"id": "VDA4", "title": "TV 4"}, {"id": "VDA5", "title": "TV 5"},
              {"id": "VDA6", "title": "TV 6"}, {"id": "VDA7", "title": "TV 7"}, {"id": "VDA8", "title": "TV 8"},
              {"id": "VDA9", "title": "TV 9"}, {"id": "VDA10", "title": "TV 10"}]})";

TEST_F(TrackingTest, EachFirstPageSendsOneScreenHitWithItsDimensions) {
  server.route("GET", "/sites/VDA/search",
               {Answer::json(kFirstPage), Answer::json(R"({"site_id": "VDA", "paging": {"total": 25, "offset": 10},
                 "results": [{"id": "VDA11", "title": "TV 11"}]})")});
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  auto hits = screenHits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitScreenName), "/SEARCH/LISTING/");
  EXPECT_EQ(hits[0].field("&cd7"), "MARKETPLACE");
  EXPECT_EQ(hits[0].field("&cd3"), "{'1':'A'}");
  EXPECT_EQ(hits[0].field("&cd11"), "{'1':'A','2':'B','3':'C','4':'D'}");
  EXPECT_EQ(hits[0].field("&cd50"), "NO");
  EXPECT_EQ(hits[0].field("&cd9"), "Tienda");

  screen->collectionView()->setFrame({{0, 0}, {375, 100}});
  scrollToRemaining(*screen, 100);
  EXPECT_EQ(screen->items().size(), 11u);
  EXPECT_EQ(screenHits().size(), 1u);  // a further page is not reported
}

// The tracks the shared tracker has stored with the path "/search".
std::vector<boost::json::object> searchTracks() {
  auto tracker = VDKeltodata::sharedTracker();
  std::vector<boost::json::object> out;
  tracker->serialQueue()->sync([&] {
    auto all = tracker->keltodataDAO()->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(
        true, 0, kKeltodataStream, nullptr);
    for (const auto& track : all) {
      if (platform::json::stringFor(track->track, "path") == "/search") out.push_back(track->track);
    }
  });
  return out;
}

TEST_F(TrackingTest, FirstPageSendsThePageTrackWithItsPaging) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  server.route("GET", "/sites/VDA/search", Answer::json(kFirstPage));
  ASSERT_TRUE(open("kelto://search?q=tv"));
  auto tracks = searchTracks();
  ASSERT_EQ(tracks.size(), 1u);  // nothing at the first appearance: the track waits for the results
  const auto& data = *platform::json::objectFor(tracks[0], "event_data");
  EXPECT_EQ(platform::json::stringFor(data, "query"), "tv");
  EXPECT_EQ(platform::json::int64For(data, "limit"), 10);
  EXPECT_EQ(platform::json::int64For(data, "offset"), 0);
  EXPECT_EQ(platform::json::int64For(data, "total"), 25);
}

TEST_F(TrackingTest, ZeroResultsAreReportedAsTheZeroResultsScreen) {
  server.route("GET", "/sites/VDA/search",
               Answer::json(R"({"site_id": "VDA", "paging": {"total": 0}, "results": []})"));
  ASSERT_TRUE(open("kelto://search?q=zzz"));
  auto hits = screenHits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitScreenName), "/SEARCH/ZRP/");
  EXPECT_FALSE(hits[0].hasField("&cd7"));
}

TEST_F(TrackingTest, FavouriteEventsOnlyWhereTheSiteTracksEvents) {
  boost::json::object json{{"id", "VDA1"}, {"vertical", "MOT"}};
  auto item = VDSearchItem::initWithDictionary(json);
  auto gallery = VDSearchGalleryType::initWithGalleryViewType(VDSearchGalleryViewTypeGallery);
  VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->setEventTracking(false);
  VDSearchFavoritesAnalyticsTracker::trackAddFavoriteForItemAndGalleryType(item, gallery);
  EXPECT_TRUE(VDAnalyticsHits::sharedInstance()->sentHits().empty());

  VDSiteConfigManager::sharedInstance()->siteConfigForSiteId("VDA")->setEventTracking(true);
  VDSearchFavoritesAnalyticsTracker::trackDeleteFavoriteForItemAndGalleryType(item, gallery);
  auto hits = VDAnalyticsHits::sharedInstance()->sentHits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitEventAction), "DELETE_FAVORITE");
  EXPECT_EQ(hits[0].field(kVDAnalyticsHitEventCategory), "ITEM");
  EXPECT_EQ(hits[0].field("&cd6"), "gallery");
  EXPECT_EQ(hits[0].field("&cd8"), "MOTORS");
  EXPECT_EQ(hits[0].field("&cd7"), "CLASSIFIED");
}

TEST_F(TrackingTest, OpeningAnAdvertisedResultReportsTheClickWithoutTokenOrAppHeaders) {
  VDSession::Values values;
  values.accessToken = "secret-token";
  values.userId = "123";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  VDNetworkingSessionManager::sharedInstance()->addInterceptor([](platform::HttpRequest& request) {
    request.headers.push_back({"X-App-Detail", "1"});
  });
  std::string click = server.url("/click/9?a=b");
  server.route("GET", "/sites/VDA/search",
               Answer::json(R"({"site_id": "VDA", "paging": {"total": 1}, "results": [], "pads": [{"id": "VDA9",
                 "title": "Ad", "url": "kelto://item?id=VDA9", "destination_url": ")" +
                            click + R"("}]})"));
  server.route("GET", "/click/9", Answer::json("{}"));
  auto screen = open("kelto://search?q=tv");
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->items().size(), 1u);
  EXPECT_EQ(server.lastRequest()->header("X-App-Detail"), "1");  // the API request has the app's headers

  screen->collectionView()->simulateSelectItem({0, 0});
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return server.requestCount("GET", "/click/9") == 1; }, 5));
  auto request = server.lastRequest();
  EXPECT_EQ(request->query, "a=b");
  EXPECT_FALSE(request->header("Authorization"));
  EXPECT_FALSE(request->header("X-App-Detail"));
}

TEST(VDSearchAdvertoService, OnlyWebAddressesAreCalledAndOnlyOnce) {
  testserver::TestServer server;
  server.route("GET", "/click", Answer::json("[1]"));
  auto service = std::make_shared<VDSearchAdvertoService>();
  std::optional<platform::json::Value> answer;
  service->setSuccessBlock([&](const auto&, const auto& value) { answer = value; });
  service->setUrl(server.url("/click"));
  service->dispatch();
  service->dispatch();
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return answer.has_value(); }, 5));
  EXPECT_EQ(server.requestCount(), 1u);
  EXPECT_TRUE(answer->is_array());

  auto local = std::make_shared<VDSearchAdvertoService>();
  local->setUrl("file:///etc/passwd");
  local->dispatch();
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
