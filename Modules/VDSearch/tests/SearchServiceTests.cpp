#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "SearchTestSupport.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDSearch/Commons/VDSearchSiteManager.h"
#include "VDSearch/Services/VDSearchService.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

const char* const kTvAnswer = R"({
  "site_id": "VDA", "query": "tv", "seller": {"id": "77"},
  "paging": {"total": 25, "offset": 0, "limit": 10},
  "currency": {"id": "ARS", "symbol": "$"},
  "available_currencies": {"currencies": [{"id": "USD", "symbol": "U$S"}], "conversions": {"ars_usd": 0.001}},
  "sort": {"id": "relevance", "name": "Relevance"},
  "available_sorts": [{"id": "price_asc", "name": "Lowest price"}],
  "categories_breadcrumb": {"applied_categories": [{"id": "category", "value_id": "1051"}]},
  "filters": [{"id": "brand", "values": [{"id": "1", "name": "A"}, {"id": "2", "name": "B"}]}],
  "results": [{"id": "VDA1", "title": "TV 1"}, {"id": "VDA2", "title": "TV 2"}],
  "pads": [{"id": "VDA9", "destination_url": "https://ads.vendaro.com/click/9"}],
  "billboard_results": [],
  "render_options": {"view_mode": {"value": "mosaic"}}
})";

// Records what the service reports.
class RecordingDelegate : public VDSearchServiceDelegate {
 public:
  void searchServiceDidEndWithSearchResults(const platform::Ref<VDSearchService>&,
                                            const platform::Ref<VDSearchResults>& answer) override {
    calls.push_back("end");
    results = answer;
  }
  void searchServiceDidFailWithError(const platform::Ref<VDSearchService>&,
                                     const VDNetworkingOperationError& failure) override {
    calls.push_back("fail");
    error = failure;
  }
  void searchServiceDidCancel() override { calls.push_back("cancel"); }

  std::vector<std::string> calls;
  platform::Ref<VDSearchResults> results;
  std::optional<VDNetworkingOperationError> error;
};

class SearchServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(searchtest::useSiteVDA(server.baseUrl()));
  }

  // Starts a search for the criteria and runs the main loop until it has reported.
  std::shared_ptr<RecordingDelegate> search(const VDSearchCriteria& criteria) {
    auto delegate = std::make_shared<RecordingDelegate>();
    auto service = std::make_shared<VDSearchService>();
    service->setDelegate(delegate);
    service->setSearchCriteria(criteria);
    VDRestClientServiceManager::sharedInstance()->enqueueService(service);
    EXPECT_TRUE(settle());
    return delegate;
  }
  static bool settle() { return searchtest::settle(); }

  testserver::TestServer server;
};

TEST_F(SearchServiceTest, QueryOnlyLinkSendsFixedParametersInOrderWithWidthsHeader) {
  server.route("GET", "/sites/VDA/search", Answer::json(kTvAnswer));
  auto criteria = VDSearchCriteria::initWithDictionary({{"q", "tv"}});
  criteria->setImageListWidth(90);
  criteria->setImageMosaicWidth(180);
  criteria->setImageGalleryWidth(360);
  auto delegate = search(*criteria);

  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->path, "/sites/VDA/search");
  EXPECT_EQ(request->query, "q=tv&limit=10&zipcode=1414&retailer=secondary&advertoOn=true&adult_content=no");
  EXPECT_EQ(request->header("X-Search-Info"), "list_width=90&mosaic_width=180&gallery_width=360");
  ASSERT_EQ(delegate->calls, std::vector<std::string>{"end"});

  const auto& results = *delegate->results;
  EXPECT_EQ(results.itemTotalResults, 25);
  EXPECT_EQ(results.limit, 10);
  EXPECT_EQ(results.sellerId, "77");
  ASSERT_EQ(results.items.size(), 3u);
  EXPECT_FALSE(results.items[1]->isPad);
  EXPECT_EQ(results.items[2]->isPad, true);
  EXPECT_TRUE(results.itemsBillboard.empty());
  ASSERT_EQ(results.sort->sortValues.size(), 2u);
  EXPECT_EQ(results.sort->selectedSortValue, results.sort->sortValues[0]);
  EXPECT_TRUE(results.renderOptions->viewMode->galleryType->isMosaicViewMode());
  EXPECT_EQ(results.availableCurrency->currencies[0]->identifier(), "USD");
}

TEST_F(SearchServiceTest, NextCriteriaCarriesFiltersSortAndCategoriesBack) {
  server.route("GET", "/sites/VDA/search", Answer::json(kTvAnswer));
  auto first = search(*VDSearchCriteria::initWithDictionary({{"q", "tv"}, {"limit", "30"}}));
  EXPECT_EQ(server.lastRequest()->param("limit"), "30");
  EXPECT_FALSE(server.lastRequest()->header("X-Search-Info"));
  ASSERT_TRUE(first->results);

  auto next = VDSearchCriteria::initWithSearchResults(*first->results);
  next->setOffset(10);
  search(*next);
  EXPECT_EQ(server.lastRequest()->query,
            "q=tv&limit=10&offset=10&seller_id=77&category=1051&brand=1,2&sort=relevance&zipcode=1414"
            "&retailer=secondary&advertoOn=true&adult_content=no");
}

TEST_F(SearchServiceTest, AdultSwitchWinsInTheCriteriasOwnPlace) {
  server.route("GET", "/sites/VDA/search", Answer::json(kTvAnswer));
  auto criteria = VDSearchCriteria::initWithDictionary({{"adult_content", "yes"}, {"q", "tv"}});
  EXPECT_TRUE(criteria->showAdultContent());
  search(*criteria);
  EXPECT_EQ(server.lastRequest()->query,
            "adult_content=no&q=tv&limit=10&zipcode=1414&retailer=secondary&advertoOn=true");
}

TEST_F(SearchServiceTest, FailuresReachTheDelegate) {
  struct Case {
    const char* label;
    Answer answer;
    int64_t code;
  } cases[] = {
      {"server error", Answer::json("{}", 500), 500},
      {"not JSON", Answer::text("<html>busy</html>"), platform::URLError::kCannotParseResponse},
      {"JSON array", Answer::json("[1, 2]"), platform::URLError::kCannotParseResponse},
  };
  for (auto& c : cases) {
    server.route("GET", "/sites/VDA/search", c.answer);
    auto criteria = VDSearchCriteria::initWithDictionary({{"q", "tv"}});
    auto delegate = search(*criteria);
    ASSERT_EQ(delegate->calls, std::vector<std::string>{"fail"}) << c.label;
    EXPECT_EQ(delegate->error->code, c.code) << c.label;
    EXPECT_EQ(criteria->searchQuery(), "tv") << c.label;
  }
}

TEST_F(SearchServiceTest, InvalidatedServiceReportsNothing) {
  server.route("GET", "/sites/VDA/search", Answer::json(kTvAnswer).withDelay(50));
  auto delegate = std::make_shared<RecordingDelegate>();
  auto service = std::make_shared<VDSearchService>();
  service->setDelegate(delegate);
  service->setSearchCriteria(*VDSearchCriteria::initWithDictionary({{"q", "tv"}}));
  VDRestClientServiceManager::sharedInstance()->enqueueService(service);
  service->invalidate();
  EXPECT_TRUE(settle());
  EXPECT_TRUE(delegate->calls.empty());
}

TEST(SearchCriteria, OrderedParametersAndTypedAccessors) {
  VDSearchCriteria criteria;
  EXPECT_EQ(criteria.limit(), 0);
  EXPECT_EQ(criteria.offset(), 0);
  criteria.setSearchQuery("tv");
  criteria.setOffset(10);
  criteria.setOfficialStore("12");
  criteria.setSearchQuery("radio");
  criteria.setOfficialStore(std::nullopt);
  criteria.setOfficialStore("13");
  criteria.setSearchQuery(std::nullopt);
  criteria.setSearchQuery("tv");
  const VDSearchOrderedParams::Entries expected = {{"offset", "10"}, {"official_store", "13"}, {"q", "tv"}};
  EXPECT_EQ(criteria.queryParams().entries(), expected);
  EXPECT_FALSE(criteria.showAdultContent());
  criteria.setShowAdultContent(true);
  EXPECT_TRUE(criteria.showAdultContent());

  VDSearchResults results;
  results.searchQuery = "tv";
  EXPECT_FALSE(VDSearchCriteria::initWithSearchResults(results)->sellerId());

  auto sortFilter = std::make_shared<VDSearchFilter>();
  sortFilter->setSort(true);
  sortFilter->valueSelected = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("price_asc", {}, 0, {});
  auto brand = std::make_shared<VDSearchFilter>();
  criteria.setSelectedFilters({brand, sortFilter});
  ASSERT_EQ(criteria.filters().size(), 1u);
  EXPECT_EQ(criteria.filters()[0], brand);
  EXPECT_EQ(criteria.sort()->selectedSortValue->identifier, "price_asc");
}

TEST(SearchSiteManager, KeepsTheCoreSiteOfTheFirstRead) {
  auto core = VDCoreUserDefaults::coreUserDefaults();
  core->setSiteId("VDA");
  auto manager = VDSearchSiteManager::sharedSiteManagerInstance();
  manager->resetCurrentSearchSiteId();
  EXPECT_EQ(manager->currentSiteId(), "VDA");
  core->setSiteId("VDB");
  EXPECT_EQ(manager->currentSiteId(), "VDA");
  manager->resetCurrentSearchSiteId();
  EXPECT_EQ(manager->currentSiteId(), "VDB");
}

}  // namespace
