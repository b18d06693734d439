#include <gtest/gtest.h>

#include "VDAnalyticsHits/Hits/VDAnalyticsHitBuilder.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"

namespace {

TEST(AnalyticsHitsTest, OneTrackerPerTrackingIdAndNoneForAnEmptyId) {
  auto sdk = VDAnalyticsHits::sharedInstance();
  EXPECT_EQ(sdk->trackerWithTrackingId("UA-1"), sdk->trackerWithTrackingId("UA-1"));
  EXPECT_NE(sdk->trackerWithTrackingId("UA-1"), sdk->trackerWithTrackingId("UA-2"));
  EXPECT_EQ(sdk->trackerWithTrackingId(""), nullptr);
}

TEST(AnalyticsHitsTest, SentHitOverlaysItsFieldsOnTheTrackers) {
  auto sdk = VDAnalyticsHits::sharedInstance();
  auto tracker = sdk->trackerWithTrackingId("UA-1");
  tracker->set("&an", "Vendaro");
  tracker->set("&cd1", "a");
  tracker->send(VDAnalyticsHitBuilder::createScreenView().set("&cd1", "b").build());
  tracker->set("&an", std::nullopt);
  tracker->send(VDAnalyticsHitBuilder::createEvent("c", "a", std::nullopt, 2.5).build());

  auto sent = sdk->sentHits();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].field("&cd1"), "b");
  EXPECT_EQ(sent[0].field("&an"), "Vendaro");
  EXPECT_TRUE(sent[0].hasField(kVDAnalyticsHitClientId));
  EXPECT_FALSE(sent[1].hasField("&an"));
  EXPECT_EQ(sent[1].field(kVDAnalyticsHitEventValue), "2.5");
  EXPECT_EQ(tracker->sentHits().size(), 2u);
  EXPECT_EQ(tracker->get("&cd1"), "a");
}

TEST(AnalyticsHitsTest, CampaignParametersAreTakenFromAQueryOrUrl) {
  auto fields =
      VDAnalyticsHitBuilder::createScreenView()
          .setCampaignParametersFromUrl("kelto://home?utm_source=a%20b&word=x&utm_medium&bad=%zz&utm_term=%E2%82%AC#f")
          .build();
  EXPECT_EQ(fields[kVDAnalyticsHitCampaignPrefix + "utm_source"], "a b");
  EXPECT_EQ(fields[kVDAnalyticsHitCampaignPrefix + "utm_term"], "\xE2\x82\xAC");
  EXPECT_FALSE(fields.count(kVDAnalyticsHitCampaignPrefix + "word"));
  EXPECT_FALSE(fields.count(kVDAnalyticsHitCampaignPrefix + "utm_medium"));
}

}  // namespace
