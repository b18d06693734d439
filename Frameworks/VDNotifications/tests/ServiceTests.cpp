// The registration and news requests, over HTTP to the loopback server.

#include "Device/Hardware/Device.h"
#include "NotificationsTestSupport.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNotifications/Devices/VDDeviceDisassociateTokenService.h"
#include "VDNotifications/Devices/VDDevicePostTokenService.h"
#include "VDNotifications/Notifications/VDNotificationService.h"

using platform::Ref;

namespace vdnotest {
namespace {

class RegistrationServiceTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    configure();
    devicePath = "/devices/" + platform::Device::current()->identifierForVendor();
    server.route("POST", devicePath, Answer::text("not even json"));
    server.route("DELETE", devicePath, Answer::empty(204));
  }
  boost::json::object lastBody() { return platform::json::parse(server.lastRequest()->body).value().as_object(); }

  std::string devicePath;
  int ok = 0;
  std::vector<std::optional<platform::Error>> errors;
  VDDevicePostTokenService::OkCallback okCallback() {
    return [this](const Ref<VDRestClientService>&) { ++ok; };
  }
  VDDevicePostTokenService::ErrorCallback errorCallback() {
    return [this](const Ref<VDRestClientService>&, const std::optional<platform::Error>& e) { errors.push_back(e); };
  }
};

TEST_F(RegistrationServiceTest, PostCarriesTokenUserAndTheDatasourceFacts) {
  signIn("77");
  auto service = std::make_shared<VDDevicePostTokenService>();
  service->postTokenServiceWithTokenUserId("a1b2", "77", okCallback(), errorCallback());
  EXPECT_EQ(service->authenticationMode(), VDRestClientAuthenticationModeSignedIn);
  ASSERT_TRUE(runUntil([&] { return ok + errors.size() > 0; }));
  EXPECT_EQ(ok, 1);  // whatever the body says
  auto request = server.lastRequest();
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->path, devicePath);
  EXPECT_EQ(lastBody(),
            (boost::json::object{
                {"device_token", "a1b2"}, {"user_id", "77"}, {"platform", "ios"}, {"app_version", "2.3.0"}}));
  EXPECT_EQ(request->header("Authorization"), "Bearer token-123");
}

TEST_F(RegistrationServiceTest, PostWithoutUserIsTheAppsRequest) {
  auto service = std::make_shared<VDDevicePostTokenService>();
  service->postTokenServiceWithTokenUserId("a1b2", std::nullopt, okCallback(), errorCallback());
  EXPECT_EQ(service->authenticationMode(), VDRestClientAuthenticationModeApplication);
  ASSERT_TRUE(runUntil([&] { return ok == 1; }));
  EXPECT_FALSE(lastBody().contains("user_id"));
  EXPECT_FALSE(server.lastRequest()->header("Authorization"));
}

TEST_F(RegistrationServiceTest, DefaultDatasourceLeavesSiteAndLanguageOut) {
  auto fresh = std::make_shared<VDNotificationManagerConfiguration>();
  fresh->setDelegate(delegate);
  VDNotificationManager::sharedInstance()->configure(fresh);
  auto service = std::make_shared<VDDevicePostTokenService>();
  service->postTokenServiceWithTokenUserId("a1b2", std::nullopt, okCallback(), errorCallback());
  ASSERT_TRUE(runUntil([&] { return ok == 1; }));
  auto body = lastBody();
  EXPECT_FALSE(body.contains("site_id"));
  EXPECT_FALSE(body.contains("lang"));
  EXPECT_EQ(body.at("platform"), "x86_64");
  EXPECT_EQ(body.at("os_version"), "16.4.0");
  EXPECT_EQ(body.at("utc_offset"), "+0000");
}

TEST_F(RegistrationServiceTest, FailuresReachTheErrorCallbackWithTheirCode) {
  server.route("POST", devicePath, Answer::json("{}", 503));
  auto service = std::make_shared<VDDevicePostTokenService>();
  service->postTokenServiceWithTokenUserId("a1b2", std::nullopt, okCallback(), errorCallback());
  ASSERT_TRUE(runUntil([&] { return !errors.empty(); }));
  ASSERT_TRUE(errors[0]);
  EXPECT_EQ(errors[0]->code, 503);
}

TEST_F(RegistrationServiceTest, DeleteSendsTokenAndUserAsQuery) {
  auto service = std::make_shared<VDDeviceDisassociateTokenService>();
  service->disassiociateTokenUserId("a1b2", "77&x=1", okCallback(), errorCallback());
  ASSERT_TRUE(runUntil([&] { return ok == 1; }));
  auto request = server.lastRequest();
  EXPECT_EQ(request->method, "DELETE");
  EXPECT_EQ(request->path, devicePath);
  EXPECT_EQ(request->params, (testserver::Fields{{"device_token", "a1b2"}, {"user_id", "77&x=1"}}));
  EXPECT_EQ(request->body, "");
}

TEST_F(RegistrationServiceTest, DeleteRefusesMissingInput) {
  auto service = std::make_shared<VDDeviceDisassociateTokenService>();
  service->disassiociateTokenUserId("a1b2", "", okCallback(), errorCallback());
  service->disassiociateTokenUserId(std::nullopt, "77", okCallback(), errorCallback());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_FALSE(errors[0]);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(server.requestCount(), 0u);
}

// ---- News ----

class NewsServiceTest : public PushTest {};

TEST_F(NewsServiceTest, PageQuery) {
  struct Case {
    std::optional<int64_t> offset, limit;
    testserver::Fields params;
  } cases[] = {
      {20, 10, {{"offset", "20"}, {"limit", "10"}}},
      {-1, 10, {{"limit", "10"}}},
      {std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    auto service = VDNotificationService::fetchNotificationsWithOffset(c.offset, c.limit);
    EXPECT_EQ(service->authenticationMode(), VDRestClientAuthenticationModeUser);
    EXPECT_EQ(service->config()->queryParams().size(), c.params.size());
    EXPECT_EQ(service->config()->path(), "/users/me/news");
  }
  signIn();
  server.route("GET", "/users/me/news", Answer::json("{}"));
  VDNotificationService::fetchNotificationsWithOffset(20, 10)->dispatch();
  ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
  EXPECT_EQ(server.lastRequest()->params, (testserver::Fields{{"offset", "20"}, {"limit", "10"}}));
}

TEST_F(NewsServiceTest, PageAnswerBecomesModels) {
  signIn();
  server.route("GET", "/users/me/news", Answer::json(R"({"paging": {"offset": 0, "limit": 10, "total": 35},
      "results": [{"news_id": "1", "title": "A", "read": true, "date": "2026-01-15T10:00:00Z", "icon": "i",
                   "thumbnail": "t", "text": "x", "url": "kelto://a"},
                  {"news_id": "2", "read": "true"}, {"news_id": "3"}]})"));
  std::optional<VDNotificationFetchResult> page;
  auto service = VDNotificationService::fetchNotificationsWithOffset(0, 10);
  service->setSuccessBlock([&](const Ref<VDNotificationBaseService>&, const std::any& result) {
    page = std::any_cast<VDNotificationFetchResult>(result);
  });
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return page.has_value(); }));
  ASSERT_TRUE(page->paging);
  EXPECT_EQ(page->paging->offset, 0);
  EXPECT_EQ(page->paging->limit, 10);
  EXPECT_EQ(page->paging->total, 35);
  ASSERT_TRUE(page->results);
  ASSERT_EQ(page->results->size(), 3u);
  const auto& first = page->results->at(0);
  EXPECT_EQ(first.newsId, "1");
  EXPECT_EQ(first.title, "A");
  EXPECT_TRUE(first.read);
  EXPECT_EQ(first.dateMessage, "2026-01-15T10:00:00Z");
  EXPECT_EQ(first.url, "kelto://a");
  EXPECT_TRUE(page->results->at(1).read);
  EXPECT_FALSE(page->results->at(2).read);
}

TEST_F(NewsServiceTest, UndecodableOrPartialAnswersSucceedEmpty) {
  signIn();
  for (auto answer : {Answer::malformedJson(), Answer::json(R"({"results": []})"), Answer::json("[1, 2]")}) {
    server.route("GET", "/users/me/news", answer);
    std::optional<VDNotificationFetchResult> page;
    auto service = VDNotificationService::fetchNotificationsWithOffset(std::nullopt, std::nullopt);
    service->setSuccessBlock([&](const Ref<VDNotificationBaseService>&, const std::any& result) {
      page = std::any_cast<VDNotificationFetchResult>(result);
    });
    service->dispatch();
    ASSERT_TRUE(runUntil([&] { return page.has_value(); }));
    EXPECT_FALSE(page->paging);
  }
}

TEST_F(NewsServiceTest, FailureAndCancellationReachTheirBlocks) {
  signIn();
  server.route("GET", "/users/me/news", Answer::json("{}", 500));
  std::optional<int64_t> failed;
  auto service = VDNotificationService::fetchNotificationsWithOffset(0, 1);
  service->setFailureBlock([&](const Ref<VDNotificationBaseService>&, const platform::Error& e) { failed = e.code; });
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return failed.has_value(); }));
  EXPECT_EQ(failed, 500);

  std::optional<int64_t> canceled;
  auto other = VDNotificationService::fetchNotificationsWithOffset(0, 1);
  other->setCanceledBlock([&](const Ref<VDNotificationBaseService>&, const std::optional<platform::Error>& e) {
    canceled = e ? e->code : 0;
  });
  other->cancel();
  other->dispatch();
  ASSERT_TRUE(runUntil([&] { return canceled.has_value(); }));
  EXPECT_EQ(canceled, -999);
}

TEST_F(NewsServiceTest, MarkAsReadBody) {
  signIn();
  server.route("PUT", "/users/me/news/123", Answer::json(R"({"ok": true})"));
  std::any result;
  bool done = false;
  auto service = VDNotificationService::putNotification("123", true, false);
  service->setSuccessBlock([&](const Ref<VDNotificationBaseService>&, const std::any& r) {
    result = r;
    done = true;
  });
  service->dispatch();
  ASSERT_TRUE(runUntil([&] { return done; }));
  auto body = platform::json::parse(server.lastRequest()->body).value().as_object();
  EXPECT_EQ(body, (boost::json::object{{"device_id", platform::Device::current()->identifierForVendor()},
                                       {"read", "true"},
                                       {"watched", "false"}}));
  // No parse block: the decoded answer itself.
  EXPECT_EQ(std::any_cast<platform::json::Value>(result), platform::json::parse(R"({"ok": true})").value());

  EXPECT_FALSE(VDNotificationService::putNotification(std::nullopt, true, true));
  EXPECT_FALSE(VDNotificationService::putNotification("", true, true));
  // An id cannot climb the path.
  EXPECT_EQ(VDNotificationService::putNotification("..", true, true)->config()->path(), "/users/me/news/%2E%2E");
}

TEST_F(NewsServiceTest, BaseAddressVariablesWinWhenSet) {
  struct Restore {
    ~Restore() {
      VDNotificationsBaseURL.clear();
      kKeltoMobileLocalApiUrl.clear();
    }
  } restore;
  EXPECT_EQ(VDNotificationsResolvedBaseURL(), server.baseUrl());
  EXPECT_EQ(VDDeviceRegistrationBaseURL(), server.baseUrl());
  VDNotificationsBaseURL = "https://frontend.example.test";
  kKeltoMobileLocalApiUrl = "https://mobile.example.test";
  EXPECT_EQ(VDNotificationService::fetchNotificationsWithOffset(0, 1)->config()->baseURLString(),
            "https://frontend.example.test");
  EXPECT_EQ(VDDeviceRegistrationBaseURL(), "https://mobile.example.test");
}

}  // namespace
}  // namespace vdnotest
