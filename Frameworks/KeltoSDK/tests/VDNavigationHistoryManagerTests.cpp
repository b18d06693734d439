#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "HistoryTestSupport.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryUserDefaults.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryItemsManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistorySearchesManager.h"
#include "Testing/Fixture.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

using historytest::Answer;
using platform::MainLoop;

namespace {

const char* const kSearchesPath = "/users/42/navigation/searches/last";
const char* const kItemsPath = "/users/42/navigation/items/last";

std::vector<std::string> queries(const VDHistorySearchList& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.query().value_or("<none>"));
  return out;
}

std::vector<std::string> ids(const VDHistoryItemList& list) {
  std::vector<std::string> out;
  for (const auto& i : list) out.push_back(i.itemId.value_or("<none>"));
  return out;
}

std::vector<std::string> storedQueries(const std::optional<platform::PropertyValue::Array>& stored) {
  return queries(VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArray(
      stored.value_or(platform::PropertyValue::Array{})));
}

}  // namespace

class VDNavigationHistoryManagerTest : public historytest::HistoryTest {
 protected:
  platform::Ref<VDNavigationHistoryManager> history = VDNavigationHistoryManager::sharedNavigationHistoryInstance();
  platform::Ref<VDHistoryUserDefaults> store = VDHistoryUserDefaults::historyUserDefaults();

  static size_t running() { return VDRestClientServiceManager::sharedInstance()->serviceCount(); }
  // Runs the main loop until every history request has had its outcome.
  bool settle() {
    return runUntil([] { return running() == 0; });
  }

  void addSearches(std::initializer_list<const char*> list) {
    for (const char* q : list) {
      history->addSearchWithQuery(std::string(q));
      MainLoop::main().advanceBy(1);
    }
  }
  // Signs in and answers the refresh that the login brings with `answer`.
  void logIn(const std::string& answer = "[]") {
    server.route("GET", kSearchesPath, Answer::json(answer));
    server.route("GET", kItemsPath, Answer::json("[]"));
    signIn();
    platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
    ASSERT_TRUE(settle());
  }
};

TEST_F(VDNavigationHistoryManagerTest, LoggedOutSearchesKeepTheFiveNewest) {
  addSearches({"a", "b", "c", "d", "e", "f"});
  EXPECT_EQ(queries(history->getSearches()), (std::vector<std::string>{"f", "e", "d", "c", "b"}));
  EXPECT_EQ(storedQueries(store->queries()), (std::vector<std::string>{"f", "e", "d", "c", "b"}));
  EXPECT_FALSE(store->queriesCrossDevice());
  history->addSearchWithQuery(std::nullopt);
  history->addSearchWithQuery(std::string());  // an empty text is a search like any other
  EXPECT_EQ(history->getSearches().front().query(), "");
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(VDNavigationHistoryManagerTest, LoggedInSearchesKeepFiftyAndARepeatMovesToTheFront) {
  logIn();
  for (int i = 0; i < 51; ++i) history->addSearchWithQuery("q" + std::to_string(i));
  auto list = history->getSearches();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list.back().query(), "q1");

  MainLoop::main().advanceBy(60);
  history->addSearchWithQuery(std::string("Q10"));
  list = history->getSearches();
  EXPECT_EQ(list.size(), 50u);
  EXPECT_EQ(list.front().query(), "q10");
  EXPECT_EQ(list.front().dateVisited(), platform::Clock::now());
  EXPECT_EQ(storedQueries(store->queriesCrossDevice()).front(), "q10");
}

TEST_F(VDNavigationHistoryManagerTest, RemovedSearchIsHiddenAtOnceAndComesBackWhenTheServerFails) {
  logIn();
  addSearches({"a", "b", "c"});
  auto before = history->getSearches();
  server.route("DELETE", "/users/42/navigation/searches/b", Answer::json(R"({"error": "x"})", 500));
  Counter failures(kVDNavigationHistoryFailToRemoveSearch);

  history->removeSearchWithQuery(std::string("B"));
  EXPECT_EQ(queries(history->getSearches()), (std::vector<std::string>{"c", "a"}));
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("DELETE", "/users/42/navigation/searches/b"), 1u);
  EXPECT_EQ(failures.value(), 1);
  auto after = history->getSearches();
  ASSERT_EQ(queries(after), queries(before));
  EXPECT_EQ(after[1].dateVisited(), before[1].dateVisited());
  auto stored = VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArray(*store->queriesCrossDevice());
  EXPECT_FALSE(stored[1].deleted());

  // A successful delete leaves the entry marked until a refresh replaces the list; unknown queries do nothing.
  server.route("DELETE", "/users/42/navigation/searches/b", Answer::empty(204));
  history->removeSearchWithQuery(std::string("b"));
  history->removeSearchWithQuery(std::string("zzz"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(failures.value(), 1);
  EXPECT_EQ(queries(history->getSearches()), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(
      queries(VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance()->getDeletedSearches()),
      (std::vector<std::string>{"b"}));
  EXPECT_EQ(server.requestCount(), 4u);  // the login's two refreshes and two deletes; none for "zzz"
}

TEST_F(VDNavigationHistoryManagerTest, LoggedOutRemovalIsLocal) {
  addSearches({"a", "b"});
  history->removeSearchWithQuery(std::string("A"));
  EXPECT_EQ(queries(history->getSearches()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(storedQueries(store->queries()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(running(), 0u);
}

TEST_F(VDNavigationHistoryManagerTest, RefreshRunsAtMostOncePerThreeMinutesAfterASuccess) {
  logIn();
  auto manager = VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance();
  ASSERT_EQ(manager->lastRefreshDate(), platform::Clock::now());
  const size_t afterLogin = server.requestCount("GET", kSearchesPath);

  MainLoop::main().advanceBy(179);
  history->refreshSearches();
  EXPECT_EQ(running(), 0u);
  MainLoop::main().advanceBy(1);
  history->refreshSearches();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kSearchesPath), afterLogin + 1);

  // A failed refresh changes nothing, so the next call tries again at once.
  server.route("GET", kSearchesPath, Answer::json("{}", 503));
  MainLoop::main().advanceBy(180);
  history->refreshSearches();
  ASSERT_TRUE(settle());
  history->refreshSearches();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kSearchesPath), afterLogin + 3);

  // Two calls before the first answer both send.
  server.route("GET", kSearchesPath, Answer::json("[]").withDelay(100));
  history->refreshSearches();
  history->refreshSearches();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("GET", kSearchesPath), afterLogin + 5);

  // Not logged in: nothing.
  VDRestClientManager::sharedInstance()->logoutUser();
  history->forceRefreshSearches();
  EXPECT_EQ(running(), 0u);
}

TEST_F(VDNavigationHistoryManagerTest, LoginHandsOverTheLoggedOutSearchesAndTakesTheServerList) {
  addSearches({"e", "d", "c", "b", "a"});
  logIn(R"([{"query": "server", "date_visited": "2026-01-10T08:30:00Z"},
            {"query": "a", "date_visited": "2026-01-09T08:30:00Z"}])");
  auto request = server.requests();
  auto refresh = std::find_if(request.begin(), request.end(), [](const auto& r) { return r.path == kSearchesPath; });
  ASSERT_NE(refresh, request.end());
  EXPECT_EQ(refresh->param("local_history_searches"), "a-15012026120004,b-15012026120003,c-15012026120002");
  EXPECT_FALSE(refresh->param("history_searches"));
  EXPECT_EQ(store->queries()->size(), 0u);  // all five are gone, not only the three handed over
  EXPECT_EQ(queries(history->getSearches()), (std::vector<std::string>{"server", "a"}));
  EXPECT_EQ(storedQueries(store->queriesCrossDevice()), (std::vector<std::string>{"server", "a"}));
}

TEST_F(VDNavigationHistoryManagerTest, RefreshHandsOverThreeLastAndTheDeletedSearches) {
  logIn();
  addSearches({"d", "c", "b", "a", "x"});
  server.route("DELETE", "/users/42/navigation/searches/x", Answer::empty(204));
  history->removeSearchWithQuery(std::string("x"));
  ASSERT_TRUE(settle());
  history->forceRefreshSearches();
  ASSERT_TRUE(settle());
  auto request = server.lastRequest();
  ASSERT_EQ(request->path, kSearchesPath);
  EXPECT_EQ(request->param("history_searches"), "a-15012026120003,b-15012026120002,c-15012026120001");
  EXPECT_EQ(request->param("deleted_history_searches"), "x-15012026120004");
  EXPECT_FALSE(request->param("local_history_searches"));
}

TEST_F(VDNavigationHistoryManagerTest, AnAnswerWithTheSameQueriesKeepsTheLocalList) {
  logIn();
  addSearches({"b", "a"});
  auto local = history->getSearches();
  server.route("GET", kSearchesPath, Answer::json(R"([{"query": "A", "date_visited": "2020-01-01T00:00:00Z"},
                                {"query": "b", "date_visited": "2020-01-01T00:00:00Z", "deleted": true}])"));
  MainLoop::main().advanceBy(200);
  history->refreshSearches();
  ASSERT_TRUE(settle());
  auto after = history->getSearches();
  ASSERT_EQ(queries(after), queries(local));
  EXPECT_EQ(after[0].dateVisited(), local[0].dateVisited());
  EXPECT_EQ(VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance()->lastRefreshDate(),
            platform::Clock::now());
}

TEST_F(VDNavigationHistoryManagerTest, LateAnswersNeverBringBackAnotherUsersHistory) {
  logIn();
  server.route("GET", kSearchesPath,
               Answer::json(R"([{"query": "private", "date_visited": "2026-01-10T08:30:00Z"}])").withDelay(150));
  server.route("GET", kItemsPath,
               Answer::json(R"([{"item_id": "VDA9", "date_visited": "2026-01-10T08:30:00Z"}])").withDelay(150));
  history->forceRefresh();
  VDRestClientManager::sharedInstance()->logoutUser();
  ASSERT_TRUE(settle());
  EXPECT_TRUE(history->getSearches().empty());
  EXPECT_TRUE(history->getItems().empty());
  EXPECT_TRUE(storedQueries(store->queriesCrossDevice()).empty());
}

TEST_F(VDNavigationHistoryManagerTest, ItemsAreLocalUntilARefreshReplacesThem) {
  history->addItemWithItemId(std::string("VDA1"));
  history->addItemWithItemId(std::string(""));
  history->addItemWithItemId(std::nullopt);
  history->addItemWithItemId(std::string("vda1"));
  history->addItemWithItemId(std::string("VDA2"));
  EXPECT_EQ(ids(history->getItems()), (std::vector<std::string>{"VDA2", "vda1", "VDA1"}));
  history->removeItemWithItemId(std::string("Vda1"));
  EXPECT_EQ(ids(history->getItems()), (std::vector<std::string>{"VDA2"}));
  history->refreshItems();  // logged out: nothing
  EXPECT_EQ(server.requestCount(), 0u);

  // The login's refresh hands over the local items and takes the server's list.
  server.route("GET", kSearchesPath, Answer::json("[]"));
  server.route("GET", kItemsPath, Answer::json(R"([{"item_id": "VDA7", "date_visited": "2026-01-10T08:30:00Z"},
                                                   {"item_id": "VDA2", "date_visited": "2026-01-09T08:30:00Z"}])"));
  signIn();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(settle());
  auto requests = server.requests();
  auto refresh = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == kItemsPath; });
  ASSERT_NE(refresh, requests.end());
  EXPECT_EQ(refresh->param("local_history_items"), "VDA2-15012026120000");
  EXPECT_EQ(ids(history->getItems()), (std::vector<std::string>{"VDA7", "VDA2"}));
  VDHistoryUserDefaults reread;
  EXPECT_EQ(reread.items()->size(), 2u);

  // A failed refresh changes nothing.
  server.route("GET", kItemsPath, Answer::json("{}", 500));
  history->refreshItems();
  ASSERT_TRUE(settle());
  EXPECT_EQ(ids(history->getItems()), (std::vector<std::string>{"VDA7", "VDA2"}));
}

TEST_F(VDNavigationHistoryManagerTest, RemoveAllLoggedOutIsLocal) {
  addSearches({"a"});
  history->addItemWithItemId(std::string("VDA1"));
  Counter success(kVDNavigationHistoryRemoveAllSuccess);
  history->removeAll();
  EXPECT_EQ(success.value(), 1);
  EXPECT_TRUE(history->getSearches().empty());
  EXPECT_TRUE(history->getItems().empty());
  EXPECT_TRUE(store->queries()->empty());
  EXPECT_TRUE(store->items()->empty());
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(VDNavigationHistoryManagerTest, RemoveAllLoggedInWaitsForTheServer) {
  logIn();
  addSearches({"a", "b"});
  history->addItemWithItemId(std::string("VDA1"));
  Counter success(kVDNavigationHistoryRemoveAllSuccess);
  Counter failure(kVDNavigationHistoryFailToRemoveAll);

  server.route("DELETE", "/users/42/navigation", Answer::json("{}", 500));
  history->removeAll();
  EXPECT_EQ(history->getSearches().size(), 2u);  // nothing changes before the answer
  ASSERT_TRUE(settle());
  EXPECT_EQ(failure.value(), 1);
  EXPECT_EQ(success.value(), 0);
  EXPECT_EQ(history->getSearches().size(), 2u);
  EXPECT_EQ(history->getItems().size(), 1u);

  server.route("DELETE", "/users/42/navigation", Answer::empty(204));
  history->removeAll();
  ASSERT_TRUE(settle());
  EXPECT_EQ(success.value(), 1);
  EXPECT_TRUE(history->getSearches().empty());
  EXPECT_EQ(VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance()->getDeletedSearches().size(),
            2u);
  EXPECT_TRUE(history->getItems().empty());
}

TEST_F(VDNavigationHistoryManagerTest, LogoutEmptiesEverythingEvenAfterAMemoryWarning) {
  logIn();
  addSearches({"a"});
  history->addItemWithItemId(std::string("VDA1"));
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      kVDApplicationDidReceiveMemoryWarningNotification);
  EXPECT_TRUE(VDNavigationHistoryItemsManager::sharedNavigationHistoryItemsInstance()->reloadData());

  // The lists come back from the store before they are changed.
  history->addItemWithItemId(std::string("VDA2"));
  EXPECT_EQ(ids(history->getItems()), (std::vector<std::string>{"VDA2", "VDA1"}));

  platform::NotificationCenter::defaultCenter()->postNotificationName(
      kVDApplicationDidReceiveMemoryWarningNotification);
  VDRestClientManager::sharedInstance()->logoutUser();
  EXPECT_TRUE(history->getSearches().empty());
  EXPECT_TRUE(history->getItems().empty());
  EXPECT_TRUE(store->queriesCrossDevice()->empty());
  EXPECT_TRUE(store->items()->empty());
}
