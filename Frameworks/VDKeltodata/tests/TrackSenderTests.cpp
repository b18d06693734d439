// The sender and the upload request, over real HTTP to the loopback server: batches, streams, answers with
// partial failures, retries, pruning by age and size.

#include <gtest/gtest.h>

#include "KeltodataTestSupport.h"
#include "VDKeltodata/Persistence/VDKeltodataDAOSQLite.h"
#include "Foundation/Errors/Log.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"

namespace {

using keltodatatest::drain;
using keltodatatest::KeltodataServerTest;
using keltodatatest::onQueue;
using keltodatatest::storedTracks;
using keltodatatest::waitForBatch;
using platform::json::Array;
using testserver::Answer;

class TrackSender : public KeltodataServerTest {
 protected:
  void SetUp() override {
    KeltodataServerTest::SetUp();
    tracker = startTracker();
  }

  void store(int count, const std::string& stream = kKeltodataStream, const std::string& prefix = "/t") {
    for (int i = 0; i < count; ++i) {
      VDKeltodata::trackEventWithPath(prefix + std::to_string(i))->forStream(stream).send();
    }
    drain(tracker);
  }
  void sendBatch() {
    VDKeltodata::dispatchNow();
    ASSERT_TRUE(waitForBatch(tracker));
  }
  std::vector<std::string> storedPaths() {
    std::vector<std::string> paths;
    for (const auto& t : storedTracks(tracker)) paths.emplace_back(t->track.at("path").as_string());
    return paths;
  }
  static std::vector<std::string> paths(const Array& tracks) {
    std::vector<std::string> result;
    for (const auto& t : tracks) result.emplace_back(t.at("path").as_string());
    return result;
  }

  platform::Ref<VDKeltodata> tracker;
};

TEST_F(TrackSender, TwentyFiveTracksGoAsTwentyThenFive) {
  store(25);
  platform::clearFailedAssertions();
  bool storeEmptyAfterFirst = true;
  sendBatch();
  auto batches = postedBatches("/tracks");
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].size(), 20u);
  EXPECT_EQ(paths(batches[0]).front(), "/t0");
  EXPECT_EQ(paths(batches[0]).back(), "/t19");
  EXPECT_TRUE(batches[0][0].as_object().contains("sequential_id"));
  EXPECT_FALSE(batches[0][0].as_object().contains("stream_name"));
  auto request = server.requests().back();
  EXPECT_EQ(request.header("Content-Encoding"), "gzip");
  EXPECT_EQ(request.body.rfind("{ \"tracks\" : [{", 0), 0u);
  EXPECT_EQ(request.body.substr(request.body.size() - 2), "]}");
  EXPECT_EQ(storedPaths().size(), 5u);
  storeEmptyAfterFirst = !tracker->isTimerPending();
  EXPECT_FALSE(storeEmptyAfterFirst);  // 5 left: the finish callback restarted the timer

  platform::MainLoop::main().advanceBy(30);
  ASSERT_TRUE(waitForBatch(tracker));
  batches = postedBatches("/tracks");
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].size(), 5u);
  EXPECT_TRUE(storedPaths().empty());
  EXPECT_FALSE(tracker->isTimerPending());
  EXPECT_TRUE(platform::failedAssertions().empty());  // every cycle and answer ran on the tracker's queue
}

TEST_F(TrackSender, ACycleStartedOffTheTrackersQueueIsReported) {
  platform::clearFailedAssertions();
  auto sender = std::make_shared<VDKeltodataTrackSender>(nullptr, platform::DispatchQueue::create("other"));
  sender->sendTracks();  // on the test's thread, not the sender's queue
  ASSERT_EQ(platform::failedAssertions().size(), 1u);
  EXPECT_NE(platform::failedAssertions()[0].find("sendTracks"), std::string::npos);
}

TEST_F(TrackSender, KindsAlternateAndOtherStreamsCarryTheirName) {
  store(2, kKeltodataStream, "/k");
  store(1, "reviews", "/r");
  store(1, "questions", "/q");
  sendBatch();
  sendBatch();
  auto defaults = postedBatches("/tracks");
  auto others = postedBatches("/tracks/mobile");
  ASSERT_EQ(defaults.size(), 1u);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(server.requests()[server.requests().size() - 2].path, "/tracks");  // the default stream first
  ASSERT_EQ(others[0].size(), 2u);
  EXPECT_EQ(others[0][0].at("stream_name"), "reviews");
  EXPECT_EQ(others[0][1].at("stream_name"), "questions");
  EXPECT_TRUE(storedPaths().empty());
}

// Answers that count as a full success delete the whole batch.
TEST_F(TrackSender, AnswersWithoutFailuresDeleteTheBatch) {
  std::vector<Answer> answers = {Answer::json(R"({"failed_record_count": 0})"), Answer::empty(200), Answer::json("[1]"),
                                 Answer::malformedJson(), Answer::json(R"({"failed_record_count": "x"})")};
  for (auto& answer : answers) {
    server.route("POST", "/tracks", answer);
    store(3);
    sendBatch();
    EXPECT_TRUE(storedPaths().empty()) << answer.body;
  }
}

TEST_F(TrackSender, ReportedFailuresWithoutRecordsAreTheLastTracksAndEachIsCounted) {
  server.route("POST", "/tracks", Answer::json(R"({"failed_record_count": 3})"));
  store(10);
  sendBatch();
  auto left = storedTracks(tracker);
  ASSERT_EQ(left.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(left[i]->track.at("path"), boost::json::value("/t" + std::to_string(7 + i)));
    EXPECT_EQ(left[i]->retry, 1) << i;
  }
}

TEST_F(TrackSender, RecordsListNamesTheFailedTracks) {
  Array records;
  for (int i = 0; i < 6; ++i) {
    if (i == 1 || i == 4) {
      records.push_back(platform::json::Object{{"error_code", "ProvisionedThroughputExceededException"},
                                               {"error_message", "slow down"}});
    } else {
      records.push_back(platform::json::Object{{"sequence_number", std::to_string(i)}});
    }
  }
  platform::json::Object answer{{"failed_record_count", 2}, {"records", records}};
  server.route("POST", "/tracks", Answer::json(platform::json::stringify(answer)));
  store(6);
  sendBatch();
  auto left = storedTracks(tracker);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->track.at("path"), "/t1");
  EXPECT_EQ(left[1]->track.at("path"), "/t4");
  EXPECT_EQ(left[0]->retry, 1);
  EXPECT_EQ(left[1]->retry, 1);
}

TEST_F(TrackSender, FailureCountsAgainstEveryTrackAndDropsThoseAtTheLimit) {
  server.route("POST", "/tracks", Answer::json(R"({"message": "down"})", 500));
  store(3);
  onQueue(tracker, [&] {
    auto first = tracker->keltodataDAO()->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(
        true, 1, kKeltodataStream, nullptr);
    for (int i = 0; i < 19; ++i) EXPECT_TRUE(tracker->keltodataDAO()->incrementRetries(first[0]->databaseId));
  });
  sendBatch();
  auto left = storedTracks(tracker);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->track.at("path"), "/t1");
  EXPECT_EQ(left[0]->retry, 1);
  EXPECT_EQ(left[1]->retry, 1);
  EXPECT_EQ(tracker->trackSender()->trackSenderStatistics()->errorCounter(), 1);
}

TEST_F(TrackSender, FailureCountAtLeastTheBatchDeletesNothing) {
  server.route("POST", "/tracks", Answer::json(R"({"failed_record_count": 9})"));
  store(4);
  sendBatch();
  auto left = storedTracks(tracker);
  ASSERT_EQ(left.size(), 4u);
  for (const auto& t : left) EXPECT_EQ(t->retry, 1);
}

TEST_F(TrackSender, CycleWhileABatchIsUnansweredSendsNothingMore) {
  server.route("POST", "/tracks", Answer::json("{}").withDelay(150));
  store(2);
  VDKeltodata::dispatchNow();
  drain(tracker);
  store(1, kKeltodataStream, "/late");
  VDKeltodata::dispatchNow();
  drain(tracker);
  ASSERT_TRUE(waitForBatch(tracker));
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 1u);
  EXPECT_EQ(storedPaths(), std::vector<std::string>{"/late0"});  // the answer applied to the first batch only
}

TEST_F(TrackSender, TracksOlderThanThirtyDaysAreDeletedUnsent) {
  store(2);
  platform::Clock::setVirtualNow(platform::dateByAdding(platform::Clock::now(), 31 * 86400.0));
  VDKeltodata::trackEventWithPath("/recent")->send();
  drain(tracker);
  sendBatch();
  auto batches = postedBatches("/tracks");
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(paths(batches[0]), std::vector<std::string>{"/recent"});
}

TEST_F(TrackSender, OversizedStoreLosesItsFiftyOldestAndRecordsTheShrink) {
  store(60);
  auto dao = std::dynamic_pointer_cast<VDKeltodataDAOSQLite>(tracker->keltodataDAO());
  ASSERT_TRUE(dao);
  onQueue(tracker, [&] { dao->setMaxDatabaseSize(1); });
  server.route("POST", "/tracks", Answer::json("{}", 503));  // keep what is left in the store
  sendBatch();
  onQueue(tracker, [&] { dao->setMaxDatabaseSize(VDKeltodataDAOSQLite::kDefaultMaxDatabaseSize); });
  drain(tracker);
  auto left = storedTracks(tracker);
  ASSERT_EQ(left.size(), 11u);  // 10 of the 60, and the shrink event
  EXPECT_EQ(left[0]->track.at("path"), "/t50");
  const auto& shrink = left.back()->track;
  EXPECT_EQ(shrink.at("path"), "/keltodata/shrink_database");
  EXPECT_EQ(shrink.at("event_data").at("delete_records"), 50);
  auto previous = shrink.at("event_data").at("previous_size").as_int64();
  auto current = shrink.at("event_data").at("current_size").as_int64();
  EXPECT_GT(previous, 0);
  EXPECT_LT(current, previous);  // compacted
}

TEST_F(TrackSender, EmptyStoreSendsNothingAndStartsNoTimer) {
  tracker->stopTimer();
  sendBatch();
  EXPECT_EQ(server.requestCount("POST", "/tracks"), 0u);
  EXPECT_FALSE(tracker->isTimerPending());
}

TEST(TrackUploadRequest, PayloadAndPath) {
  auto track = std::make_shared<VDKeltodataTrackInPool>();
  track->streamName = "reviews";
  VDKeltodataTrackPool pool{track};
  auto body = VDKeltodataTrackSenderService::buildTracksPayload(pool, false);
  EXPECT_EQ(body, "{ \"tracks\" : [{}]}");
  EXPECT_EQ(body.size(), 18u);
  auto second = std::make_shared<VDKeltodataTrackInPool>();
  second->streamName = "questions";
  pool.push_back(second);
  EXPECT_EQ(VDKeltodataTrackSenderService::buildTracksPayload(pool, true),
            R"({ "tracks" : [{"stream_name":"reviews"},{"stream_name":"questions"}]})");

  VDKeltodataTrackSenderService custom(pool, true);
  EXPECT_EQ(custom.config()->path(), "/tracks/mobile");
  EXPECT_EQ(custom.config()->httpMethod(), VDNetworkingHttpMethodPOST);
  EXPECT_EQ(custom.config()->aditionalHeaders().at("Content-Encoding"), "gzip");
  VDKeltodataTrackSenderService plain(pool, false);
  EXPECT_EQ(plain.config()->path(), "/tracks");
}

}  // namespace
