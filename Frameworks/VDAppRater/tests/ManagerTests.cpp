// The rating manager end to end: tracks through the queue, the decision with its purge, showing the store's
// review request or the own prompt, and the rules version check over real HTTP.
#include <gtest/gtest.h>

#include "Device/StoreReview/StoreReviewController.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Threads/MainLoop.h"
#include "UI/Application/Application.h"
#include "UI/Testing/UIDriver.h"
#include "VDAppRater/VDAppRatingAlertView.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "VDAppRater/dao/rules/VDAppRatingRulesDAOFileSystem.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "testserver/TestServer.h"

namespace {

using platform::Ref;
using testserver::Answer;

constexpr double kDay = 24 * 60 * 60;
const char* const kRules = R"({"version": 3, "weight_sum_threshold": 5, "days_before_reminding": 30,
  "event_max_days": 90, "events": [{"identifier": "SYI_POSTED_OK", "weight": 3},
  {"identifier": "QUESTION_RESPONSE_RECEIVED", "weight": 1}], "disabler_events": ["CRASHED"]})";

class RatingManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
    useRules(kRules);
  }

  static Ref<VDAppRatingRuleSet> rules(const std::string& json) {
    return VDAppRatingRuleSet::ruleSetWithDictionary(platform::json::parse(json).value().as_object());
  }
  static void useRules(const std::string& json) {
    auto ruleSet = rules(json);
    VDAppRatingManager::getSerialQueue()->sync(
        [&] { VDAppRatingManager::sharedInstance()->rulesDAO()->updateRuleSet(ruleSet); });
  }
  static VDAppRatingTrackCountMap counts() {
    VDAppRatingTrackCountMap out;
    VDAppRatingManager::getSerialQueue()->sync(
        [&] { out = VDAppRatingManager::sharedInstance()->statusDAO()->getIdentifierCounters(); });
    return out;
  }
  static uint64_t storedVersion() {
    uint64_t version = 0;
    VDAppRatingManager::getSerialQueue()->sync(
        [&] { version = VDAppRatingManager::sharedInstance()->rulesDAO()->getRuleSet()->version; });
    return version;
  }
  static std::optional<bool> decision() {
    std::optional<bool> answer;
    VDAppRatingManager::canShowPromptWithResponseBlock([&](bool canShow) { answer = canShow; });
    EXPECT_TRUE(platform::MainLoop::main().runUntilQuiet());
    return answer;
  }
  static void settle() { ASSERT_TRUE(platform::MainLoop::main().runUntilQuiet()); }
  static platform::Date daysAgo(double days) { return platform::dateByAdding(platform::Clock::now(), -days * kDay); }
  static std::optional<platform::Date> stored(const std::string& key) {
    return platform::UserDefaults::standard()->dateForKey(key);
  }

  testserver::TestServer server;
};

TEST_F(RatingManager, DecidesOnTheTracksLeftAfterThePurge) {
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  VDAppRatingManager::addTrackWithDate("SYI_POSTED_OK", daysAgo(91));
  EXPECT_EQ(decision(), false);  // the 91-day track is purged before counting
  EXPECT_EQ(counts(), (VDAppRatingTrackCountMap{{"SYI_POSTED_OK", 1}}));

  VDAppRatingManager::addTrackWithDate("SYI_POSTED_OK", daysAgo(89));
  EXPECT_EQ(decision(), true);
  VDAppRatingManager::applicationDidCrash();
  EXPECT_EQ(decision(), false);
}

TEST_F(RatingManager, AReminderSilencesThePromptForTheRulesDays) {
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  VDAppRatingManager::userAskedToRateLater();
  EXPECT_EQ(decision(), false);
  platform::MainLoop::main().advanceBy(10 * kDay);
  EXPECT_EQ(decision(), false);
  platform::MainLoop::main().advanceBy(21 * kDay);
  VDAppRatingManager::addTrack("SYI_POSTED_OK");  // the first two are still within the 90 days
  EXPECT_EQ(decision(), true);
  VDAppRatingManager::userDeclinedToRate();
  EXPECT_EQ(decision(), false);
  VDAppRatingManager::resetAppRatingStatus();
  EXPECT_EQ(decision(), true);
}

TEST_F(RatingManager, ADryRunStoresNoTrack) {
  VDAppRatingManager::setDryRun(true);
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  EXPECT_TRUE(counts().empty());
  VDAppRatingManager::setDryRun(false);
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  EXPECT_EQ(counts().size(), 1u);
}

TEST_F(RatingManager, WithTheStoresReviewRequestAnAllowedPromptStartsTheReminder) {
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  auto home = std::make_shared<platform::ViewController>();
  auto offScreen = std::make_shared<platform::ViewController>();
  VDAppRatingManager::showPromptInViewController(offScreen);
  settle();
  EXPECT_FALSE(offScreen->isViewLoaded());
  EXPECT_EQ(platform::StoreReviewController::requestCount(), 0u);

  auto driver = platform::testing::UIDriver::forRoot(home);
  VDAppRatingManager::showPromptInViewController(home);
  settle();
  EXPECT_EQ(platform::StoreReviewController::requestCount(), 1u);
  EXPECT_EQ(stored(kAppRatingReminderRequestDate), platform::Clock::now());
  EXPECT_FALSE(stored(kAppRatingRatedVersionDate));
  VDAppRatingManager::showPromptInViewController(home);  // within the reminder period now
  settle();
  EXPECT_EQ(platform::StoreReviewController::requestCount(), 1u);
}

TEST_F(RatingManager, TheOwnPromptRecordsAcceptAndOpensTheStoresReviewPage) {
  platform::StoreReviewController::setAvailable(false);
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  VDAppRatingManager::addTrack("SYI_POSTED_OK");
  auto home = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(home);
  VDAppRatingManager::showPromptInViewController(home);
  settle();
  ASSERT_TRUE(VDAppRatingManager::isPromptAlertViewInQueue());
  EXPECT_TRUE(driver.showsText("Rate now"));
  EXPECT_EQ(decision(), false);            // answered at once while the prompt is up
  VDAppRatingManager::showLegacyPrompt();  // a second one does not stack
  settle();

  ASSERT_TRUE(driver.tap("app_rating_accept").ok());
  settle();
  EXPECT_FALSE(VDAppRatingManager::isPromptAlertViewInQueue());
  EXPECT_EQ(home->presentedViewController(), nullptr);
  EXPECT_EQ(stored(kAppRatingRatedVersionDate), platform::Clock::now());
  EXPECT_FALSE(stored(kAppRatingReminderRequestDate));
  const auto& opened = platform::Application::shared()->openURLRecords();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].url, "itms-apps://store.example.com/app/id1000000001?action=write-review");
}

TEST_F(RatingManager, TheOwnPromptsLaterOrCloseRecordsAReminder) {
  platform::StoreReviewController::setAvailable(false);
  for (const char* way : {"app_rating_later", "modal_close"}) {
    VDAppRatingManager::resetAppRatingStatus();
    auto home = std::make_shared<platform::ViewController>();
    auto driver = platform::testing::UIDriver::forRoot(home);
    VDAppRatingManager::showLegacyPrompt();
    settle();
    ASSERT_TRUE(driver.tap(way).ok()) << way;
    settle();
    EXPECT_FALSE(VDAppRatingManager::isPromptAlertViewInQueue()) << way;
    EXPECT_EQ(stored(kAppRatingReminderRequestDate), platform::Clock::now()) << way;
    EXPECT_FALSE(stored(kAppRatingRatedVersionDate)) << way;
  }
  EXPECT_TRUE(platform::Application::shared()->openURLRecords().empty());
}

TEST_F(RatingManager, ANewerRulesVersionIsFetchedStoredAndApplied) {
  server.route("GET", "/review_rules", Answer::json(R"({"version": 7, "weight_sum_threshold": 1, "event_max_days": 9,
      "events": [{"identifier": "QUESTION_RESPONSE_RECEIVED", "weight": 1}]})"));
  std::vector<std::pair<bool, std::optional<platform::Error>>> completions;
  auto record = [&](bool asked, const std::optional<platform::Error>& error) {
    completions.emplace_back(asked, error);
  };
  for (uint64_t version : {0u, 2u, 3u})
    VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(version, record);
  settle();
  EXPECT_EQ(server.requestCount(), 0u);
  ASSERT_EQ(completions.size(), 3u);
  for (const auto& [asked, error] : completions) EXPECT_TRUE(!asked && !error);

  VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(7, record);
  settle();
  ASSERT_EQ(server.requestCount(), 1u);
  EXPECT_EQ(server.lastRequest()->path, "/review_rules");
  EXPECT_EQ(server.lastRequest()->query, "version=7&platform=ios");
  ASSERT_EQ(completions.size(), 4u);
  EXPECT_TRUE(completions.back().first);
  EXPECT_FALSE(completions.back().second);
  EXPECT_EQ(storedVersion(), 7u);
  VDAppRatingManager::addTrack("QUESTION_RESPONSE_RECEIVED");
  EXPECT_EQ(decision(), true);
  EXPECT_EQ(std::make_shared<VDAppRatingRulesDAOFileSystem>()->getRuleSet()->version, 7u);  // survives a restart
}

TEST_F(RatingManager, OnlyASuccessfulAnswerOfTheAskedVersionReplacesTheRules) {
  struct Case {
    const char* name;
    Answer answer;
    int64_t code;
  };
  const Case cases[] = {
      {"array", Answer::json("[]"), 400},
      {"empty body", Answer::text(""), 400},
      {"server error with a rule set", Answer::json(R"({"version": 9})", 500), 500},
      {"older version", Answer::json(R"({"version": 8})"), 409},
  };
  for (const auto& c : cases) {
    server.route("GET", "/review_rules", c.answer);
    std::optional<platform::Error> failure;
    bool asked = false;
    VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(
        9, [&](bool a, const std::optional<platform::Error>& error) {
          asked = a;
          failure = error;
        });
    settle();
    EXPECT_TRUE(asked) << c.name;
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->domain, kVDAppRatingRulesErrorDomain) << c.name;
    EXPECT_EQ(failure->code, c.code) << c.name;
    EXPECT_EQ(storedVersion(), 3u) << c.name;
  }
  server.route("GET", "/review_rules", Answer::json("[]"));
  std::optional<platform::Error> failure;
  VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(
      9, [&](bool, const std::optional<platform::Error>& error) { failure = error; });
  settle();
  ASSERT_TRUE(failure);
  EXPECT_EQ(platform::json::stringFor(failure->userInfo, "message"), "not a dictionary");
}

TEST_F(RatingManager, ANewerCallOnTheServiceSilencesTheEarlierOne) {
  server.route("GET", "/review_rules", Answer::json(R"({"version": 9})"));
  auto service = std::make_shared<VDAppRatingRuleSetService>();
  std::vector<int> calls;
  (void)service->makeCallWithForVersionWithSuccessBlockFailBlock(
      8, [&](const auto&, const auto&) { calls.push_back(8); }, [&](const auto&, const auto&) { calls.push_back(-8); });
  (void)service->makeCallWithForVersionWithSuccessBlockFailBlock(
      9, [&](const auto&, const auto&) { calls.push_back(9); }, [&](const auto&, const auto&) { calls.push_back(-9); });
  settle();
  EXPECT_EQ(calls, std::vector<int>{9});
  service->invalidate();
  (void)service->makeCallWithForVersionWithSuccessBlockFailBlock(
      9, [&](const auto&, const auto&) { calls.push_back(10); }, {});
  service->invalidate();
  settle();
  EXPECT_EQ(calls, std::vector<int>{9});
}

TEST(RatingAlertView, ReportsOncePerShowing) {
  auto home = std::make_shared<platform::ViewController>();
  auto driver = platform::testing::UIDriver::forRoot(home);
  std::vector<std::pair<bool, long>> reports;
  auto prompt = VDAppRatingAlertView::alertViewForAppRatingWithCompletionBlock(
      [&](bool flag, long index) { reports.emplace_back(flag, index); });
  prompt->show();
  driver.settle();
  EXPECT_EQ(prompt->appRatingDescriptionLabel()->text(),
            "Do you like Vendaro? Rate us in the store, it only takes a moment.");
  EXPECT_EQ(prompt->denyRateButton()->style(), 1);
  EXPECT_EQ(prompt->denyRateButton()->buttonTitle(), "Later");
  ASSERT_TRUE(driver.tap("app_rating_accept").ok());
  driver.settle();
  EXPECT_EQ(reports, (std::vector<std::pair<bool, long>>{{false, 0}}));

  auto second = VDAppRatingAlertView::alertViewForAppRatingWithCompletionBlock(
      [&](bool flag, long index) { reports.emplace_back(flag, index); });
  second->show();
  driver.settle();
  ASSERT_TRUE(driver.tap("app_rating_later").ok());
  driver.settle();
  EXPECT_EQ(reports, (std::vector<std::pair<bool, long>>{{false, 0}, {true, 1}}));
}

}  // namespace
