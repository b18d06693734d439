#include <gtest/gtest.h>

#include <stdexcept>

#include "Foundation/Errors/Log.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDCommons/IssueTracker/VDRedaction.h"

namespace json = platform::json;

namespace {

// Whether any line of the log holds `fragment`.
bool logMentions(const std::string& fragment) { return platform::log::containsText(fragment); }

}  // namespace

TEST(VDRedaction, KnowsWhichKeysHoldSecrets) {
  for (
      const char* key :
      {"password",     "Password", "access_token", "accessToken", "refresh_token", "X-Auth-Token",  "client_secret",
       "clientSecret", "otp",      "otp_code",     "otpCode",     "one_time_code", "oneTimeCode",   "verification_code",
       "smsCode",      "pin",      "X-Api-Key",    "api_key",     "apikey",        "Authorization", "Cookie",
       "new_passwd",   "pwd"}) {
    EXPECT_TRUE(VDRedaction::isSensitiveKey(key)) << key;
  }
  for (const char* key : {"code", "country_code", "zip_code", "status_code", "user", "nickname", "site id", "uid",
                          "tokens_count_label", "keyboard", "shipping", "spin", "topic", "description", ""}) {
    EXPECT_FALSE(VDRedaction::isSensitiveKey(key)) << key;
  }
}

TEST(VDRedaction, RemovesSecretValuesFromText) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"GET /users/me?access_token=APP_USR-123&site=AR", "GET /users/me?access_token=[REDACTED]&site=AR"},
      {"{\"password\":\"hun ter2\",\"user\":\"bob\"}", "{\"password\":\"[REDACTED]\",\"user\":\"bob\"}"},
      {"{\"refreshToken\": \"r-1\\\"x\", \"n\": 1}", "{\"refreshToken\": \"[REDACTED]\", \"n\": 1}"},
      {"Authorization: Bearer eyJhbGciOi.abc", "Authorization: Bearer [REDACTED]"},
      {"header bearer abc.def, next", "header bearer [REDACTED], next"},
      {"otp_code: 123456 sent", "otp_code: [REDACTED] sent"},
      {"oneTimeCode=987654", "oneTimeCode=[REDACTED]"},
      {"pwd = 's3cr3t'", "pwd = '[REDACTED]'"},
      {"country_code=AR zip_code=1234 code=77", "country_code=AR zip_code=1234 code=77"},
      {"viewControllerForURL: kelto://login isPublic:0", "viewControllerForURL: kelto://login isPublic:0"},
      {"password=", "password="},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VDRedaction::redactedText(c.text), c.expected) << c.text;
  }
}

TEST(VDRedaction, RedactsKeyValuesAtEveryDepth) {
  json::Object info = {{"token", "t-1"},
                       {"user", {{"name", "ana"}, {"password", "p"}, {"codes", {{{"otp", 1234}}}}}},
                       {"url", "https://x/?access_token=t-2"},
                       {"password", nullptr}};
  json::Value expected = {{"token", "[REDACTED]"},
                          {"user", {{"name", "ana"}, {"password", "[REDACTED]"}, {"codes", {{{"otp", "[REDACTED]"}}}}}},
                          {"url", "https://x/?access_token=[REDACTED]"},
                          {"password", nullptr}};
  EXPECT_EQ(json::Value(VDRedaction::redactedObject(info)), expected);
}

TEST(VDIssueTracker, RecordsSettingsAndNeverLogsTheApiKey) {
  EXPECT_TRUE(VDIssueTracker::isEnabled());
  VDIssueTracker::setCrashReporterApiKey("ak-very-secret");
  VDIssueTracker::setUserIdentifier(std::string("12345"));
  VDIssueTracker::setTrackingModule("checkout");
  EXPECT_EQ(VDIssueTracker::crashReporterApiKey(), std::optional<std::string>("ak-very-secret"));
  EXPECT_EQ(VDIssueTracker::userIdentifier(), std::optional<std::string>("12345"));
  EXPECT_EQ(VDIssueTracker::trackingModule(), std::optional<std::string>("checkout"));
  EXPECT_TRUE(logMentions("API key set"));
  EXPECT_FALSE(logMentions("ak-very-secret"));

  VDIssueTracker::setUserIdentifier(std::nullopt);
  EXPECT_EQ(VDIssueTracker::userIdentifier(), std::nullopt);
}

TEST(VDIssueTracker, KeepsTheLastBreadcrumbsRedacted) {
  for (size_t i = 0; i < VDIssueTracker::kMaxBreadcrumbs + 5; ++i) {
    VDIssueTracker::leaveBreadcrumb("step " + std::to_string(i));
  }
  VDIssueTracker::leaveBreadcrumb("login with password=hunter2");
  auto crumbs = VDIssueTracker::breadcrumbs();
  ASSERT_EQ(crumbs.size(), VDIssueTracker::kMaxBreadcrumbs);
  EXPECT_EQ(crumbs.front().text, "step 6");
  EXPECT_EQ(crumbs.back().text, "login with password=[REDACTED]");
  EXPECT_TRUE(logMentions("login with password=[REDACTED]"));
  EXPECT_FALSE(logMentions("hunter2"));
}

TEST(VDIssueTracker, LogsExceptionsWithTheirContextWithoutRaising) {
  VDIssueTracker::setUserIdentifier(std::string("77"));
  VDIssueTracker::setTrackingModule("login");
  VDIssueTracker::leaveBreadcrumb("opened login");
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "site id", std::string("VDA"));
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "access_token", std::string("t-3"));

  EXPECT_NO_THROW(
      VDIssueTracker::logException(VDException{"VDODResourcesException",
                                               "Failure with code=7 and otp=123456",
                                               {{"response", "{\"access_token\":\"t-4\"}"}, {"status", 401}}}));
  EXPECT_NO_THROW(VDIssueTracker::logException(std::runtime_error("disk full")));

  auto reports = VDIssueTracker::loggedExceptions();
  ASSERT_EQ(reports.size(), 2u);
  const auto& first = reports[0];
  EXPECT_EQ(first.exception.name, "VDODResourcesException");
  EXPECT_EQ(first.exception.reason, "Failure with code=7 and otp=[REDACTED]");
  EXPECT_EQ(json::Value(first.exception.userInfo),
            json::Value({{"response", "{\"access_token\":\"[REDACTED]\"}"}, {"status", 401}}));
  EXPECT_EQ(first.userIdentifier, std::optional<std::string>("77"));
  EXPECT_EQ(first.trackingModule, std::optional<std::string>("login"));
  EXPECT_EQ(first.breadcrumbs, std::vector<std::string>{"opened login"});
  EXPECT_EQ(first.tabs.at("GLOBAL TAB").at("site id"), "VDA");
  EXPECT_EQ(first.tabs.at("GLOBAL TAB").at("access_token"), "[REDACTED]");
  EXPECT_EQ(reports[1].exception.reason, "disk full");

  EXPECT_TRUE(logMentions("exception VDODResourcesException"));
  for (const char* secret : {"t-3", "t-4", "123456"}) EXPECT_FALSE(logMentions(secret)) << secret;
}

TEST(VDIssueTracker, CustomTabsAreReplacedAndRemoved) {
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "site id", std::string("VDA"));
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "uid", std::string("U-1"));
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "site id", std::string("VDB"));
  EXPECT_EQ(VDIssueTracker::alwaysTabs().at("GLOBAL TAB"),
            (std::map<std::string, std::string>{{"site id", "VDB"}, {"uid", "U-1"}}));
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "site id", std::nullopt);
  VDIssueTracker::addAlwaysTabWithKeyAndValue("GLOBAL TAB", "uid", std::nullopt);
  VDIssueTracker::addAlwaysTabWithKeyAndValue("OTHER", "x", std::nullopt);
  EXPECT_TRUE(VDIssueTracker::alwaysTabs().empty());
}

TEST(VDIssueTracker, RecordsNoBreadcrumbsOrExceptionsWhileDisabled) {
  VDIssueTracker::setEnabled(false);
  VDIssueTracker::leaveBreadcrumb("hidden");
  VDIssueTracker::logException(VDException{"E", "hidden", {}});
  EXPECT_TRUE(VDIssueTracker::breadcrumbs().empty());
  EXPECT_TRUE(VDIssueTracker::loggedExceptions().empty());
  VDIssueTracker::setEnabled(true);
  VDIssueTracker::leaveBreadcrumb("shown");
  EXPECT_EQ(VDIssueTracker::breadcrumbs().size(), 1u);
}
