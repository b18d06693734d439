#include <gtest/gtest.h>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"
#include "UI/Application/Application.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Networking/VDVendaroAPI.h"
#include "testserver/TestServer.h"

using platform::Ref;
using testserver::Answer;

namespace {

// Records what the legacy client tells a calling service.
struct RecordingDelegate : VDRequestDelegate {
  std::vector<Ref<VDResponse>> responses;
  std::vector<platform::Error> errors;
  int notAuthorized = 0;
  int willFire = 0;
  std::string received;

  void didLoadResponse(const Ref<VDResponse>& response) override { responses.push_back(response); }
  void didFailWithError(const platform::Error& error) override { errors.push_back(error); }
  void didNotAuthorize(bool) override { ++notAuthorized; }
  void didFinishLoginWillFireRequest(const Ref<VDRequest>&) override { ++willFire; }
  void didReceiveData(const std::string& data) override { received += data; }
  size_t outcomes() const { return responses.size() + errors.size(); }
};

struct Listener : VDRequestCancelatorDelegate {
  int cancels = 0;
  void requestDidCancel(const Ref<VDRequest>&) override { ++cancels; }
};

class LegacyClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    auto observer = platform::NotificationCenter::defaultCenter()->addObserverForName(
        VDRestClientNeedsLoginNotification, nullptr, [this](const platform::Notification&) { ++needsLogin; });
    tokens.push_back(observer);
  }
  void TearDown() override {
    for (const auto& token : tokens) platform::NotificationCenter::defaultCenter()->removeObserver(token.get());
  }

  void signIn(const std::string& userId = "123", const std::string& token = "secret-token") {
    VDSession::Values values;
    values.accessToken = token;
    values.userId = userId;
    VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  }
  static void post(const std::string& name) {
    platform::NotificationCenter::defaultCenter()->postNotificationName(name);
  }
  bool waitFor(const std::function<bool()>& done) { return platform::MainLoop::main().runUntil(done, 5); }
  // Lets any stray request arrive before a test checks that none was sent.
  void settle() {
    (void)server.waitForRequests(server.requestCount() + 1, 0.2);  // none is expected: the time-out is the usual end
    platform::MainLoop::main().runUntilIdle();
  }

  testserver::TestServer server;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  int needsLogin = 0;
  std::vector<Ref<platform::Object>> tokens;
};

// ---- VDRequest ----

TEST_F(LegacyClientTest, PathUserAndQueryAreBuiltAndEncoded) {
  signIn("123");
  server.route("GET", "/users/123/items", Answer::json(R"({"ok":true})"));
  auto request = std::make_shared<VDRequest>();
  request->requestHttpMethodWithParamsBodyDelegateIsMobile(
      "/users/@me@/items", "GET", platform::json::Object{{"q", "a b&c"}, {"n", 5}}, std::nullopt, delegate, false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 1; }));
  auto sent = server.lastRequest();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->path, "/users/123/items");
  EXPECT_EQ(sent->query, "q=a%20b%26c&n=5");
  ASSERT_EQ(delegate->responses.size(), 1u);
  EXPECT_EQ(delegate->responses[0]->statusCode, 200);
  EXPECT_EQ(delegate->responses[0]->responseBody, R"({"ok":true})");
  EXPECT_EQ(delegate->received, R"({"ok":true})");
  EXPECT_TRUE(sent->header("User-Agent"));
  EXPECT_EQ(sent->header("Accept-Encoding"), "gzip,deflate");
}

TEST_F(LegacyClientTest, UrlBuildingTable) {
  struct Case {
    const char* resource;
    std::optional<platform::json::Object> params;
    std::string expected;
  };
  const std::string base = server.baseUrl();
  const Case cases[] = {
      {"/a", std::nullopt, "/a"},
      {"/a", platform::json::Object{}, "/a"},
      {"/a", platform::json::Object{{"v", "\xC3\xB1"}}, "/a?v=%C3%B1"},
      {"/a", platform::json::Object{{"v", "x/y?z"}}, "/a?v=x%2Fy%3Fz"},
      {"/a", platform::json::Object{{"v", "-._~"}}, "/a?v=-._~"},
      {"/a", platform::json::Object{{"version", 2}, {"r", 1.5}}, "/a?version=2&r=1.5"},
      {"/a", platform::json::Object{{"flag", true}, {"o", platform::json::Object{}}}, "/a"},
      {"/a", platform::json::Object{{"a b", "1"}}, "/a?a%20b=1"},
      {"/users/@me@", std::nullopt, "/users/@me@"},  // no session: the placeholder stays
  };
  for (const auto& c : cases) {
    auto request = std::make_shared<VDRequest>();
    EXPECT_EQ(request->getURLWithParamsIsMobile(c.resource, c.params, false), base + c.expected);
  }
  auto mobile = std::make_shared<VDRequest>();
  EXPECT_EQ(mobile->getURLWithParamsIsMobile("/m", platform::json::Object{{"a", "1"}}, true),
            VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile) + "/m?a=1");
}

TEST_F(LegacyClientTest, BodyIsSentWithTypeAndLength) {
  server.route("POST", "/echo", Answer::json("{}", 201));
  auto request = std::make_shared<VDRequest>();
  request->requestHttpMethodWithParamsBodyDelegateIsMobile("/echo", "POST", std::nullopt, std::string("{}"), delegate,
                                                           false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 1; }));
  auto sent = server.lastRequest();
  EXPECT_EQ(sent->header("Content-Length"), "2");
  EXPECT_EQ(sent->header("Content-Type"), "application/json");
  EXPECT_EQ(sent->body, "{}");
}

TEST_F(LegacyClientTest, ErrorStatusBecomesAnErrorWithTheMarketplaceBody) {
  const std::string body = R"({"message":"not found","error":"not_found","cause":[]})";
  server.route("GET", "/missing", Answer::json(body, 404));
  auto request = std::make_shared<VDRequest>();
  request->requestHttpMethodWithParamsBodyDelegateIsMobile("/missing", "GET", std::nullopt, std::nullopt, delegate,
                                                           false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 1; }));
  ASSERT_EQ(delegate->errors.size(), 1u);
  const auto& error = delegate->errors[0];
  EXPECT_EQ(error.domain, kVDHTTPStatusErrorDomain);
  EXPECT_EQ(error.code, 404);
  EXPECT_EQ(error.userInfoString(kVDErrorResponseKey), body);
  VDError parsed(error);
  EXPECT_EQ(parsed.message, "not found");
  EXPECT_EQ(parsed.error, "not_found");
  ASSERT_TRUE(parsed.cause);
  EXPECT_TRUE(parsed.cause->empty());
  EXPECT_FALSE(parsed.canRetry());
}

TEST(VDErrorTest, RetryRuleAndBodiesOfOtherShapes) {
  struct Case {
    int64_t code;
    bool retry;
  };
  for (const auto& c :
       {Case{503, true}, Case{500, true}, Case{-1009, true}, Case{-1001, false}, Case{499, false}, Case{401, false}}) {
    EXPECT_EQ(VDError(platform::Error("any", c.code)).canRetry(), c.retry) << c.code;
  }
  for (const char* body : {"[1,2]", "not json", "", "{\"message\":\"\",\"error\":5,\"cause\":{}}"}) {
    platform::Error error(kVDHTTPStatusErrorDomain, 400);
    error.userInfo[kVDErrorResponseKey] = body;
    VDError parsed(error);
    EXPECT_FALSE(parsed.message || parsed.error || parsed.cause) << body;
  }
  platform::Error noInfo(kVDHTTPStatusErrorDomain, 400);
  noInfo.userInfo.clear();
  EXPECT_FALSE(VDError(noInfo).message);
}

TEST_F(LegacyClientTest, EmptyAndBinaryBodies) {
  server.route("GET", "/empty", Answer::empty(200));
  server.route("GET", "/binary", Answer(200, std::string("\xFF\xFE\x01", 3)));
  auto first = std::make_shared<VDRequest>();
  first->requestHttpMethodWithParamsBodyDelegateIsMobile("/empty", "GET", std::nullopt, std::nullopt, delegate, false);
  auto second = std::make_shared<VDRequest>();
  second->requestHttpMethodWithParamsBodyDelegateIsMobile("/binary", "GET", std::nullopt, std::nullopt, delegate,
                                                          false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 2; }));
  for (const auto& response : delegate->responses) {
    if (response->responseBody) {
      EXPECT_EQ(*response->responseBody, "");
      EXPECT_FALSE(response->data);
    } else {
      EXPECT_EQ(response->data, std::string("\xFF\xFE\x01", 3));
    }
  }
}

TEST_F(LegacyClientTest, PictureUploadIsMultipart) {
  auto request = VDRequestUtils::createRequestForImageForURLWithParamsWithHTTPMethod(
      server.url("/pictures"), platform::json::Object{{kVDImageDataKey, std::string("\xFF\xD8\xFF", 3)}}, "POST");
  const std::string boundary = "----------------------------50a03459df9e";
  std::string expected = "\r\n--" + boundary +
                         "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"temp.jpg\"\r\n"
                         "Content-Type: image/jpeg\r\n\r\n\xFF\xD8\xFF\r\n--" +
                         boundary + "--\r\n";
  EXPECT_EQ(request.body, expected);
  EXPECT_EQ(request.body.size(), 191u);
  EXPECT_EQ(request.header("Content-Length"), "191");
  EXPECT_EQ(request.header("Content-Type"), "multipart/form-data; boundary=" + boundary);
  EXPECT_EQ(request.timeout, 600);

  server.route("POST", "/pictures", Answer::json("{}"));
  auto upload = std::make_shared<VDRequest>();
  upload->requestHttpMethodWithParamsBodyDelegateIsMobile(
      "/pictures", "POST", platform::json::Object{{kVDImageDataKey, std::string("\xFF\xD8\xFF", 3)}},
      std::string("ignored"), delegate, false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 1; }));
  // The server parses multipart bodies itself: check what was sent and that it arrived as an upload.
  ASSERT_TRUE(upload->sentRequest());
  EXPECT_EQ(upload->sentRequest()->body, expected);
  EXPECT_EQ(server.lastRequest()->header("Content-Type"), "multipart/form-data; boundary=" + boundary);
}

TEST_F(LegacyClientTest, CancelBeforeTheAnswerTellsOnlyTheListener) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(100));
  auto listener = std::make_shared<Listener>();
  auto request = std::make_shared<VDRequest>();
  request->setCancelatorDelegate(listener);
  request->requestHttpMethodWithParamsBodyDelegateIsMobile("/slow", "GET", std::nullopt, std::nullopt, delegate, false);
  request->cancel();
  settle();
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.3);  // a pause: nothing is awaited
  EXPECT_EQ(listener->cancels, 1);
  EXPECT_EQ(delegate->outcomes(), 0u);
}

TEST_F(LegacyClientTest, TransportFailureKeepsThePlatformError) {
  server.route("GET", "/drop", Answer::dropConnection());
  auto request = std::make_shared<VDRequest>();
  request->requestHttpMethodWithParamsBodyDelegateIsMobile("/drop", "GET", std::nullopt, std::nullopt, delegate, false);
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 1; }));
  ASSERT_EQ(delegate->errors.size(), 1u);
  EXPECT_EQ(delegate->errors[0].domain, platform::kURLErrorDomain);
}

// ---- VDVendaroAPI ----

struct Outcome {
  int finished = 0;
  int failed = 0;
  std::optional<platform::Error> error;
};

VDFinishSelector finishInto(Outcome& outcome) {
  return [&outcome](const Ref<VDResponse>&, const Ref<VDRequest>&) { ++outcome.finished; };
}
VDFailSelector failInto(Outcome& outcome) {
  return [&outcome](const platform::Error& error, const Ref<VDRequest>&) {
    ++outcome.failed;
    outcome.error = error;
  };
}

TEST_F(LegacyClientTest, TokenOnlyWhenAskedFor) {
  signIn();
  server.route("GET", "/items", Answer::json("{}"));
  Outcome outcome;
  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/items", std::nullopt, false, delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  EXPECT_FALSE(server.lastRequest()->param("access_token"));
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);

  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/items", platform::json::Object{{"user", ":me"}, {"other", ":me"}}, true, delegate, finishInto(outcome),
      failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 2; }));
  EXPECT_EQ(server.lastRequest()->param("access_token"), "secret-token");
  // The last ":me" in the parameters' order takes the user id.
  EXPECT_EQ(server.lastRequest()->param("other"), "123");
  EXPECT_EQ(server.lastRequest()->param("user"), ":me");
}

TEST_F(LegacyClientTest, TokenNeverGoesToAnotherHost) {
  signIn();
  testserver::TestServer other;
  other.route("DELETE", "/thing", Answer::json("{}"));
  Outcome outcome;
  VDVendaroAPI::deleteWithRootPathWithParamsDelegateDidFinishselectorDidFailSelector(
      other.url("/thing"), platform::json::Object{{"user", ":me"}}, delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  auto sent = other.lastRequest();
  EXPECT_FALSE(sent->param("access_token"));
  EXPECT_EQ(sent->param("user"), "123");

  server.route("DELETE", "/mine", Answer::json("{}"));
  VDVendaroAPI::deleteWithRootPathWithParamsDelegateDidFinishselectorDidFailSelector(
      server.url("/mine"), std::nullopt, delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 2; }));
  EXPECT_EQ(server.lastRequest()->param("access_token"), "secret-token");
}

TEST_F(LegacyClientTest, CallWithTokenButNoLoginWaitsSilently) {
  server.route("GET", "/feed", Answer::json("{}"));
  Outcome outcome;
  auto placeholder =
      VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
          "/feed", std::nullopt, true, false, delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(placeholder);
  settle();
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(needsLogin, 0);

  signIn();
  post(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  EXPECT_EQ(server.lastRequest()->param("access_token"), "secret-token");
  EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(LegacyClientTest, CancelledLoginEndsTheWaitingCall) {
  Outcome outcome;
  VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/feed", std::nullopt, true, false, delegate, finishInto(outcome), failInto(outcome));
  post(VDRestClientLoginCanceledNotification);
  EXPECT_EQ(delegate->notAuthorized, 1);
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
  signIn();
  post(VDRestClientLoginEndedNotification);
  settle();
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(outcome.failed + outcome.finished, 0);
}

TEST_F(LegacyClientTest, PostAsksForLoginOnceAndIsSentOnceAfterIt) {
  server.route("POST", "/questions", Answer::json(R"({"id":1})", 201));
  Outcome outcome;
  VDVendaroAPI::postWithParamsBodyDelegateDidFinishselectorDidFailSelector(
      "/questions", std::nullopt, std::string(R"({"text":"hi"})"), delegate, finishInto(outcome), failInto(outcome));
  EXPECT_EQ(needsLogin, 1);
  signIn();
  post(VDRestClientLoginEndedNotification);
  // A second login end while the POST runs must not send it again.
  post(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  settle();
  EXPECT_EQ(server.requestCount("POST", "/questions"), 1u);
  EXPECT_EQ(server.lastRequest()->body, R"({"text":"hi"})");
  EXPECT_EQ(server.lastRequest()->param("access_token"), "secret-token");
}

TEST_F(LegacyClientTest, LoginThatEndsAtOnceSendsTheCallOnce) {
  server.route("POST", "/orders", Answer::json("{}", 201));
  auto instant = platform::NotificationCenter::defaultCenter()->addObserverForName(
      VDRestClientNeedsLoginNotification, nullptr, [this](const platform::Notification&) {
        signIn();
        post(VDRestClientLoginEndedNotification);
      });
  tokens.push_back(instant);
  Outcome outcome;
  auto request = VDVendaroAPI::postWithParamsBodyDelegateDidFinishselectorDidFailSelector(
      "/orders", std::nullopt, std::string("{}"), delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  settle();
  EXPECT_EQ(server.requestCount("POST", "/orders"), 1u);
  EXPECT_EQ(delegate->willFire, 2);  // before the send (the placeholder) and after it (the new request)
}

TEST_F(LegacyClientTest, UnauthorizedAsksForOneLoginThenFails) {
  signIn();
  server.route("GET", "/me", Answer::json(R"({"message":"expired"})", 401));
  Outcome outcome;
  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/me", std::nullopt, true, delegate, finishInto(outcome), failInto(outcome));
  ASSERT_TRUE(waitFor([&] { return needsLogin == 1; }));
  EXPECT_FALSE(VDRestClientManager::sharedInstance()->session());
  EXPECT_EQ(outcome.failed, 0);
  signIn("123", "fresh-token");
  post(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(waitFor([&] { return outcome.failed == 1; }));
  EXPECT_EQ(outcome.error->code, 401);
  EXPECT_EQ(needsLogin, 1);
  EXPECT_EQ(server.requestCount("GET", "/me"), 2u);
  EXPECT_EQ(server.lastRequest()->param("access_token"), "fresh-token");
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
}

TEST_F(LegacyClientTest, CancelAllRequestsSilencesEveryCall) {
  server.route("GET", "/slow", Answer::json("{}").withDelay(100));
  Outcome outcome;
  platform::Application::shared()->setNetworkActivityIndicatorVisible(true);
  for (int i = 0; i < 3; ++i) {
    VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
        "/slow", std::nullopt, false, delegate, finishInto(outcome), failInto(outcome));
  }
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 3u);
  VDVendaroAPI::cancelAllRequests();
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
  EXPECT_FALSE(platform::Application::shared()->isNetworkActivityIndicatorVisible());
  (void)platform::MainLoop::main().runUntil([] { return false; }, 0.3);  // a pause: nothing is awaited
  EXPECT_EQ(outcome.finished + outcome.failed, 0);
}

TEST_F(LegacyClientTest, CancelledPlaceholderIsNeverSent) {
  Outcome outcome;
  auto placeholder =
      VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
          "/feed", std::nullopt, true, true, delegate, finishInto(outcome), failInto(outcome));
  EXPECT_EQ(needsLogin, 1);
  placeholder->cancel();
  EXPECT_EQ(VDVendaroAPI::registeredCount(), 0u);
  signIn();
  post(VDRestClientLoginEndedNotification);
  settle();
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(LegacyClientTest, PutWaitingForLoginHasNoPlaceholder) {
  server.route("PUT", "/profile", Answer::json("{}"));
  Outcome outcome;
  auto request = VDVendaroAPI::putRequiresAuthWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/profile", true, std::nullopt, std::string("{}"), delegate, finishInto(outcome), failInto(outcome), true);
  EXPECT_FALSE(request);
  EXPECT_EQ(needsLogin, 1);
  signIn();
  post(VDRestClientLoginEndedNotification);
  ASSERT_TRUE(waitFor([&] { return outcome.finished == 1; }));
  EXPECT_EQ(server.lastRequest()->param("access_token"), "secret-token");
}

TEST_F(LegacyClientTest, WithoutSelectorsTheDelegateMethodsAnswer) {
  server.route("GET", "/x", Answer::json("{}"));
  server.route("GET", "/y", Answer::json("{}", 500));
  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile("/x", std::nullopt, false,
                                                                                          delegate, {}, {});
  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile("/y", std::nullopt, false,
                                                                                          delegate, {}, {});
  ASSERT_TRUE(waitFor([&] { return delegate->outcomes() == 2; }));
  EXPECT_EQ(delegate->responses.size(), 1u);
  ASSERT_EQ(delegate->errors.size(), 1u);
  EXPECT_TRUE(VDError(delegate->errors[0]).canRetry());
}

TEST_F(LegacyClientTest, GoneDelegateHearsNothing) {
  server.route("GET", "/x", Answer::json("{}"));
  Outcome outcome;
  VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/x", std::nullopt, false, delegate, finishInto(outcome), failInto(outcome));
  delegate.reset();
  ASSERT_TRUE(waitFor([&] { return VDVendaroAPI::registeredCount() == 0; }));
  EXPECT_EQ(outcome.finished, 0);
}

}  // namespace
