#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDAuthentication/Manager/VDAuthenticationManager.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"
#include "testserver/TestServer.h"

namespace {

using testserver::Answer;

// What one sign-in attempt called back, with a check that exactly one callback ran, on the main loop.
struct Outcome {
  std::vector<std::string> calls;
  platform::Ref<const VDSession> session;
  std::optional<int> errorType;
  std::optional<std::pair<std::string, std::string>> transaction;

  VDAuthenticationSuccessBlock success() {
    return [this](const platform::Ref<const VDSession>& s) {
      EXPECT_TRUE(platform::MainLoop::isMainThread());
      calls.push_back("success");
      session = s;
    };
  }
  VDAuthenticationFailureBlock failure() {
    return [this](int type) {
      EXPECT_TRUE(platform::MainLoop::isMainThread());
      calls.push_back("failure");
      errorType = type;
    };
  }
  VDAuthenticationTransactionBlock byTransaction() {
    return [this](const std::string& url, const std::string& id) {
      EXPECT_TRUE(platform::MainLoop::isMainThread());
      calls.push_back("transaction");
      transaction = {url, id};
    };
  }
};

class AuthenticationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    VDRestClientManager::initializeWithAppIdAndAppSecret("5107", "AppSecretAppSecretAppSecret01234");
  }

  // Signs in with a password and runs the main loop until a callback came (then a little more, to catch a second).
  Outcome signIn(const std::string& user = "ana", const std::string& password = "p4ss word") {
    Outcome outcome;
    VDAuthenticationManager::sharedInstance()
        ->createSessionWithNicknamePasswordNotificationTokenSuccessFailureAuthenticationByTransaction(
            user, password, "push-token", outcome.success(), outcome.failure(), outcome.byTransaction());
    EXPECT_TRUE(outcome.calls.empty());  // never inside the call
    EXPECT_TRUE(platform::MainLoop::main().runUntil([&] { return !outcome.calls.empty(); }, 5));
    platform::MainLoop::main().runUntilIdle();
    EXPECT_EQ(outcome.calls.size(), 1u);
    return outcome;
  }

  testserver::TestServer server;
};

TEST_F(AuthenticationTest, APasswordSignInKeepsTheSessionAndNeverLogsSecrets) {
  server.route("POST", "/oauth/token",
               Answer::json(R"({"access_token":"tok-abc","user_id":123456,"nickname":"ANA","site_id":"VDA",)"
                            R"("device_profile_id":"dp-9","expires_in":21600})"));
  auto outcome = signIn();
  ASSERT_EQ(outcome.calls, std::vector<std::string>{"success"});
  ASSERT_TRUE(outcome.session);
  EXPECT_EQ(outcome.session->accessToken(), "tok-abc");
  EXPECT_EQ(outcome.session->userId(), "123456");
  EXPECT_EQ(outcome.session->nickname(), "ANA");
  EXPECT_EQ(outcome.session->siteId(), "VDA");
  EXPECT_EQ(outcome.session->deviceProfileId(), "dp-9");
  ASSERT_TRUE(outcome.session->expirationDate());
  EXPECT_DOUBLE_EQ(platform::timeIntervalBetween(platform::Clock::now(), *outcome.session->expirationDate()), 21600);

  auto restClient = VDRestClientManager::sharedInstance();
  EXPECT_TRUE(restClient->isUserAuthenticated());
  EXPECT_EQ(restClient->authenticatedUserId(), "123456");
  EXPECT_EQ(VDAuthenticationManager::sharedInstance()->getSession(), outcome.session);
  restClient->flushSessionStore();
  EXPECT_TRUE(std::make_shared<VDRestClientManager>()->isUserAuthenticated());  // stored

  auto sent = server.lastRequest();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->header("Content-Type"), "application/json");
  EXPECT_EQ(sent->header("Authorization"), std::nullopt);
  auto body = platform::json::parse(sent->body);
  ASSERT_TRUE(body.ok());
  EXPECT_EQ(platform::json::stringFor(*body, "grant_type"), "password");
  EXPECT_EQ(platform::json::stringFor(*body, "client_id"), "5107");
  EXPECT_EQ(platform::json::stringFor(*body, "client_secret"), "AppSecretAppSecretAppSecret01234");
  EXPECT_EQ(platform::json::stringFor(*body, "username"), "ana");
  EXPECT_EQ(platform::json::stringFor(*body, "password"), "p4ss word");
  EXPECT_EQ(platform::json::stringFor(*body, "notification_token"), "push-token");

  for (const char* secret : {"tok-abc", "p4ss word", "AppSecretAppSecretAppSecret01234"}) {
    EXPECT_FALSE(platform::log::containsText(secret)) << secret;
  }
}

TEST_F(AuthenticationTest, EachFailureKindReachesTheFailureCallback) {
  struct Case {
    std::string name;
    Answer answer;
    int expected;
  };
  const std::vector<Case> cases = {
      {"wrong password", Answer::json(R"({"error":"invalid_password"})", 401),
       VDAuthenticationErrorTypeInvalidPassword},
      {"unknown user", Answer::json(R"({"error":"user_not_found"})", 404), VDAuthenticationErrorTypeUserNotFound},
      {"locked", Answer::json(R"({"error":"attempts_exceeded"})", 403), VDAuthenticationErrorTypeAttemptsExceeded},
      {"rate limited", Answer::json(R"({"error":"slow_down"})", 429), VDAuthenticationErrorTypeAttemptsExceeded},
      {"server error", Answer::json(R"({"error":"invalid_password"})", 500), VDAuthenticationErrorTypeUnknown},
      {"other error", Answer::json(R"({"error":"banned"})", 400), VDAuthenticationErrorTypeUnknown},
      {"error of the wrong kind", Answer::json(R"({"error":7})", 401), VDAuthenticationErrorTypeUnknown},
      {"not json", Answer::malformedJson(), VDAuthenticationErrorTypeUnknown},
      {"an array", Answer::json(R"([{"access_token":"t","user_id":"1"}])"), VDAuthenticationErrorTypeUnknown},
      {"no user id", Answer::json(R"({"access_token":"t"})"), VDAuthenticationErrorTypeUnknown},
      {"empty token", Answer::json(R"({"access_token":"","user_id":"1"})"), VDAuthenticationErrorTypeUnknown},
      {"transaction to a plain http page",
       Answer::json(R"({"error":"transaction_required","transaction_url":"http://evil.example/rba",)"
                    R"("transaction_id":"tx"})",
                    403),
       VDAuthenticationErrorTypeUnknown},
      {"transaction without an id",
       Answer::json(R"({"error":"transaction_required","transaction_url":"https://www.vendaro.com/rba"})", 403),
       VDAuthenticationErrorTypeUnknown},
  };
  for (const auto& c : cases) {
    server.route("POST", "/oauth/token", c.answer);
    auto outcome = signIn();
    EXPECT_EQ(outcome.calls, std::vector<std::string>{"failure"}) << c.name;
    EXPECT_EQ(outcome.errorType, c.expected) << c.name;
    EXPECT_FALSE(VDRestClientManager::sharedInstance()->isUserAuthenticated()) << c.name;
  }
}

TEST_F(AuthenticationTest, NoAnswerIsAConnectionErrorAndSecretsStayOnKnownHosts) {
  server.stop();
  auto outcome = signIn();
  EXPECT_EQ(outcome.errorType, VDAuthenticationErrorTypeConnectionError);

  // An interceptor that moves the request to another host does not take the password there.
  testserver::TestServer other;
  other.route("POST", "/oauth/token", Answer::json(R"({"access_token":"t","user_id":"1"})"));
  VDNetworkingSessionManager::sharedInstance()->addInterceptor(
      [&](platform::HttpRequest& request) { request.url = other.url("/oauth/token"); });
  outcome = signIn();
  EXPECT_EQ(outcome.errorType, VDAuthenticationErrorTypeUnknown);
  EXPECT_EQ(other.requestCount(), 0u);
}

TEST_F(AuthenticationTest, TheSignInFollowsNoRedirectAndSendsItsSecretsNowhereElse) {
  testserver::TestServer other;
  other.route("POST", "/oauth/token", Answer::json(R"({"access_token":"t","user_id":"1"})"));
  server.route("POST", "/again", Answer::json(R"({"access_token":"t","user_id":"1"})"));
  for (int status : {301, 302, 303, 307, 308}) {
    for (const std::string& target : {other.url("/oauth/token"), std::string("/again")}) {
      server.route("POST", "/oauth/token", Answer::redirect(target, status));
      server.clearRequests();
      auto outcome = signIn();
      EXPECT_EQ(outcome.errorType, VDAuthenticationErrorTypeUnknown) << status << " " << target;
      EXPECT_EQ(server.requestCount(), 1u) << status << " " << target;
    }
  }
  EXPECT_EQ(other.requestCount(), 0u);
  EXPECT_FALSE(VDRestClientManager::sharedInstance()->isUserAuthenticated());
}

TEST_F(AuthenticationTest, ASessionIsUsedOnlyWithTheOriginThatIssuedIt) {
  server.route("POST", "/oauth/token", Answer::json(R"({"access_token":"tok-a","user_id":"7"})"));
  ASSERT_EQ(signIn().calls, std::vector<std::string>{"success"});
  auto manager = VDRestClientManager::sharedInstance();
  manager->flushSessionStore();
  ASSERT_TRUE(manager->isUserAuthenticated());

  // Pointed at another server, the app is signed out there; the first server's session comes back with it.
  testserver::TestServer other;
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(other.baseUrl()));
  EXPECT_FALSE(manager->isUserAuthenticated());
  EXPECT_EQ(manager->session(), nullptr);
  EXPECT_FALSE(std::make_shared<VDRestClientManager>()->isUserAuthenticated());
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
  EXPECT_EQ(std::make_shared<VDRestClientManager>()->authenticatedUserId(), "7");

  // A session stored before sessions recorded their origin belongs to the marketplace's own API.
  ASSERT_TRUE(platform::files::writeAtomically(VDRestClientManager::sessionFilePath(),
                                               R"({"access_token":"old","user_id":"8"})"));
  EXPECT_FALSE(std::make_shared<VDRestClientManager>()->isUserAuthenticated());
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(std::nullopt));
  EXPECT_EQ(std::make_shared<VDRestClientManager>()->authenticatedUserId(), "8");
}

TEST_F(AuthenticationTest, ARiskCheckGoesThroughATransactionThenSignsIn) {
  server.route("POST", "/oauth/token", [](const testserver::RecordedRequest& request) {
    auto body = platform::json::parse(request.body);
    auto grant = body ? platform::json::stringFor(*body, "grant_type") : std::nullopt;
    if (grant == "password") {
      return Answer::json(R"({"error":"transaction_required","transaction_url":"https://www.vendaro.com/rba?t=1",)"
                          R"("transaction_id":"tx-77"})",
                          403);
    }
    if (grant == "transaction" && platform::json::stringFor(*body, "transaction_id") == "tx-77") {
      return Answer::json(R"({"access_token":"after-rba","user_id":"9"})");
    }
    return Answer::json(R"({"error":"invalid_grant"})", 400);
  });
  auto first = signIn();
  ASSERT_EQ(first.calls, std::vector<std::string>{"transaction"});
  EXPECT_EQ(first.transaction->first, "https://www.vendaro.com/rba?t=1");
  EXPECT_EQ(first.transaction->second, "tx-77");
  EXPECT_FALSE(VDRestClientManager::sharedInstance()->isUserAuthenticated());

  Outcome second;
  VDAuthenticationManager::sharedInstance()->createSessionWithTransactionIdSuccessFailureAuthenticationByTransaction(
      "tx-77", second.success(), second.failure(), second.byTransaction());
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return !second.calls.empty(); }));
  platform::MainLoop::main().runUntilIdle();
  ASSERT_EQ(second.calls, std::vector<std::string>{"success"});
  EXPECT_EQ(VDRestClientManager::sharedInstance()->authenticatedUserId(), "9");
}

TEST_F(AuthenticationTest, AOneTimePasswordSignsIn) {
  server.route("POST", "/oauth/token", Answer::json(R"({"access_token":"otp-token","user_id":"5","nickname":"BOB"})"));
  Outcome outcome;
  VDAuthenticationManager::sharedInstance()->createSessionWithOneTimePasswordSuccessFailureAuthenticationByTransaction(
      "123456", outcome.success(), outcome.failure(), nullptr);
  ASSERT_TRUE(platform::MainLoop::main().runUntil([&] { return !outcome.calls.empty(); }));
  ASSERT_EQ(outcome.calls, std::vector<std::string>{"success"});
  EXPECT_EQ(outcome.session->nickname(), "BOB");
  auto body = platform::json::parse(server.lastRequest()->body);
  EXPECT_EQ(platform::json::stringFor(*body, "grant_type"), "one_time_password");
  EXPECT_EQ(platform::json::stringFor(*body, "one_time_password"), "123456");
  EXPECT_FALSE(platform::log::containsText("otp-token"));
}

}  // namespace
