// The sender statistics and their report track.

#include <gtest/gtest.h>

#include "KeltodataTestSupport.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderStatistics.h"

namespace {

using keltodatatest::storedTracks;

class SenderStatistics : public ::testing::Test {
 protected:
  void SetUp() override {
    VDKeltodata::setTrackerEnabledOnSharedTracker(true);
    tracker = VDKeltodata::sharedTracker();
    statistics = std::make_shared<VDKeltodataTrackSenderStatistics>(tracker->keltodataDAO());
  }
  // The event data of the stored statistics reports.
  std::vector<platform::json::Object> reports() {
    std::vector<platform::json::Object> found;
    for (const auto& t : storedTracks(tracker)) {
      if (t->track.at("path") == "/keltodata/statistics") found.push_back(t->track.at("event_data").as_object());
    }
    return found;
  }
  // Calls on the tracker's queue, where the sender calls them.
  template <class F>
  void run(F&& f) {
    keltodatatest::onQueue(tracker, std::forward<F>(f));
  }

  platform::Ref<VDKeltodata> tracker;
  platform::Ref<VDKeltodataTrackSenderStatistics> statistics;
};

TEST_F(SenderStatistics, HundredthAnswerReportsAndRestarts) {
  auto started = platform::Clock::now();
  platform::MainLoop::main().advanceBy(2);
  run([&] {
    for (int i = 0; i < 97; ++i) statistics->incrementSuccesSendStarted(20, started);
    for (int i = 0; i < 2; ++i) statistics->incrementErrorSendStarted("timed out", started);
  });
  EXPECT_TRUE(reports().empty());
  run([&] { statistics->incrementErrorSendStarted(std::nullopt, started); });
  auto found = reports();
  ASSERT_EQ(found.size(), 1u);
  const auto& report = found[0];
  EXPECT_EQ(report.at("send_counter"), 97);
  EXPECT_EQ(report.at("tracks_counter"), 1940);
  EXPECT_EQ(report.at("errors_counter"), (platform::json::Object{{"timed out", 2}, {"unknown", 1}}));
  EXPECT_EQ(report.at("average_ok_time"), 2.0);
  EXPECT_EQ(report.at("average_error_time"), 2.0);
  EXPECT_TRUE(report.at("last_send_timestamp").is_string());
  EXPECT_TRUE(report.contains("total_pending_tracks"));
  EXPECT_TRUE(report.contains("database_size"));
  EXPECT_EQ(statistics->sendCounter(), 0);
  EXPECT_EQ(statistics->errorCounter(), 0);
  EXPECT_EQ(statistics->trackCounter(), 0);
  EXPECT_TRUE(statistics->errorsDictionary().empty());
  EXPECT_TRUE(statistics->lastSendTimestamp().has_value());  // kept by the restart
}

TEST_F(SenderStatistics, ReportWithoutFailures) {
  statistics->setStatisticsTrackInterval(2);
  auto started = platform::Clock::now();
  run([&] {
    statistics->incrementSuccesSendStarted(3, started);
    statistics->incrementSuccesSendStarted(4, started);
  });
  auto found = reports();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].at("tracks_counter"), 7);
  EXPECT_EQ(found[0].at("average_error_time"), 0.0);
  EXPECT_EQ(found[0].at("errors_counter"), platform::json::Object{});
  EXPECT_EQ(found[0].at("total_pending_tracks"), 0u);
}

TEST_F(SenderStatistics, FreshObjectStartsFromZero) {
  EXPECT_EQ(statistics->statisticsTrackInterval(), 100);
  EXPECT_EQ(statistics->sendCounter() + statistics->errorCounter() + statistics->trackCounter(), 0);
  EXPECT_FALSE(statistics->lastSendTimestamp().has_value());
}

}  // namespace
