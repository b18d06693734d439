#include <gtest/gtest.h>

#include <mutex>

#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Services/VDNavigationTracker.h"

namespace {

// Keeps what the tracker stores, in memory.
class RecordingStore : public VDKeltodataDAO {
 public:
  std::vector<VDKeltodataTrackModel> tracks;

  int64_t insertTrackWithDateToStream(const VDKeltodataTrackModel& track, const std::optional<platform::Date>&,
                                      const std::string&) override {
    tracks.push_back(track);
    return static_cast<int64_t>(tracks.size());
  }
  uint64_t getTrackCount() override { return 0; }
  uint64_t getTrackCountForStream(const std::string&) override { return 0; }
  VDKeltodataTrackPool getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(bool, uint64_t, const std::string&,
                                                                                    platform::Error*) override {
    return {};
  }
  VDKeltodataTrackPool getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(
      bool, uint64_t, const std::string&, platform::Error*) override {
    return {};
  }
  bool deleteTrack(int64_t) override { return true; }
  bool incrementRetries(int64_t) override { return true; }
  void deleteTracksOlderThan(platform::Date) override {}
  int64_t shrinkTracks(uint64_t) override { return 0; }
  void deleteTracks() override {}
  int64_t getStorageSize() override { return 0; }
};

class NavigationTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tracker = VDKeltodata::sharedTracker();
    tracker->setKeltodataDAO(store);
    tracker->setTrackerEnabled(true);
    VDAnalyticsFacade::sharedInstance()->setTrackingKeys({{"VDA", "UA-1"}});
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
    VDSiteConfigManager::sharedInstance()->setSampleRateForSiteId(50, "VDA");
  }
  void TearDown() override { tracker->setTrackerEnabled(false); }

  std::vector<VDKeltodataTrackModel> storedTracks() {
    tracker->serialQueue()->sync([] {});
    return store->tracks;
  }
  static std::vector<VDAnalyticsHit> hits() { return VDAnalyticsHits::sharedInstance()->sentHits(); }

  platform::Ref<VDKeltodata> tracker;
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

}  // namespace

TEST_F(NavigationTrackerTest, OneSelectionGivesOneEventToEachTracker) {
  VDSession::Values values;
  values.accessToken = "token";
  values.userId = "77";
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));

  VDNavigationTracker::trackNavigationTabBarEvent("BOOKMARKS");

  auto tracks = storedTracks();
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].path, "/navigation/tabs");
  EXPECT_EQ(tracks[0].type, "event");
  EXPECT_EQ(tracks[0].eventData.at("tab"), "BOOKMARKS");
  EXPECT_EQ(tracks[0].eventData.at("action"), "TAB_SELECTED");

  auto sent = hits();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].trackingId, "UA-1");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventAction), "TAB_SELECTED");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventCategory), "TAB_SELECTED");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventLabel), "BOOKMARKS");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitSampleRate), "50.0");
  EXPECT_EQ(sent[0].field("&uid"), "77");
}

TEST_F(NavigationTrackerTest, LoggedOutAnalyticsEventHasNoUser) {
  VDNavigationTracker::trackNavigationTabBarEvent("HOME");
  auto sent = hits();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].hasField("&uid"));
  ASSERT_EQ(storedTracks().size(), 1u);
  EXPECT_EQ(storedTracks()[0].eventData.at("tab"), "HOME");
}

TEST_F(NavigationTrackerTest, SwitchedOffAnalyticsDropsOnlyItsEvent) {
  VDAnalyticsFacade::sharedInstance()->setEnabled(false);
  VDNavigationTracker::trackNavigationTabBarEvent("MY_ACCOUNT");
  EXPECT_TRUE(hits().empty());
  ASSERT_EQ(storedTracks().size(), 1u);
  EXPECT_EQ(storedTracks()[0].eventData.at("tab"), "MY_ACCOUNT");
}
