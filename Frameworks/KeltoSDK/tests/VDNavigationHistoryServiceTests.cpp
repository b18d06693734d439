#include <gtest/gtest.h>

#include "Foundation/Json/Json.h"
#include "HistoryTestSupport.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryService.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

using historytest::Answer;

namespace {

VDHistorySearch searchAt(const std::string& query, const char* iso) {
  auto search = VDHistorySearch::initWithQuery(query);
  search.setDateVisited(platform::dateFromISO8601(iso));
  return search;
}

struct Outcome {
  std::optional<std::any> success;
  std::optional<platform::Error> failure;
  std::optional<platform::Error> cancel;
  bool done() const { return success || failure || cancel; }
};

std::shared_ptr<Outcome> watch(const platform::Ref<VDNavigationHistoryService>& service) {
  auto outcome = std::make_shared<Outcome>();
  service->setSuccessBlock([outcome](const auto&, const std::any& result) { outcome->success = result; });
  service->setFailureBlock([outcome](const auto&, const platform::Error& error) { outcome->failure = error; });
  service->setCanceledBlock([outcome](const auto&, const platform::Error& error) { outcome->cancel = error; });
  return outcome;
}

}  // namespace

class VDNavigationHistoryServiceTest : public historytest::HistoryTest {};

TEST_F(VDNavigationHistoryServiceTest, NoServiceWithoutUserOrSite) {
  EXPECT_EQ(VDNavigationHistoryService::create(), nullptr);
  EXPECT_EQ(VDNavigationHistoryService::getSearches(), nullptr);
  EXPECT_EQ(VDNavigationHistoryService::removeAll(), nullptr);
  EXPECT_EQ(VDNavigationHistoryService::getItemsWithLocalHistoryToMerge({}), nullptr);
  EXPECT_EQ(VDNavigationHistoryService::removeSearchWithHistorySearch(VDHistorySearch::initWithQuery("a")), nullptr);
  signIn();
  ASSERT_NE(VDNavigationHistoryService::create(), nullptr);
  EXPECT_EQ(VDNavigationHistoryService::create()->userId(), "42");
  EXPECT_EQ(VDNavigationHistoryService::create()->siteId(), "VDA");
}

TEST_F(VDNavigationHistoryServiceTest, SearchesRequestCarriesOnlyNonEmptyMergeLists) {
  signIn();
  server.route("GET", "/users/42/navigation/searches/last", Answer::json("[]"));
  auto plain = VDNavigationHistoryService::getSearches();
  EXPECT_EQ(plain->action(), "get_searches");
  auto outcome = watch(plain);
  plain->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "GET");
  EXPECT_EQ(request->params, (testserver::Fields{{"os", "ios"}, {"site_id", "VDA"}, {"platform_id", "VD"}}));
  EXPECT_EQ(request->header("Authorization"), "Bearer token-42");

  VDHistorySearchList five;
  for (const char* q : {"a", "b", "c", "d", "e"}) five.push_back(searchAt(q, "2026-01-02T03:04:05Z"));
  auto merging = VDNavigationHistoryService::getSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(
      five, {searchAt("x,y", "2026-01-02T03:04:05Z")}, {});
  outcome = watch(merging);
  merging->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  request = server.lastRequest();
  EXPECT_EQ(request->param("local_history_searches"), "a-02012026030405,b-02012026030405,c-02012026030405");
  EXPECT_EQ(request->param("history_searches"), "x,y-02012026030405");
  EXPECT_FALSE(request->param("deleted_history_searches"));
}

TEST_F(VDNavigationHistoryServiceTest, ParsesSearchAnswersDroppingBadElements) {
  signIn();
  server.route("GET", "/users/42/navigation/searches/last", Answer::json(R"([
      {"query": "TV", "date_visited": "2026-01-10T08:30:00Z"},
      {"query": "mesa", "searched": "2026-01-09T08:30:00Z", "deleted": true},
      {"date_visited": "2026-01-09T08:30:00Z"}, "text", [1]])"));
  auto service = VDNavigationHistoryService::getSearches();
  auto outcome = watch(service);
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->success);
  auto searches = std::any_cast<VDHistorySearchList>(*outcome->success);
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].query(), "tv");
  EXPECT_TRUE(searches[1].deleted());
}

TEST_F(VDNavigationHistoryServiceTest, ItemsRequestAndAnswer) {
  signIn();
  server.route("GET", "/users/42/navigation/items/last",
               Answer::json(R"([{"itemId": "VDA7", "visited": "2026-01-10T08:30:00Z"},
                                {"item_id": "VDA8", "date_visited": "2026-01-10T08:30:00.5Z"}])"));
  VDHistoryItemList items;
  for (int i = 0; i < 5; ++i) items.push_back(VDHistoryItem{"VDA" + std::to_string(i), platform::Clock::now()});
  auto service = VDNavigationHistoryService::getItemsWithLocalHistoryToMerge(items);
  EXPECT_EQ(service->action(), "get_items");
  auto outcome = watch(service);
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  EXPECT_EQ(server.lastRequest()->param("local_history_items"),
            "VDA0-15012026120000,VDA1-15012026120000,VDA2-15012026120000");
  auto parsed = std::any_cast<VDHistoryItemList>(*outcome->success);
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].itemId, "VDA7");
}

TEST_F(VDNavigationHistoryServiceTest, AGetAnswerThatIsNotAListIsAFailure) {
  signIn();
  server.route("GET", "/users/42/navigation/searches/last", Answer::json(R"({"query": "tv"})"));
  auto service = VDNavigationHistoryService::getSearches();
  auto outcome = watch(service);
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->failure);
  EXPECT_EQ(outcome->failure->domain, kVDNavigationHistoryServiceErrorDomain);
  EXPECT_FALSE(outcome->success);
}

TEST_F(VDNavigationHistoryServiceTest, QueryAndUserIdStayOneSegment) {
  signIn("4/2");
  struct Case {
    const char* query;
    const char* path;
  };
  const Case cases[] = {
      {"tv led/55", "/users/4%2F2/navigation/searches/tv%20led%2F55"},
      {"a,b;c=d&e+f!'()*$", "/users/4%2F2/navigation/searches/a,b;c=d&e+f!'()*$"},
      {"..", "/users/4%2F2/navigation/searches/%2E%2E"},
      {"a?b#c:d@e%", "/users/4%2F2/navigation/searches/a%3Fb%23c%3Ad%40e%25"},
      {"ñandú", "/users/4%2F2/navigation/searches/%C3%B1and%C3%BA"},
  };
  server.route("DELETE", "/users/*", Answer::empty(204));
  size_t sent = 0;
  for (const auto& c : cases) {
    auto service = VDNavigationHistoryService::removeSearchWithHistorySearch(VDHistorySearch::initWithQuery(c.query));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->historySearch()->query(), c.query);
    EXPECT_FALSE(service->action());
    auto outcome = watch(service);
    service->dispatch();
    ASSERT_TRUE(runUntil([&] { return outcome->done(); })) << c.query;
    ASSERT_EQ(server.requestCount(), ++sent);
    EXPECT_EQ(server.lastRequest()->method, "DELETE");
    EXPECT_EQ(server.lastRequest()->path, c.path) << c.query;
  }
}

TEST_F(VDNavigationHistoryServiceTest, DeleteAnswersAreHandedOverAsRead) {
  signIn();
  server.route("DELETE", "/users/42/navigation", {Answer::json(R"({"status": "ok"})"), Answer::text("done")});
  auto first = VDNavigationHistoryService::removeAll();
  auto outcome = watch(first);
  first->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->success);
  auto json = std::any_cast<platform::json::Value>(*outcome->success);
  EXPECT_EQ(platform::json::stringFor(json, "status"), "ok");

  auto second = VDNavigationHistoryService::removeAll();
  outcome = watch(second);
  second->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->success);
  EXPECT_FALSE(outcome->success->has_value());
}

TEST_F(VDNavigationHistoryServiceTest, FailureAndCancellationReachTheirCallbacks) {
  signIn();
  server.route("DELETE", "/users/42/navigation", Answer::json(R"({"error": "boom"})", 500));
  auto failing = VDNavigationHistoryService::removeAll();
  auto outcome = watch(failing);
  failing->dispatch();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->failure);
  EXPECT_EQ(outcome->failure->code, 500);

  server.route("GET", "/users/42/navigation/items/last", Answer::json("[]").withDelay(300));
  auto slow = VDNavigationHistoryService::getItemsWithLocalHistoryToMerge({});
  outcome = watch(slow);
  slow->dispatch();
  slow->cancel();
  ASSERT_TRUE(runUntil([&] { return outcome->done(); }));
  ASSERT_TRUE(outcome->cancel);
  EXPECT_FALSE(outcome->success);
}
