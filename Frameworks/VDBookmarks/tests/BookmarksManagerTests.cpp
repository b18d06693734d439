#include <gtest/gtest.h>

#include "BookmarksTestSupport.h"
#include "Foundation/Json/Json.h"

namespace bookmarkstest {
namespace {

const std::string kList = VDBookmarksService::kBookmarksPath;

std::set<std::string> ids(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST_F(BookmarksTest, AddIsOptimisticAnnouncedAndPostedForTheUser) {
  signIn();
  server.route("POST", kList, Answer::json("{}", 201));

  manager->addFavoriteWithItemId("VDA1");
  EXPECT_TRUE(manager->isAFavorite("VDA1"));
  EXPECT_TRUE(manager->isWriteOperationInProgress());
  ASSERT_EQ(recorder.all().size(), 2u);
  const auto& registration = recorder.all()[0];
  EXPECT_EQ(registration.name, VDBookmarksManager::kRegistrationFlowConfigurationNotification);
  EXPECT_FALSE(registration.hasObject);
  EXPECT_EQ(platform::json::stringify(registration.userInfo),
            R"({"registrationFlow":"favorite","registrationOrigin":"VDBOOKMARKS_ADD_FAVORITE",)"
            R"("registrationItemId":"VDA1"})");
  EXPECT_EQ(recorder.all()[1].name, VDBookmarksManager::kFavoriteAddedSuccessfullyNotification);
  EXPECT_EQ(recorder.all()[1].itemId, "VDA1");
  EXPECT_TRUE(recorder.all()[1].userInfo.empty());

  // A second add of the same id is announced and sent again; the set holds it once.
  manager->addFavoriteWithItemId("VDA1");
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount("POST", kList), 2u);
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1"}));
  EXPECT_EQ(recorder.all().size(), 4u);
  EXPECT_FALSE(manager->isWriteOperationInProgress());

  auto request = server.lastRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->body, R"({"item_id":"VDA1"})");
  EXPECT_EQ(request->header("Content-Type"), "application/json");
  EXPECT_EQ(request->header("Authorization"), "Bearer token-42");
}

TEST_F(BookmarksTest, RemoveIsOptimisticAndTheIdIsOnePathSegment) {
  signIn();
  server.route("DELETE", kList + "/*", Answer::empty(204));
  ASSERT_TRUE(manager->setFavorites(platform::json::Array{"VDA1", "a/../b", ".."}));

  for (const char* id : {"VDA1", "a/../b", ".."}) manager->removeFavoriteWithId(id);
  EXPECT_TRUE(manager->favoritesIds().empty());
  EXPECT_EQ(recorder.names(),
            std::vector<std::string>(3, VDBookmarksManager::kFavoriteRemovedSuccessfullyNotification));
  ASSERT_TRUE(settle());

  std::vector<std::string> paths;
  for (auto& request : server.requests()) {
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.header("Authorization"), "Bearer token-42");
    paths.push_back(request.path);
  }
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{kList + "/%2E%2E", kList + "/VDA1", kList + "/a%2F..%2Fb"}));
  EXPECT_TRUE(manager->favoritesIds().empty());
  EXPECT_EQ(recorder.all().size(), 3u);
}

TEST_F(BookmarksTest, AnEmptyIdChangesNothing) {
  manager->addFavoriteWithItemId("");
  manager->removeFavoriteWithId("");
  EXPECT_FALSE(manager->isWriteOperationInProgress());
  EXPECT_TRUE(recorder.all().empty());
  EXPECT_FALSE(manager->isAFavorite(std::nullopt));
  EXPECT_FALSE(manager->isAFavorite(""));
}

struct WriteFailureCase {
  const char* label;
  bool add;
  Answer answer;
  bool favoriteAfter;
  std::optional<std::string> notification;
};

class BookmarksWriteFailureTest : public BookmarksTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(BookmarksWriteFailureTest, UndoesTheOptimisticChangeUnlessTheServerAlreadyAgrees) {
  const auto& c = GetParam();
  signIn();
  if (c.add) {
    server.route("POST", kList, c.answer);
    manager->addFavoriteWithItemId("VDA1");
  } else {
    server.route("DELETE", kList + "/VDA1", c.answer);
    manager->setFavorites(platform::json::Array{"VDA1"});
    manager->removeFavoriteWithId("VDA1");
  }
  recorder.clear();
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->isAFavorite("VDA1"), c.favoriteAfter);
  if (c.notification) {
    ASSERT_EQ(recorder.all().size(), 1u);
    EXPECT_EQ(recorder.all()[0].name, *c.notification);
    EXPECT_EQ(recorder.all()[0].itemId, "VDA1");
  } else {
    EXPECT_TRUE(recorder.all().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BookmarksWriteFailureTest,
    ::testing::Values(WriteFailureCase{"AddAlreadyExists", true,
                                       Answer::json(R"({"error":"bookmark_already_exists"})", 409), true, std::nullopt},
                      WriteFailureCase{"AddOtherCode", true,
                                       Answer::json(R"({"error":"bookmark_does_not_exist"})", 400), false,
                                       VDBookmarksManager::kFavoriteFailToAddNotification},
                      WriteFailureCase{"AddBodyNotJson", true, Answer::text("<html>down</html>", 500), false,
                                       VDBookmarksManager::kFavoriteFailToAddNotification},
                      WriteFailureCase{"AddConnectionDropped", true, Answer::dropConnection(), false,
                                       VDBookmarksManager::kFavoriteFailToAddNotification},
                      WriteFailureCase{"RemoveDoesNotExist", false,
                                       Answer::json(R"({"error":"bookmark_does_not_exist"})", 404), false,
                                       std::nullopt},
                      WriteFailureCase{"RemoveErrorNotAString", false, Answer::json(R"({"error":{"code":1}})", 500),
                                       true, VDBookmarksManager::kFavoriteFailToRemoveNotification},
                      WriteFailureCase{"RemoveServerError", false, Answer::json(R"(["not","an","object"])", 503), true,
                                       VDBookmarksManager::kFavoriteFailToRemoveNotification}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BookmarksTest, AWriteWithoutUserAsksForALoginAndACancelledLoginUndoesIt) {
  NotificationRecorder login({VDRestClientNeedsLoginNotification});
  manager->setFavorites(platform::json::Array{"VDA2"});
  manager->addFavoriteWithItemId("VDA1");
  manager->removeFavoriteWithId("VDA2");
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(login.all().size(), 1u);
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1"}));

  recorder.clear();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA2"}));
  ASSERT_EQ(recorder.all().size(), 2u);
  std::set<std::pair<std::string, std::string>> seen;
  for (auto& p : recorder.all()) seen.insert({p.name, p.itemId.value_or("")});
  EXPECT_EQ(seen, (std::set<std::pair<std::string, std::string>>{
                      {VDBookmarksManager::kFavoriteCancelAddNotification, "VDA1"},
                      {VDBookmarksManager::kFavoriteCancelRemoveNotification, "VDA2"}}));
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(BookmarksTest, RefreshReplacesTheSetWithTheServersList) {
  signIn();
  server.route("GET", kList, {Answer::json(R"(["VDA1","VDB2"])"), Answer::json("[]")});
  manager->setFavorites(platform::json::Array{"OLD"});

  manager->refreshFavoritesIds();
  ASSERT_TRUE(runUntil([&] { return manager->isAFavorite("VDA1"); }));
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1", "VDB2"}));
  EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer token-42");

  manager->refreshFavoritesIds();
  ASSERT_TRUE(runUntil([&] { return manager->favoritesIds().empty(); }));
  EXPECT_TRUE(recorder.all().empty());
}

TEST_F(BookmarksTest, AListAnswerOfTheWrongShapeOrAFailedListKeepsTheSet) {
  signIn();
  for (const char* body : {R"({"ids":["VDA9"]})", R"("VDA9")", R"(["VDA9", 12])", "not json", ""}) {
    server.route("GET", kList, Answer::json(body));
    manager->setFavorites(platform::json::Array{"VDA1"});
    manager->refreshFavoritesIds();
    ASSERT_TRUE(settle()) << body;
    EXPECT_EQ(manager->favoritesIds(), ids({"VDA1"})) << body;
  }
  server.route("GET", kList, Answer::json("[]", 500));
  manager->refreshFavoritesIds();
  ASSERT_TRUE(settle());
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1"}));

  // Without a signed-in user the list is not asked for, and no login is asked for either.
  NotificationRecorder login({VDRestClientNeedsLoginNotification});
  VDRestClientManager::sharedInstance()->setSession(nullptr);
  size_t before = server.requestCount();
  manager->refreshFavoritesIds();
  ASSERT_TRUE(settle());
  EXPECT_EQ(server.requestCount(), before);
  EXPECT_TRUE(login.all().empty());
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1"}));
}

TEST_F(BookmarksTest, ARefreshDuringAWriteWaitsForTheNextSuccessfulWrite) {
  signIn();
  server.route("GET", kList, Answer::json(R"(["VDA1","VDA7"])"));
  server.route("POST", kList, {Answer::json(R"({"error":"internal"})", 500), Answer::json("{}", 201)});

  // The first add fails: no list request, and the refresh stays pending.
  manager->addFavoriteWithItemId("VDA1");
  manager->refreshFavoritesIds();
  EXPECT_TRUE(manager->isEnqueuedDispatchRefreshOperation());
  ASSERT_TRUE(settle());
  EXPECT_EQ(listRequests(), 0u);
  EXPECT_TRUE(manager->isEnqueuedDispatchRefreshOperation());
  EXPECT_FALSE(manager->isAFavorite("VDA1"));

  // The next add succeeds: exactly one list request, sent when it answers.
  manager->addFavoriteWithItemId("VDA1");
  manager->refreshFavoritesIds();
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([&] { return manager->isAFavorite("VDA7"); }));
  EXPECT_EQ(listRequests(), 1u);
  EXPECT_FALSE(manager->isEnqueuedDispatchRefreshOperation());
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1", "VDA7"}));
}

TEST_F(BookmarksTest, AListAnswerNeverOverwritesANewerChange) {
  signIn();
  // The first list was asked for before the add reached the server; the second one knows it.
  server.route("GET", kList, {Answer::json(R"(["VDA1"])"), Answer::json(R"(["VDA1","VDA2"])")});
  server.route("POST", kList, Answer::json("{}", 201));

  manager->refreshFavoritesIds();
  manager->addFavoriteWithItemId("VDA2");
  ASSERT_TRUE(
      runUntil([&] { return listRequests() == 2u && !manager->isWriteOperationInProgress() && servicesIdle(); }));
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1", "VDA2"}));

  // Of two list requests in flight only the later one's answer counts, whichever arrives first.
  // The first request is answered last.
  server.route("GET", kList, {Answer::json(R"(["OLD"])").withDelay(200), Answer::json(R"(["NEW"])")});
  server.clearRequests();
  manager->refreshFavoritesIds();
  ASSERT_TRUE(server.waitForRequests(1));
  manager->refreshFavoritesIds();
  ASSERT_TRUE(runUntil([&] { return listRequests() == 2u && servicesIdle(); }));
  EXPECT_EQ(manager->favoritesIds(), ids({"NEW"}));
}

TEST_F(BookmarksTest, LogoutClearsEverythingAndLateAnswersDoNotBringIdsBack) {
  signIn();
  server.route("GET", kList, Answer::json(R"(["VDA1","VDA2"])"));
  server.route("DELETE", kList + "/VDA3", Answer::json(R"({"error":"internal"})", 500));
  manager->setFavorites(platform::json::Array{"VDA3"});

  manager->removeFavoriteWithId("VDA3");
  manager->refreshFavoritesIds();  // deferred behind the remove
  EXPECT_TRUE(manager->isEnqueuedDispatchRefreshOperation());
  manager->addFavoriteWithItemId("VDA4");
  recorder.clear();

  VDRestClientManager::sharedInstance()->logoutUser();
  EXPECT_TRUE(manager->favoritesIds().empty());
  EXPECT_FALSE(manager->isWriteOperationInProgress());
  EXPECT_FALSE(manager->isEnqueuedDispatchRefreshOperation());

  ASSERT_TRUE(runUntil([&] { return servicesIdle(); }));
  EXPECT_TRUE(manager->favoritesIds().empty());
  EXPECT_TRUE(recorder.all().empty());

  // A list asked for just before the logout is dropped when it answers.
  signIn();
  manager->refreshFavoritesIds();
  VDRestClientManager::sharedInstance()->logoutUser();
  ASSERT_TRUE(runUntil([&] { return listRequests() == 1u && servicesIdle(); }));
  EXPECT_TRUE(manager->favoritesIds().empty());
}

TEST_F(BookmarksTest, SetFavoritesTakesOnlyArraysOfStrings) {
  EXPECT_TRUE(manager->setFavorites(platform::json::Array{"VDA1", "VDA2", "VDA1"}));
  EXPECT_EQ(manager->favoritesIds(), ids({"VDA1", "VDA2"}));
  for (const char* bad : {R"(["VDA3", 4])", R"(["VDA3", null])", R"({"0":"VDA3"})", R"("VDA3")"}) {
    EXPECT_FALSE(manager->setFavorites(*platform::json::parse(bad))) << bad;
    EXPECT_EQ(manager->favoritesIds(), ids({"VDA1", "VDA2"})) << bad;
  }
  EXPECT_TRUE(manager->setFavorites(platform::json::Array{}));
  EXPECT_TRUE(manager->favoritesIds().empty());
}

TEST(BookmarksErrorCode, ReadsTheErrorMemberOfTheResponseBody) {
  auto withBody = [](std::optional<std::string> body) {
    platform::Error error(VDNetworkingOperationErrorDomain, 409);
    if (body) error.userInfo[VDNetworkingOperationErrorResponse] = *body;
    return error;
  };
  EXPECT_EQ(VDBookmarksManager::getErrorMessageWithError(withBody(R"({"error":"bookmark_already_exists"})")),
            "bookmark_already_exists");
  for (const std::optional<std::string>& body :
       {std::optional<std::string>(), std::optional<std::string>("oops"), std::optional<std::string>(R"(["error"])"),
        std::optional<std::string>(R"({"message":"x"})"), std::optional<std::string>(R"({"error":3})")}) {
    EXPECT_EQ(VDBookmarksManager::getErrorMessageWithError(withBody(body)), std::nullopt) << body.value_or("none");
  }
}

}  // namespace
}  // namespace bookmarkstest
