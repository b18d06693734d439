// The debug sender: no upload, logged tracks, catalog validation, made-up answers.

#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltodataTestSupport.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceFactory.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceMock.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

namespace {

using keltodatatest::drain;
using keltodatatest::KeltodataServerTest;
using keltodatatest::storedTracks;
using keltodatatest::waitForBatch;
using testserver::Answer;

size_t logCount(const std::string& fragment) {
  size_t n = 0;
  for (const auto& line : platform::log::recentLines()) n += line.text.find(fragment) != std::string::npos;
  return n;
}

class DebugSender : public KeltodataServerTest {
 protected:
  void SetUp() override {
    KeltodataServerTest::SetUp();
    server.route("POST", "/keltodata/catalog/validate", Answer::json(R"({"passed": true})"));
    VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(identity, 30, true);
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    tracker = VDKeltodata::sharedTracker();
  }
  void waitForValidations() {
    EXPECT_TRUE(platform::MainLoop::main().runUntil(
        [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }));
    platform::MainLoop::main().runUntilIdle();
  }
  platform::Ref<VDKeltodata> tracker;
};

TEST_F(DebugSender, SmallBatchIsLoggedValidatedAndDeletedWithoutUpload) {
  for (int i = 0; i < 5; ++i) VDKeltodata::trackEventWithPath("/debug" + std::to_string(i))->send();
  VDKeltodata::dispatchNow();
  ASSERT_TRUE(waitForBatch(tracker));
  waitForValidations();
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 0u);
  EXPECT_EQ(server.requestCount("POST", "/keltodata/catalog/validate"), 5u);
  EXPECT_EQ(logCount("Keltodata Track: {"), 5u);
  EXPECT_EQ(logCount("validated succesfully against keltodata catalog"), 5u);
  EXPECT_TRUE(platform::log::containsText("Track /debug0 ( /mobile/ios ) validated succesfully"));
  EXPECT_TRUE(storedTracks(tracker).empty());
  // The validation request carries the track's JSON, uncompressed.
  auto request = server.requests().back();
  EXPECT_FALSE(request.header("Content-Encoding").has_value());
  EXPECT_TRUE(platform::json::parse(request.body)->as_object().contains("sequential_id"));
}

TEST_F(DebugSender, BatchOfTwentyReportsUpToAQuarterAsFailed) {
  for (int i = 0; i < 20; ++i) VDKeltodata::trackEventWithPath("/d" + std::to_string(i))->send();
  VDKeltodata::dispatchNow();
  ASSERT_TRUE(waitForBatch(tracker));
  waitForValidations();
  auto left = storedTracks(tracker);
  ASSERT_LE(left.size(), 4u);
  EXPECT_EQ(logCount("Keltodata Track: {"), 20u - left.size());
  EXPECT_EQ(server.requestCount("POST", "/keltodata/catalog/validate"), 20u - left.size());
  for (size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(left[i]->track.at("path"), boost::json::value("/d" + std::to_string(20 - left.size() + i)));
    EXPECT_EQ(left[i]->retry, 1);
  }
}

TEST(DebugSenderAnswer, MadeUpAnswerAndFailureDraw) {
  auto answer = VDKeltodataTrackSenderServiceMock::createResponseMockWithSuccessAndFailures(17, 3);
  EXPECT_EQ(answer.at("failed_record_count"), 3);
  ASSERT_EQ(answer.at("records").as_array().size(), 3u);
  EXPECT_EQ(answer.at("records").at(0).at("error_code"), "AccessDeniedException");
  EXPECT_EQ(answer.at("records").at(0).at("status"), 500);
  EXPECT_EQ(answer.at("configuration").at("database_status_check_interval"), 30);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(VDKeltodataTrackSenderServiceMock::drawFailures(7), 0);
    auto f = VDKeltodataTrackSenderServiceMock::drawFailures(20);
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 4);
  }
}

// Validation outcomes only produce log lines.
TEST_F(DebugSender, ValidationVerdictsAreLogged) {
  struct Case {
    Answer answer;
    std::string path;
    std::string expected;
  };
  std::vector<Case> cases = {
      {Answer::json(R"({"passed": false, "messages": ["path is unknown"]})", 400), "/unknown/screen",
       "Track /unknown/screen ( /mobile/ios ) does not validate against keltodata catalog. Reasons: [\"path is "
       "unknown\"]"},
      {Answer::text("not json", 400), "/plain", "Could not validate your track /plain ( /mobile/ios ). "},
      {Answer::json(R"({"passed": false})", 500), "/server", "Could not validate your track /server ( /mobile/ios ). "},
  };
  for (auto& c : cases) {
    server.route("POST", "/keltodata/catalog/validate", c.answer);
    VDKeltodata::trackEventWithPath(c.path)->send();
    VDKeltodata::dispatchNow();
    ASSERT_TRUE(waitForBatch(tracker));
    waitForValidations();
    EXPECT_TRUE(platform::log::containsText(c.expected)) << c.path;
  }
  EXPECT_TRUE(platform::log::containsText("Unknown track: /unknown/screen"));
}

TEST(DebugSenderFactory, DebugModeChoosesTheDebugSender) {
  auto factory = VDKeltodataTrackSenderServiceFactory::sharedFactory();
  EXPECT_FALSE(factory->debugMode());
  auto plain = factory->createServiceWithTracks({}, false);
  EXPECT_FALSE(std::dynamic_pointer_cast<VDKeltodataTrackSenderServiceMock>(plain));
  factory->setDebugMode(true);
  auto debug = VDKeltodataTrackSenderServiceFactory::createServiceWithTracksOnSharedFactory({}, false);
  EXPECT_TRUE(std::dynamic_pointer_cast<VDKeltodataTrackSenderServiceMock>(debug));
}

TEST(DebugSenderTrack, TrackWithoutDeviceIsValidatedWithAnEmptyPlatform) {
  testserver::TestServer server;
  ASSERT_TRUE(VDNetworkingEnvironment::setApiBaseOverride(server.baseUrl()));
  server.route("POST", "/keltodata/catalog/validate", Answer::text("oops", 503));
  auto track = std::make_shared<VDKeltodataTrackInPool>();
  track->track = {{"path", "/bare"}};
  auto mock = std::make_shared<VDKeltodataTrackSenderServiceMock>(VDKeltodataTrackPool{track}, false);
  mock->validateTrack(track);
  ASSERT_TRUE(platform::MainLoop::main().runUntil(
      [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }));
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(platform::log::containsText("Could not validate your track /bare (  ). "));
}

}  // namespace
