// The tracker facade: enabling, the dispatch interval and timer, storing tracks, the dispatch cycle.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "KeltodataTestSupport.h"
#include "UI/Application/Application.h"

namespace {

using keltodatatest::drain;
using keltodatatest::KeltodataServerTest;
using keltodatatest::storedTracks;
using keltodatatest::waitForBatch;

TEST(Tracker, DispatchIntervalClampsToTheMinimum) {
  auto tracker = VDKeltodata::create();
  for (auto [given, expected] : std::vector<std::pair<double, double>>{{3, 5}, {-1, 5}, {0, 0}, {12, 12}, {5, 5}}) {
    tracker->setDispatchInterval(given);
    EXPECT_EQ(tracker->dispatchInterval(), expected) << given;
  }
}

TEST(Tracker, IntervalChangesStartAndStopTheTimerWhileOn) {
  auto tracker = VDKeltodata::create();
  tracker->setDispatchInterval(0);
  tracker->setTrackerEnabled(true);
  EXPECT_FALSE(tracker->isTimerPending());
  tracker->setDispatchInterval(30);
  EXPECT_TRUE(tracker->isTimerPending());
  tracker->setDispatchInterval(12);  // positive to positive: the pending timer stays
  EXPECT_TRUE(tracker->isTimerPending());
  tracker->setDispatchInterval(0);
  EXPECT_FALSE(tracker->isTimerPending());
  tracker->setDispatchInterval(30);
  tracker->setTrackerEnabled(false);
  EXPECT_FALSE(tracker->isTimerPending());
}

TEST(Tracker, EnabledStateIsKeptAcrossLaunches) {
  EXPECT_FALSE(VDKeltodata::create()->trackerEnabled());  // no stored state: off
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey(kVDKeltodataStatusKey));
  EXPECT_TRUE(VDKeltodata::create()->trackerEnabled());

  // Setting the current value again changes nothing: no timer, no write.
  auto tracker = VDKeltodata::sharedTracker();
  tracker->stopTimer();
  platform::UserDefaults::standard()->removeObject(kVDKeltodataStatusKey);
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_FALSE(tracker->isTimerPending());
  EXPECT_FALSE(platform::UserDefaults::standard()->object(kVDKeltodataStatusKey).has_value());
}

TEST(Tracker, TracksSentWhileOffAreNeverStored) {
  auto tracker = VDKeltodata::sharedTracker();
  VDKeltodata::trackEventWithPath("/off")->send();
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  drain(tracker);
  EXPECT_TRUE(storedTracks(tracker).empty());
  VDKeltodata::trackEventWithPath("/on")->send();
  EXPECT_EQ(storedTracks(tracker).size(), 1u);
}

TEST(Tracker, TrackWithoutAStreamIsDropped) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  auto tracker = VDKeltodata::sharedTracker();
  VDKeltodata::trackEventWithPath("/x")->forStream("").send();
  EXPECT_TRUE(platform::log::containsText("Won't send a tracks without stream_name"));
  EXPECT_TRUE(storedTracks(tracker).empty());
}

TEST(Tracker, UidComesFromTheIdentityAfterStart) { EXPECT_EQ(VDKeltodata::getUid(), std::nullopt); }

TEST_F(KeltodataServerTest, StoredTrackIsCompletedAndKeepsTheLastValueOfAKey) {
  auto tracker = startTracker();
  EXPECT_EQ(VDKeltodata::getUid(), "UNIQUE-1");
  VDKeltodata::trackEventWithPath("/item/buy")->withDataForKey("a", "k").withDataForKey("b", "k").send();
  auto tracks = storedTracks(tracker);
  ASSERT_EQ(tracks.size(), 1u);
  const auto& json = tracks[0]->track;
  auto id = std::string(json.at("id").as_string());
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos);
  EXPECT_TRUE(json.at("user_time").is_int64());
  EXPECT_EQ(json.at("user_time"), VDKeltodataMillisSince1970(platform::Clock::now()));
  EXPECT_EQ(json.at("device").at("platform"), "/mobile/ios");
  EXPECT_EQ(json.at("event_data").at("k"), "b");
  EXPECT_EQ(json.at("type"), "event");
  EXPECT_TRUE(tracker->isTimerPending());  // a stored track starts the timer
}

TEST_F(KeltodataServerTest, SameBuilderSentTwiceStoresTwoTracks) {
  auto tracker = startTracker();
  auto builder = VDKeltodata::trackViewWithPath("/home");
  builder->send();
  platform::MainLoop::main().advanceBy(1);
  builder->withDataForKey(1, "second").send();
  auto tracks = storedTracks(tracker);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_NE(tracks[0]->track.at("id"), tracks[1]->track.at("id"));
  EXPECT_FALSE(tracks[0]->track.at("event_data").as_object().contains("second"));
  EXPECT_EQ(tracks[1]->track.at("event_data").at("second"), 1);
}

TEST_F(KeltodataServerTest, TrackStoredBeforeStartIsDroppedByTheAgeLimit) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  auto tracker = VDKeltodata::sharedTracker();
  VDKeltodata::trackEventWithPath("/early")->send();
  auto tracks = storedTracks(tracker);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_FALSE(tracks[0]->track.contains("id"));
  EXPECT_TRUE(tracks[0]->track.at("device").as_object().empty());
  EXPECT_FALSE(tracks[0]->track.contains("user_time"));
  startTracker();
  VDKeltodata::dispatchNow();
  waitForBatch(tracker);
  EXPECT_TRUE(storedTracks(tracker).empty());
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 0u);
}

TEST_F(KeltodataServerTest, TimerDispatchesAndStopsWhenTheStoreIsEmpty) {
  auto tracker = startTracker();
  VDKeltodata::trackEventWithPath("/a")->send();
  drain(tracker);
  platform::MainLoop::main().advanceBy(29);
  EXPECT_EQ(server.requestCount(), server.requestCount("GET", "/experiments/assignments/UNIQUE-1"));
  platform::MainLoop::main().advanceBy(1);
  waitForBatch(tracker);
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 1u);
  EXPECT_TRUE(storedTracks(tracker).empty());
  EXPECT_FALSE(tracker->isTimerPending());
  EXPECT_EQ(tracker->bgTask(), platform::kInvalidBackgroundTask);
  EXPECT_TRUE(platform::Application::shared()->backgroundTaskNames().empty());
  VDKeltodata::trackEventWithPath("/b")->send();
  drain(tracker);
  EXPECT_TRUE(tracker->isTimerPending());
}

TEST_F(KeltodataServerTest, FailedBatchLeavesATimerAndRetriesOneIntervalLater) {
  server.route("POST", "/tracks", {testserver::Answer::json("{}", 503), testserver::Answer::json("{}")});
  auto tracker = startTracker();
  VDKeltodata::trackEventWithPath("/a")->send();
  VDKeltodata::dispatchNow();
  waitForBatch(tracker);
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 1u);
  EXPECT_TRUE(tracker->isTimerPending());
  auto tracks = storedTracks(tracker);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0]->retry, 1);
  platform::MainLoop::main().advanceBy(30);
  waitForBatch(tracker);
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 2u);
  EXPECT_TRUE(storedTracks(tracker).empty());
}

TEST_F(KeltodataServerTest, BackgroundTaskIsHeldWhileABatchIsSent) {
  server.route("POST", "/tracks", testserver::Answer::json("{}").withDelay(100));
  auto tracker = startTracker();
  VDKeltodata::trackEventWithPath("/a")->send();
  VDKeltodata::dispatchNow();
  drain(tracker);
  platform::MainLoop::main().runUntilIdle();
  EXPECT_NE(tracker->bgTask(), platform::kInvalidBackgroundTask);
  EXPECT_EQ(platform::Application::shared()->backgroundTaskNames().size(), 1u);
  waitForBatch(tracker);
  EXPECT_EQ(tracker->bgTask(), platform::kInvalidBackgroundTask);
  EXPECT_TRUE(platform::Application::shared()->backgroundTaskNames().empty());
}

TEST_F(KeltodataServerTest, ExpiredBackgroundTimeEndsTheTaskOnce) {
  server.route("POST", "/tracks", testserver::Answer::json("{}").withDelay(200));
  auto tracker = startTracker();
  platform::Application::shared()->enterBackground();
  VDKeltodata::trackEventWithPath("/a")->send();
  VDKeltodata::dispatchNow();
  drain(tracker);
  platform::MainLoop::main().runUntilIdle();
  auto task = tracker->bgTask();
  ASSERT_NE(task, platform::kInvalidBackgroundTask);
  platform::MainLoop::main().advanceBy(platform::kBackgroundTaskTimeLimit);  // the platform ends it
  EXPECT_TRUE(platform::Application::shared()->backgroundTaskNames().empty());
  EXPECT_EQ(tracker->bgTask(), task);  // kept until the batch ends
  platform::log::clear();
  waitForBatch(tracker);
  EXPECT_EQ(tracker->bgTask(), platform::kInvalidBackgroundTask);
  EXPECT_FALSE(platform::log::containsText("unknown background task"));
  EXPECT_TRUE(storedTracks(tracker).empty());
}

TEST_F(KeltodataServerTest, ResetEmptiesTheStoreWhateverTheState) {
  auto tracker = startTracker();
  VDKeltodata::trackEventWithPath("/a")->send();
  VDKeltodata::setTrackerEnabledOnSharedTracker(false);
  VDKeltodata::resetAllTracksOnSharedTracker();
  EXPECT_TRUE(storedTracks(tracker).empty());
  VDKeltodata::dispatchNow();  // off: nothing happens
  drain(tracker);
  EXPECT_FALSE(tracker->trackSender()->isBatchInFlight());
}

TEST_F(KeltodataServerTest, TracksFromSeveralThreadsAreAllStored) {
  auto tracker = startTracker();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) {
        VDKeltodata::trackEventWithPath("/thread")->withIntegerForKey(t * 100 + i, "n").send();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  auto tracks = storedTracks(tracker);
  ASSERT_EQ(tracks.size(), 200u);
  std::set<int64_t> seen;
  for (const auto& track : tracks) seen.insert(track->track.at("event_data").at("n").as_int64());
  EXPECT_EQ(seen.size(), 200u);
}

TEST(TrackerSettings, DebugModeFromTheBundleOrTheSetting) {
  EXPECT_TRUE(VDKeltodata::debugModeSetting(nullptr));  // absent: the setting's default, on
  setenv("VENDARO_KELTODATA_DEBUG_MODE", "0", 1);
  EXPECT_FALSE(VDKeltodata::debugModeSetting(nullptr));
  unsetenv("VENDARO_KELTODATA_DEBUG_MODE");
}

}  // namespace
