#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "SearchTestSupport.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDSearch/Suggestions/VDSearchSuggestionsService.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

class RecordingSuggestionsDelegate : public VDSearchSuggestionsServiceDelegate {
 public:
  void suggestionsServiceDidEndWithSuggestions(const platform::Ref<VDSearchSuggestionsService>&,
                                               const platform::Ref<VDSearchSuggestionsServiceResults>& s) override {
    suggestions = s;
    ++calls;
  }
  void suggestionsServiceDidFailWithError(const platform::Ref<VDSearchSuggestionsService>&,
                                          const VDNetworkingOperationError& e) override {
    error = e;
    ++calls;
  }
  int calls = 0;
  platform::Ref<VDSearchSuggestionsServiceResults> suggestions;
  std::optional<VDNetworkingOperationError> error;
};

class SuggestionsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
  }
  platform::Ref<VDSearchSuggestionsService> start(const std::string& text,
                                                  const std::shared_ptr<RecordingSuggestionsDelegate>& delegate) {
    auto service = std::make_shared<VDSearchSuggestionsService>();
    service->setDelegate(delegate);
    service->setSearchQuery(text);
    VDRestClientServiceManager::sharedInstance()->enqueueService(service);
    return service;
  }
  static bool settle() { return searchtest::settle(); }
  testserver::TestServer server;
};

TEST_F(SuggestionsServiceTest, RequestForTheSiteAndAnswerInOrder) {
  server.route("GET", "/sites/VDB/autosuggest", Answer::json(R"({"q": "sam", "suggested_queries": [
      {"q": "samsung", "match_start": 0, "match_end": "3",
       "filters": [{"id": "official_store", "name": "Stores", "values": [{"id": "12", "name": "Acme"}]},
                   {"id": "category", "name": "Phones"}]},
      {"q": null},
      {"q": "sam & co"}]})"));
  auto delegate = std::make_shared<RecordingSuggestionsDelegate>();
  start("sam & co", delegate);
  ASSERT_TRUE(settle());

  EXPECT_EQ(server.lastRequest()->query, "q=sam%20%26%20co&api_version=2&showFilters=true");
  ASSERT_EQ(delegate->calls, 1);
  ASSERT_TRUE(delegate->suggestions);
  EXPECT_EQ(delegate->suggestions->query(), "sam");
  const auto& suggests = delegate->suggestions->suggests();
  ASSERT_EQ(suggests.size(), 3u);
  EXPECT_EQ(suggests[0]->text(), "samsung");
  EXPECT_EQ(suggests[0]->machEnd, 3);
  ASSERT_EQ(suggests[0]->filters.size(), 2u);
  EXPECT_EQ(suggests[0]->filters[0]->officialStores[0]->id_to, "12");
  EXPECT_TRUE(suggests[0]->filters[1]->officialStores.empty());
  EXPECT_TRUE(suggests[1]->suggest && suggests[1]->suggest->is_null());
  EXPECT_FALSE(suggests[1]->hasText());
  EXPECT_EQ(suggests[2]->machStart, 0);
  EXPECT_EQ(suggests[2]->machEnd, 0);
}

TEST_F(SuggestionsServiceTest, OddAnswersSucceedEmptyAndFailuresReport) {
  struct Case {
    const char* label;
    Answer answer;
    bool fails;
  } cases[] = {{"not JSON", Answer::text("busy"), false},
               {"no list", Answer::json(R"({"q": "x", "suggested_queries": null})"), false},
               {"server error", Answer::json("{}", 503), true}};
  for (auto& c : cases) {
    server.route("GET", "/sites/VDB/autosuggest", c.answer);
    auto delegate = std::make_shared<RecordingSuggestionsDelegate>();
    start("x", delegate);
    ASSERT_TRUE(settle()) << c.label;
    ASSERT_EQ(delegate->calls, 1) << c.label;
    EXPECT_EQ(delegate->error.has_value(), c.fails) << c.label;
    if (!c.fails) {
      EXPECT_TRUE(delegate->suggestions->suggests().empty()) << c.label;
    }
  }
}

TEST_F(SuggestionsServiceTest, CancelReportsAFailureAndInvalidateNothing) {
  server.route("GET", "/sites/VDB/autosuggest", Answer::json("{}").withDelay(50));
  auto cancelled = std::make_shared<RecordingSuggestionsDelegate>();
  start("a", cancelled)->cancel();
  auto invalidated = std::make_shared<RecordingSuggestionsDelegate>();
  start("ab", invalidated)->invalidate();
  ASSERT_TRUE(settle());
  EXPECT_EQ(cancelled->calls, 1);
  EXPECT_TRUE(cancelled->error);
  EXPECT_EQ(invalidated->calls, 0);
}

TEST(SuggestionsUtils, BrandIsTheSameTextOnEverySite) {
  std::vector<std::string> brands;
  for (const char* site : {"VDA", "VDB", "VPT"}) {
    VDCoreUserDefaults::coreUserDefaults()->setSiteId(site);
    brands.push_back(VDSearchSuggestionsUtils::vendaroBrandNameBySiteId());
  }
  EXPECT_EQ(brands, (std::vector<std::string>{"Vendaro", "Vendaro", "Vendaro"}));
}

}  // namespace
