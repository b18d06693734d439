#include <gtest/gtest.h>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Testing/Fixture.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "Vendaro/User/VDUserServices.h"
#include "testserver/TestServer.h"

using platform::Ref;
using testserver::Answer;

namespace {

struct UserDelegate : UserServiceDelegate {
  Ref<VDUser> user;
  std::optional<platform::Error> error;
  int notAuthorized = 0;
  void userServiceDidFinishRetrieveUser(UserService&, const Ref<VDUser>& u) override { user = u; }
  void userServiceDidRetrieveError(UserService&, const platform::Error& e) override { error = e; }
  void userServiceDidNotAuthorize(UserService&) override { ++notAuthorized; }
};

struct Events : ListFavoriteServiceDelegate {
  std::vector<std::string> log;
  void refreshServiceDidFailRefreshingFavorites(ListFavoriteAndUserInfoService&, const platform::Error&) override {
    log.push_back("delegate-fail");
  }
  void refreshServiceDidRefreshFavoritesSuccessfullyWithResponse(ListFavoriteAndUserInfoService&,
                                                                 const Ref<VDResponse>&) override {
    log.push_back("delegate-success");
  }
  void favoriteRequestUserDidNotLogin() override { log.push_back("delegate-nologin"); }
};

class UserServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    platform::Bundle::setMainBundlePath(platform::testing::fixturePath("MainBundle"));
    token = platform::NotificationCenter::defaultCenter()->addObserverForName(
        VDRestClientNeedsLoginNotification, nullptr, [this](const platform::Notification&) { ++needsLogin; });
  }
  void TearDown() override { platform::NotificationCenter::defaultCenter()->removeObserver(token.get()); }
  void signIn() {
    VDSession::Values values;
    values.accessToken = "tok";
    values.userId = "123";
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
  bool waitFor(const std::function<bool()>& done) { return platform::MainLoop::main().runUntil(done, 5); }
  static Ref<VDResponse> response(const std::string& body) {
    auto made = std::make_shared<VDResponse>();
    made->statusCode = 200;
    made->responseBody = body;
    return made;
  }

  testserver::TestServer server;
  int needsLogin = 0;
  Ref<platform::Object> token;
};

TEST_F(UserServicesTest, RetrievesAUserByIdWithoutToken) {
  signIn();
  server.route("GET", "/users/42", Answer::json(R"({"id": 42, "nickname": "SELLER"})"));
  auto service = std::make_shared<UserService>();
  auto delegate = std::make_shared<UserDelegate>();
  service->delegate = delegate;
  service->retrieveUserOfUserID("42");
  ASSERT_TRUE(waitFor([&] { return delegate->user || delegate->error; }));
  ASSERT_TRUE(delegate->user);
  EXPECT_EQ(delegate->user->nickname, "SELLER");
  auto sent = server.lastRequest();
  EXPECT_EQ(sent->param("version"), "2");
  EXPECT_FALSE(sent->param("access_token"));
  EXPECT_EQ(needsLogin, 0);
}

TEST_F(UserServicesTest, MeAsksForALoginAndAnIdCannotChangeThePath) {
  auto service = std::make_shared<UserService>();
  auto delegate = std::make_shared<UserDelegate>();
  service->delegate = delegate;
  service->retrieveUserOfUserID("me");
  EXPECT_EQ(needsLogin, 1);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
  EXPECT_EQ(delegate->notAuthorized, 1);

  server.route("GET", "/users/..%2Fadmin", Answer::json("[]"));
  service->retrieveUserOfUserID("../admin");
  ASSERT_TRUE(waitFor([&] { return delegate->error.has_value(); }));
  EXPECT_EQ(server.lastRequest()->path, "/users/..%2Fadmin");
  // An answer of the wrong shape is an error, not an empty user.
  EXPECT_EQ(delegate->error->domain, platform::kCocoaErrorDomain);
  EXPECT_FALSE(delegate->user);
}

TEST_F(UserServicesTest, ProfileSetupRestartDropsTheFirstRequest) {
  signIn();
  server.route("GET", kUserProfileSetupPath, Answer::json(R"({"cards": 1})").withDelay(50));
  auto service = std::make_shared<ListFavoriteAndUserInfoService>();
  auto events = std::make_shared<Events>();
  service->delegate = events;
  int successes = 0;
  service->refreshFavoritesIdsWithLoginRequireLoginSuccessBlockFailureBlockNoLoginBlock(
      false,
      [&](auto&, const auto&) {
        ++successes;
        events->log.push_back("block-success");
      },
      [&](auto&, const auto&) { events->log.push_back("block-fail"); },
      [&](auto&) { events->log.push_back("block-nologin"); });
  EXPECT_TRUE(service->serviceRunning());
  service->refreshFavoritesIdsWithLogin();
  ASSERT_TRUE(waitFor([&] { return !service->serviceRunning(); }));
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.2);  // a pause: nothing is awaited
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(events->log, (std::vector<std::string>{"block-success", "delegate-success"}));
  EXPECT_EQ(server.lastRequest()->param("access_token"), "tok");
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
}

TEST_F(UserServicesTest, ProfileSetupFailureAndCancelledLoginReachBlocksThenDelegate) {
  server.route("GET", kUserProfileSetupPath, Answer::json("{}", 500));
  auto service = std::make_shared<ListFavoriteAndUserInfoService>();
  auto events = std::make_shared<Events>();
  service->delegate = events;
  service->refreshFavoritesIdsWithLoginRequireLoginSuccessBlockFailureBlockNoLoginBlock(
      true, nullptr, [&](auto&, const auto&) { events->log.push_back("block-fail"); },
      [&](auto&) { events->log.push_back("block-nologin"); });
  EXPECT_EQ(needsLogin, 1);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
  EXPECT_FALSE(service->serviceRunning());
  signIn();
  service->refreshFavoritesIdsWithLoginRequireLogin(true);
  ASSERT_TRUE(waitFor([&] { return !service->serviceRunning(); }));
  EXPECT_EQ(events->log,
            (std::vector<std::string>{"block-nologin", "delegate-nologin", "block-fail", "delegate-fail"}));
}

TEST_F(UserServicesTest, InvalidatedWaitingServiceIsNotSentAfterALogin) {
  auto service = std::make_shared<ListFavoriteAndUserInfoService>();
  service->refreshFavoritesIdsWithLogin();
  service->invalidate();
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
  signIn();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  EXPECT_FALSE(server.waitForRequests(1, 0.2));
  EXPECT_EQ(server.requestCount("GET", kUserProfileSetupPath), 0u);
}

TEST_F(UserServicesTest, AddressCountFollowsTheSiteRule) {
  auto manager = UserInfoManager::sharedApiInstance();
  EXPECT_EQ(manager->numberOfAddresses(), UserInfoManager::kUnsetCount);
  auto post = [] { platform::NotificationCenter::defaultCenter()->postNotificationName(kNewAddressAddedNotification); };
  post();
  EXPECT_EQ(manager->numberOfAddresses(), UserInfoManager::kUnsetCount);

  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  manager->setNumberOfAddresses(-1);
  post();
  EXPECT_EQ(manager->numberOfAddresses(), 0);
  post();
  EXPECT_EQ(manager->numberOfAddresses(), 1);

  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VPE");
  manager->setNumberOfAddresses(3);
  EXPECT_EQ(manager->numberOfAddresses(), -1);
  manager->processResponse(response(R"({"addresses": 4, "cards": 2})"));
  EXPECT_EQ(manager->numberOfAddresses(), -1);
  EXPECT_EQ(manager->numberOfCards(), 2);
}

TEST_F(UserServicesTest, ProfileSetupReplacesFavouritesAndFlags) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  auto manager = UserInfoManager::sharedApiInstance();
  auto bookmarks = VDBookmarksManager::sharedBookmarksInstance();
  manager->processResponse(response(
      R"({"addresses": 3, "cards": "2", "bookmarks": [{"item_id": "MLA1"}, {"x": 1}, {"item_id": "MLA2"}],
          "features": {"adult_content_disabled": true}, "counters": null})"));
  EXPECT_EQ(bookmarks->favoritesIds(), (std::set<std::string>{"MLA1", "MLA2"}));
  EXPECT_EQ(manager->numberOfAddresses(), 3);
  EXPECT_EQ(manager->numberOfCards(), 2);
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->waitUntilIdle();
  EXPECT_TRUE(VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("adult_content_disabled"));

  manager->processResponse(response(R"({"bookmarks": []})"));
  EXPECT_EQ(bookmarks->favoritesIds().size(), 2u);
  manager->processResponse(response(R"({"bookmarks": [{"item_id": 7}]})"));
  EXPECT_EQ(bookmarks->favoritesIds().size(), 2u);
  // A body that is not an object changes nothing.
  manager->processResponse(response("[1]"));
  EXPECT_EQ(manager->numberOfCards(), 0);
}

TEST_F(UserServicesTest, ManagerProcessesWhatItsServiceFetches) {
  signIn();
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  server.route("GET", kUserProfileSetupPath, Answer::json(R"({"addresses": 5, "cards": 1})"));
  auto manager = UserInfoManager::sharedApiInstance();
  manager->listFavoriteService()->refreshFavoritesIdsWithLogin();
  ASSERT_TRUE(waitFor([&] { return manager->numberOfAddresses() == 5; }));
  EXPECT_EQ(manager->numberOfCards(), 1);
}

}  // namespace
