#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/OperationQueue.h"
#include "NetworkingTestSupport.h"
#include "VDNetworking/Operations/VDNetworkingOperationManager.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

namespace vdtest {
namespace {

using RestClientServiceTest = NetworkingTest;

TEST_F(RestClientServiceTest, SuccessParsesThenReportsTheResultOnTheMainLoop) {
  server.route("GET", "/users/42/navigation", Answer::json(R"({"searches":["lamp"]})"));
  auto service = RecordingService::make(server.baseUrl(), "/users/42/navigation");
  auto config = service->config();
  config->setQueryParams({{"site", "VDA"}, {"q", "red lamp"}});
  VDRestClientServiceManager::sharedInstance()->enqueueService(service);
  EXPECT_TRUE(service->isExecuting());
  EXPECT_EQ(VDRestClientServiceManager::sharedInstance()->serviceCount(), 1u);

  ASSERT_TRUE(runUntil([&] { return service->done(); }));
  EXPECT_EQ(service->hooks, (std::vector<std::string>{"parse", "success"}));
  EXPECT_EQ(service->body, R"({"searches":["lamp"]})");
  auto* json = std::any_cast<platform::json::Value>(&service->result);
  ASSERT_TRUE(json);
  EXPECT_EQ(platform::json::stringify(*json), R"({"searches":["lamp"]})");
  EXPECT_TRUE(service->isFinished());
  EXPECT_FALSE(service->isExecuting());
  EXPECT_EQ(VDRestClientServiceManager::sharedInstance()->serviceCount(), 0u);

  // A service runs once: enqueueing it again sends nothing and is reported as a programming error.
  VDRestClientServiceManager::sharedInstance()->enqueueService(service);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(service->hooks.size(), 2u);
  EXPECT_EQ(platform::failedAssertions().size(), 1u);
  EXPECT_EQ(server.requestCount(), 1u);

  auto seen = server.lastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->query, "site=VDA&q=red%20lamp");
  EXPECT_EQ(seen->header("Accept"), "application/json");
  EXPECT_EQ(seen->header("Authorization"), std::nullopt);
}

TEST_F(RestClientServiceTest, BodiesThatAreNotJsonStillSucceedWithAnEmptyResult) {
  server.route("GET", "/empty", Answer::empty(204));
  server.route("GET", "/broken", Answer::malformedJson());
  for (const char* path : {"/empty", "/broken"}) {
    auto service = enqueue(path);
    ASSERT_TRUE(runUntil([&] { return service->done(); })) << path;
    EXPECT_EQ(service->hooks, (std::vector<std::string>{"parse", "success"})) << path;
    EXPECT_FALSE(service->result.has_value()) << path;
  }
}

TEST_F(RestClientServiceTest, ErrorStatusesCarryTheBodyUnderResponse) {
  server.route("POST", "/users/me/bookmarks", Answer::json(R"({"error":"bookmark_already_exists"})", 409));
  server.route("GET", "/down", Answer::text("maintenance", 503));
  auto conflict = enqueue("/users/me/bookmarks", VDNetworkingHttpMethodPOST);
  auto down = enqueue("/down");
  ASSERT_TRUE(runUntil([&] { return conflict->done() && down->done(); }));

  EXPECT_EQ(conflict->hooks, std::vector<std::string>{"error"});
  ASSERT_TRUE(conflict->error);
  EXPECT_EQ(conflict->error->domain, VDNetworkingOperationErrorDomain);
  EXPECT_EQ(conflict->error->code, 409);
  EXPECT_EQ(conflict->error->userInfoString(VDNetworkingOperationErrorResponse),
            R"({"error":"bookmark_already_exists"})");
  EXPECT_EQ(platform::json::int64For(conflict->error->userInfo, VDNetworkingOperationErrorStatusCode), 409);
  ASSERT_TRUE(conflict->error->response);
  EXPECT_EQ(conflict->error->response->statusCode, 409);

  ASSERT_TRUE(down->error);
  EXPECT_EQ(down->error->code, 503);
  EXPECT_EQ(down->error->userInfoString("response"), "maintenance");
}

TEST_F(RestClientServiceTest, TransportAndConfigurationFailuresAreErrors) {
  testserver::TestServer gone;
  const std::string goneBase = gone.baseUrl();
  gone.stop();
  auto unreachable = RecordingService::make(goneBase, "/x");
  auto badMethod = RecordingService::make(server.baseUrl(), "/x", 9);
  auto badBase = RecordingService::make("no base", "/x");
  auto noConfig = std::make_shared<RecordingService>();
  for (auto& service : {unreachable, badMethod, badBase, noConfig}) {
    VDRestClientServiceManager::sharedInstance()->enqueueService(service);
  }
  ASSERT_TRUE(
      runUntil([&] { return unreachable->done() && badMethod->done() && badBase->done() && noConfig->done(); }));

  ASSERT_TRUE(unreachable->error);
  EXPECT_EQ(unreachable->error->domain, VDNetworkingOperationErrorDomain);
  EXPECT_EQ(unreachable->error->code, platform::URLError::kCannotConnectToHost);
  ASSERT_TRUE(unreachable->error->underlying);
  EXPECT_EQ(unreachable->error->underlying->domain, platform::kURLErrorDomain);
  EXPECT_EQ(badMethod->error->code, platform::URLError::kUnsupportedURL);
  EXPECT_EQ(badBase->error->code, platform::URLError::kBadURL);
  EXPECT_EQ(noConfig->error->code, platform::URLError::kBadURL);
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(RestClientServiceTest, JsonAndRawBodiesGoOutAsConfigured) {
  server.route("POST", "/devices/ABC", Answer::json("{}", 201));
  server.route("POST", "/tracks", Answer::json(R"({"failed_record_count":0})"));

  auto device = RecordingService::make(server.baseUrl(), "/devices/ABC", VDNetworkingHttpMethodPOST);
  device->config()->setBodyDic({{"device_token", "tok"}, {"user_id", "42"}});
  auto tracks = RecordingService::make(server.baseUrl(), "/tracks", VDNetworkingHttpMethodPOST);
  tracks->config()->setBody(R"({ "tracks" : [{}]})");
  tracks->config()->setAditionalHeaders({{"X-Batch", "7"}});
  VDRestClientServiceManager::sharedInstance()->enqueueService(device);
  VDRestClientServiceManager::sharedInstance()->enqueueService(tracks);
  ASSERT_TRUE(runUntil([&] { return device->done() && tracks->done(); }));
  EXPECT_TRUE(device->hooks.back() == "success" && tracks->hooks.back() == "success");

  for (const auto& request : server.requests()) {
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    if (request.path == "/devices/ABC") {
      EXPECT_EQ(request.body, R"({"device_token":"tok","user_id":"42"})");
    }
    if (request.path == "/tracks") {
      EXPECT_EQ(request.body, R"({ "tracks" : [{}]})");
      EXPECT_EQ(request.header("X-Batch"), "7");
    }
  }
}

// ---- Authentication modes --------------------------------------------------------------------------------------

TEST_F(RestClientServiceTest, AuthenticationModesDecideWhetherTheTokenIsSent) {
  server.route("GET", "/me", Answer::json("{}"));
  struct Case {
    int mode;
    bool signedIn;
    std::optional<std::string> authorization;  // nothing: no header
  };
  const std::vector<Case> cases = {
      {VDRestClientAuthenticationModeNone, true, std::nullopt},
      {VDRestClientAuthenticationModeOptional, true, "Bearer token-123"},
      {VDRestClientAuthenticationModeOptional, false, std::nullopt},
      {VDRestClientAuthenticationModeUser, true, "Bearer token-123"},
      {VDRestClientAuthenticationModeApplication, true, std::nullopt},
      {7, true, std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.signedIn) {
      signIn();
    } else {
      VDRestClientManager::sharedInstance()->setSession(nullptr);
    }
    server.clearRequests();
    auto service = enqueue("/me", VDNetworkingHttpMethodGET, c.mode);
    ASSERT_TRUE(runUntil([&] { return service->done(); })) << c.mode;
    ASSERT_EQ(service->hooks.back(), "success") << c.mode;
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->header("Authorization"), c.authorization) << "mode " << c.mode;
  }
}

TEST_F(RestClientServiceTest, TheTokenNeverGoesToAHostThatMayNotCarryIt) {
  signIn();
  testserver::TestServer other;  // plain http, not the API base
  other.route("GET", "/me", Answer::json("{}"));

  auto optional = RecordingService::make(other.baseUrl(), "/me", 0, VDRestClientAuthenticationModeOptional);
  auto required = RecordingService::make(other.baseUrl(), "/me", 0, VDRestClientAuthenticationModeUser);
  VDRestClientServiceManager::sharedInstance()->enqueueService(optional);
  VDRestClientServiceManager::sharedInstance()->enqueueService(required);
  ASSERT_TRUE(runUntil([&] { return optional->done() && required->done(); }));

  EXPECT_EQ(optional->hooks.back(), "success");
  ASSERT_EQ(other.requestCount(), 1u);  // only the optional one went out, without the token
  EXPECT_EQ(other.lastRequest()->header("Authorization"), std::nullopt);
  ASSERT_TRUE(required->error);
  EXPECT_EQ(required->error->code, VDNetworkingOperationErrorCodeAuthenticationRequired);
}

TEST_F(RestClientServiceTest, RequiredModeWaitsForTheLoginThenSendsWithTheNewToken) {
  server.route("GET", "/users/me/bookmarks", Answer::json(R"(["VDA1"])"));
  NotificationCounter needsLogin(VDRestClientNeedsLoginNotification);

  auto first = enqueue("/users/me/bookmarks", 0, VDRestClientAuthenticationModeUser);
  auto second = enqueue("/users/me/bookmarks", 0, VDRestClientAuthenticationModeUser);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(needsLogin.value(), 1);  // one login for everything that waits
  EXPECT_TRUE(first->isExecuting());
  EXPECT_EQ(VDRestClientManager::sharedInstance()->loginWaiterCount(), 2u);
  EXPECT_EQ(server.requestCount(), 0u);

  signIn("fresh-token");
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(runUntil([&] { return first->done() && second->done(); }));
  EXPECT_EQ(first->hooks, (std::vector<std::string>{"parse", "success"}));
  EXPECT_EQ(second->hooks, (std::vector<std::string>{"parse", "success"}));
  ASSERT_EQ(server.requestCount(), 2u);
  for (const auto& request : server.requests()) EXPECT_EQ(request.header("Authorization"), "Bearer fresh-token");
  EXPECT_EQ(needsLogin.value(), 1);
}

TEST_F(RestClientServiceTest, SignedInModeNeverAsksForALoginAndSendsTheTokenWhenThereIsOne) {
  server.route("GET", "/users/me/navigation", Answer::json("[]"));
  NotificationCounter needsLogin(VDRestClientNeedsLoginNotification);

  auto withoutUser = enqueue("/users/me/navigation", 0, VDRestClientAuthenticationModeSignedIn);
  ASSERT_TRUE(runUntil([&] { return withoutUser->done(); }));
  EXPECT_EQ(needsLogin.value(), 0);
  EXPECT_EQ(server.requestCount(), 0u);
  ASSERT_TRUE(withoutUser->error);
  EXPECT_EQ(withoutUser->error->code, VDNetworkingOperationErrorCodeAuthenticationRequired);

  signIn("token-9");
  auto withUser = enqueue("/users/me/navigation", 0, VDRestClientAuthenticationModeSignedIn);
  ASSERT_TRUE(runUntil([&] { return withUser->done(); }));
  EXPECT_EQ(withUser->hooks.back(), "success");
  EXPECT_EQ(server.lastRequest()->header("Authorization"), "Bearer token-9");
}

TEST_F(RestClientServiceTest, ACancelledLoginEndsTheWaitingServiceInItsCancelHook) {
  NotificationCounter needsLogin(VDRestClientNeedsLoginNotification);
  auto service = enqueue("/users/me/bookmarks", 0, VDRestClientAuthenticationModeUser);
  platform::MainLoop::main().runUntilIdle();
  ASSERT_EQ(needsLogin.value(), 1);

  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
  ASSERT_TRUE(runUntil([&] { return service->done(); }));
  EXPECT_EQ(service->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(service->cancelled->domain, VDNetworkingOperationErrorDomain);
  EXPECT_EQ(service->cancelled->code, VDNetworkingOperationErrorCodeLoginCanceled);
  EXPECT_EQ(server.requestCount(), 0u);

  // A login that ends without a user fails the next waiting service instead of sending it.
  auto next = enqueue("/users/me/bookmarks", 0, VDRestClientAuthenticationModeUser);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(needsLogin.value(), 2);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(runUntil([&] { return next->done(); }));
  ASSERT_TRUE(next->error);
  EXPECT_EQ(next->error->code, VDNetworkingOperationErrorCodeAuthenticationRequired);
  EXPECT_EQ(server.requestCount(), 0u);
}

// ---- Cancel --------------------------------------------------------------------------------------------------

TEST_F(RestClientServiceTest, CancelEndsTheServiceOnceWhereverItIs) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(300));
  auto inFlight = enqueue("/slow");
  ASSERT_TRUE(server.waitForRequests(1));
  auto waiting = enqueue("/users/me", 0, VDRestClientAuthenticationModeUser);
  platform::MainLoop::main().runUntilIdle();
  auto notStarted = RecordingService::make(server.baseUrl(), "/slow");

  inFlight->cancel();
  waiting->cancel();
  notStarted->cancel();
  inFlight->cancel();  // twice is harmless
  ASSERT_TRUE(runUntil([&] { return inFlight->done() && waiting->done(); }));
  EXPECT_EQ(inFlight->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(inFlight->cancelled->code, VDNetworkingOperationErrorCodeCancelled);
  EXPECT_EQ(waiting->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(VDRestClientManager::sharedInstance()->loginWaiterCount(), 0u);
  EXPECT_FALSE(notStarted->done());

  // A service cancelled before it starts reports the cancellation when it is enqueued, and sends nothing.
  VDRestClientServiceManager::sharedInstance()->enqueueService(notStarted);
  ASSERT_TRUE(runUntil([&] { return notStarted->done(); }));
  EXPECT_EQ(notStarted->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(server.requestCount(), 1u);

  // A late login does not wake the cancelled service.
  signIn();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(waiting->hooks.size(), 1u);
}

TEST_F(RestClientServiceTest, InvalidateStopsTheServiceWithoutAnyHook) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(300));
  server.route("GET", "/fast", Answer::json("{}"));
  auto inFlight = enqueue("/slow");
  auto answered = enqueue("/fast");
  ASSERT_TRUE(server.waitForRequests(2));
  inFlight->invalidate();
  answered->invalidate();  // the answer may be in; its hooks still never run
  EXPECT_TRUE(inFlight->isInvalidated());
  ASSERT_TRUE(runUntil([] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }));
  EXPECT_TRUE(inFlight->hooks.empty());
  EXPECT_TRUE(answered->hooks.empty());
}

TEST_F(RestClientServiceTest, CancelAllServicesAndCancelDuringTheParse) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(300));
  auto a = enqueue("/slow");
  auto b = enqueue("/slow");
  VDRestClientServiceManager::sharedInstance()->cancelAllServices();
  ASSERT_TRUE(runUntil([&] { return a->done() && b->done(); }));
  EXPECT_EQ(a->hooks, std::vector<std::string>{"cancel"});
  EXPECT_EQ(b->hooks, std::vector<std::string>{"cancel"});

  // A parse that finishes after a cancel is ignored: the cancellation is the one outcome.
  class SlowParse : public RecordingService {
   public:
    VDRestClientServiceCompletionBlock pending;
    void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>&,
                                                VDRestClientServiceCompletionBlock completion) override {
      hooks.push_back("parse");
      pending = std::move(completion);
    }
  };
  server.route("GET", "/fast", Answer::json("{}"));
  auto slow = std::make_shared<SlowParse>();
  slow->setConfig(RecordingService::make(server.baseUrl(), "/fast")->config());
  VDRestClientServiceManager::sharedInstance()->enqueueService(slow);
  ASSERT_TRUE(runUntil([&] { return slow->pending != nullptr; }));
  slow->cancel();
  std::exchange(slow->pending, nullptr)(std::any(1));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_EQ(slow->hooks, (std::vector<std::string>{"parse", "cancel"}));
}

// ---- Interceptors and threads -----------------------------------------------------------------------------------

TEST_F(RestClientServiceTest, InterceptorsRunOnThePreparingThreadBeforeTheTokenCheck) {
  signIn("token-9", "77");
  server.route("GET", "/users/77/navigation", Answer::json("{}"));
  std::atomic<int> calls{0};
  std::atomic<bool> ranOnMain{false};
  auto sessionManager = VDNetworkingSessionManager::sharedInstance();
  sessionManager->addInterceptor([&](platform::HttpRequest& request) {
    ++calls;
    ranOnMain = platform::MainLoop::isMainThread();
    request.setHeader("X-Client-Info", "app_id=1");
  });
  sessionManager->addInterceptor([&](platform::HttpRequest& request) {
    auto at = request.url.find(":userId");
    if (at != std::string::npos) request.url.replace(at, 7, "77");
  });

  // Prepared on an operation queue's thread, as the tracker's sender does.
  auto service =
      RecordingService::make(server.baseUrl(), "/users/:userId/navigation", 0, VDRestClientAuthenticationModeUser);
  platform::OperationQueue queue("sender", 1);
  std::atomic<bool> finishedOnQueue{false};
  queue.addOperation([&] {
    service->start();
    finishedOnQueue = service->waitUntilFinished(5);
  });
  ASSERT_TRUE(runUntil([&] { return finishedOnQueue.load(); }));
  queue.waitUntilAllOperationsAreFinished();

  EXPECT_EQ(service->hooks.back(), "success");
  EXPECT_EQ(calls.load(), 1);
  EXPECT_FALSE(ranOnMain.load());
  auto seen = server.lastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->path, "/users/77/navigation");
  EXPECT_EQ(seen->header("X-Client-Info"), "app_id=1");
  EXPECT_EQ(seen->header("Authorization"), "Bearer token-9");

  // An interceptor that sends the request elsewhere takes the token's permission with it.
  testserver::TestServer other;
  other.route("GET", "/users/77/navigation", Answer::json("{}"));
  sessionManager->addInterceptor(
      [&](platform::HttpRequest& request) { request.url.replace(0, server.baseUrl().size(), other.baseUrl()); });
  auto optional = enqueue("/users/77/navigation", 0, VDRestClientAuthenticationModeOptional);
  ASSERT_TRUE(runUntil([&] { return optional->done(); }));
  ASSERT_EQ(other.requestCount(), 1u);
  EXPECT_EQ(other.lastRequest()->header("Authorization"), std::nullopt);

  // An interceptor that throws fails the request instead of escaping.
  sessionManager->addInterceptor([](platform::HttpRequest&) { throw std::runtime_error("boom"); });
  auto failing = enqueue("/users/77/navigation");
  ASSERT_TRUE(runUntil([&] { return failing->done(); }));
  ASSERT_TRUE(failing->error);
  EXPECT_EQ(other.requestCount(), 1u);
}

// ---- Plain operations -------------------------------------------------------------------------------------------

TEST_F(RestClientServiceTest, OperationsReportThroughTheirBlocks) {
  server.route("GET", "/remote_resources/image/logo", Answer::text("PNG..."));
  server.route("GET", "/remote_resources/image/missing", Answer::json(R"({"error":"not_found"})", 404));
  server.route("GET", "/slow", Answer::json("{}").withDelay(300));

  auto makeOperation = [&](const std::string& path) {
    auto config = std::make_shared<VDNetworkingConfiguration>();
    config->setBaseURLString(server.baseUrl());
    config->setPath(path);
    config->setCachePolicy(1);
    return std::make_shared<VDNetworkingOperation>(config);
  };
  std::vector<std::string> outcomes;
  auto record = [&](const std::string& name) {
    return [&outcomes, name](const auto&, const VDNetworkingOperationError& error) {
      EXPECT_TRUE(platform::MainLoop::isMainThread());
      outcomes.push_back(name + ":" + std::to_string(error.code));
    };
  };
  auto ok = makeOperation("/remote_resources/image/logo");
  ok->setSuccessBlock([&](const auto&, const platform::Ref<VDNetworkingOperationResponse>& response) {
    outcomes.push_back("ok:" + response->responseData().value_or(""));
  });
  auto missing = makeOperation("/remote_resources/image/missing");
  missing->setFailureBlock(record("failed"));
  auto slow = makeOperation("/slow");
  slow->setFailureBlock(record("failed"));  // without a cancel block the failure block hears the cancellation

  auto manager = VDNetworkingOperationManager::sharedInstance();
  for (auto& operation : {ok, missing, slow}) manager->addOperation(operation);
  EXPECT_EQ(manager->operationCount(), 3u);
  ASSERT_TRUE(runUntil([&] { return outcomes.size() == 2; }));
  manager->cancelAllOperations();
  ASSERT_TRUE(runUntil([&] { return outcomes.size() == 3; }));

  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed:-999", "failed:404", "ok:PNG..."}));
  EXPECT_EQ(manager->operationCount(), 0u);

  // A plain operation does not wait for a login: the required mode without a user fails unsent.
  auto needsUser = makeOperation("/remote_resources/image/logo");
  needsUser->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  needsUser->setFailureBlock(record("failed"));
  NotificationCounter needsLogin(VDRestClientNeedsLoginNotification);
  manager->addOperation(needsUser);
  ASSERT_TRUE(runUntil([&] { return outcomes.size() == 4; }));
  EXPECT_EQ(outcomes.back(), "failed:-1013");
  EXPECT_EQ(needsLogin.value(), 0);
}

}  // namespace
}  // namespace vdtest
