#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"

namespace {

class AnalyticsFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    facade = VDAnalyticsFacade::sharedInstance();
    facade->setTrackingKeys({{"VDA", "UA-1"}, {"VDB", "UA-2"}});
    facade->setAppName("Vendaro");
  }

  std::vector<VDAnalyticsHit> hits() const { return VDAnalyticsHits::sharedInstance()->sentHits(); }
  platform::Ref<VDAnalyticsHitTracker> tracker(const std::string& id) const {
    return VDAnalyticsHits::sharedInstance()->trackerWithTrackingId(id);
  }

  platform::Ref<VDAnalyticsFacade> facade;
};

TEST_F(AnalyticsFacadeTest, ConfiguresTheSdkForDryRunAtCreation) {
  auto sdk = VDAnalyticsHits::sharedInstance();
  EXPECT_TRUE(facade->isEnabled());
  EXPECT_TRUE(sdk->dryRun());
  EXPECT_EQ(sdk->dispatchInterval(), 60);
  EXPECT_EQ(sdk->logger()->logLevel(), 3u);
  EXPECT_FALSE(sdk->trackUncaughtExceptions());
}

TEST_F(AnalyticsFacadeTest, ScreenHitCarriesTrackerFieldsDimensionsAndPath) {
  facade->setCustomDimension({{1, "seller"}, {7, "VDA"}});
  ASSERT_TRUE(facade->trackScreenWithPath("/vip", "VDA", "42", std::nullopt, VDAnalyticsCustomDimensions{{3, "new"}}));

  auto sent = hits();
  ASSERT_EQ(sent.size(), 1u);
  const auto& hit = sent[0];
  EXPECT_EQ(hit.trackingId, "UA-1");
  EXPECT_EQ(hit.field(kVDAnalyticsHitType), "screenview");
  EXPECT_EQ(hit.field(kVDAnalyticsHitScreenName), "/vip");
  EXPECT_EQ(hit.field(kVDAnalyticsHitAppName), "Vendaro");
  EXPECT_EQ(hit.field(kVDAnalyticsHitUseSecure), "0");
  EXPECT_EQ(hit.field(kVDAnalyticsHitSampleRate), "100.0");
  EXPECT_EQ(hit.field("&uid"), "42");
  EXPECT_EQ(hit.field("&cd1"), "seller");
  EXPECT_EQ(hit.field("&cd7"), "VDA");
  EXPECT_EQ(hit.field("&cd3"), "new");
  // The per-hit dimension goes with the hit, not onto the tracker.
  EXPECT_EQ(tracker("UA-1")->get("&cd3"), std::nullopt);
}

TEST_F(AnalyticsFacadeTest, EventHitCarriesCategoryActionLabelAndValue) {
  ASSERT_TRUE(facade->trackEventWithAction("buy", "checkout", "blue", 3, VDAnalyticsCustomDimensions{{2, "x"}}, "VDB",
                                           std::nullopt, 5));
  ASSERT_TRUE(facade->trackEventWithAction("share", "vip", "VDB", std::nullopt, std::nullopt));
  auto sent = hits();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].trackingId, "UA-2");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitType), "event");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventCategory), "checkout");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventAction), "buy");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventLabel), "blue");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitEventValue), "3");
  EXPECT_EQ(sent[0].field("&cd2"), "x");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitSampleRate), "5.0");
  EXPECT_FALSE(sent[1].hasField(kVDAnalyticsHitEventLabel));
  EXPECT_FALSE(sent[1].hasField(kVDAnalyticsHitEventValue));
  // A user id that is gone is taken off the tracker.
  EXPECT_FALSE(sent[1].hasField("&uid"));
}

TEST_F(AnalyticsFacadeTest, SampleRateIsWrittenWithOneDecimal) {
  struct Case {
    std::optional<double> rate;
    std::string text;
  };
  for (const auto& c : {Case{std::nullopt, "100.0"}, Case{5, "5.0"}, Case{12.34, "12.3"}, Case{0.25, "0.2"}}) {
    ASSERT_TRUE(facade->getClientIdForKey("VDA", std::nullopt, c.rate));
    EXPECT_EQ(tracker("UA-1")->get(kVDAnalyticsHitSampleRate), c.text);
  }
}

TEST_F(AnalyticsFacadeTest, DisabledFacadeDropsHitsWithoutCheckingArguments) {
  facade->setEnabled(false);
  facade->setCampaignInfo("utm_source=mail");
  EXPECT_TRUE(facade->trackScreenWithPath(std::nullopt, "VDA", std::nullopt, std::nullopt));
  EXPECT_TRUE(facade->trackEventWithAction("", std::nullopt, "VDA", std::nullopt, std::nullopt));
  EXPECT_TRUE(hits().empty());
  EXPECT_TRUE(platform::failedAssertions().empty());
  EXPECT_EQ(facade->campaignInfo(), "utm_source=mail");
  // Client id and header keep working.
  EXPECT_TRUE(facade->getClientIdForKey("VDA", std::nullopt, std::nullopt));
  EXPECT_NE(facade->buildXGADataHeaderWithKey("VDA", std::nullopt, std::nullopt, std::nullopt), "");
}

TEST_F(AnalyticsFacadeTest, MissingPathActionOrCategoryIsAnErrorAndKeepsTheCampaign) {
  facade->setCampaignInfo("utm_source=mail");
  std::vector<platform::Status> results = {
      facade->trackScreenWithPath(std::nullopt, "VDA", std::nullopt, std::nullopt),
      facade->trackScreenWithPath("", "VDA", std::nullopt, std::nullopt),
      facade->trackEventWithAction(std::nullopt, "vip", "VDA", std::nullopt, std::nullopt),
      facade->trackEventWithAction("buy", "", "VDA", std::nullopt, std::nullopt),
  };
  for (const auto& result : results) {
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().domain, kVDAnalyticsIllegalArgumentException);
  }
  EXPECT_EQ(platform::failedAssertions().size(), results.size());
  EXPECT_TRUE(hits().empty());
  EXPECT_EQ(facade->campaignInfo(), "utm_source=mail");
}

TEST_F(AnalyticsFacadeTest, CampaignGoesWithTheNextHitOnly) {
  facade->setCampaignInfo("utm_source=mail&utm_keyword=red%20shoes&utm_campaign=sale&utm_keyword=boots");
  EXPECT_EQ(facade->campaignInfo(), "utm_source=mail&utm_term=red%20shoes&utm_campaign=sale&utm_term=boots");
  ASSERT_TRUE(facade->trackEventWithAction("open", "app", "VDA", std::nullopt, std::nullopt));
  ASSERT_TRUE(facade->trackScreenWithPath("/home", "VDA", std::nullopt, std::nullopt));
  auto sent = hits();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitCampaignPrefix + "utm_source"), "mail");
  EXPECT_EQ(sent[0].field(kVDAnalyticsHitCampaignPrefix + "utm_campaign"), "sale");
  EXPECT_TRUE(sent[0].hasField(kVDAnalyticsHitCampaignPrefix + "utm_term"));
  EXPECT_FALSE(sent[0].hasField(kVDAnalyticsHitCampaignPrefix + "utm_keyword"));
  EXPECT_FALSE(sent[1].hasField(kVDAnalyticsHitCampaignPrefix + "utm_source"));
  EXPECT_EQ(facade->campaignInfo(), std::nullopt);
}

TEST_F(AnalyticsFacadeTest, CampaignWaitsWhileTheKeyHasNoTracker) {
  facade->setCampaignInfo("utm_source=mail");
  EXPECT_TRUE(facade->trackScreenWithPath("/home", "VDC", std::nullopt, std::nullopt));
  EXPECT_TRUE(hits().empty());
  EXPECT_TRUE(platform::log::containsText("not initialized"));
  EXPECT_EQ(facade->campaignInfo(), "utm_source=mail");
}

TEST_F(AnalyticsFacadeTest, NewAppWideDimensionsReplaceTheOldButLeaveTrackersAsTheyAre) {
  facade->setCustomDimension({{1, "a"}, {2, "b"}});
  ASSERT_TRUE(facade->trackScreenWithPath("/one", "VDA", std::nullopt, std::nullopt));
  facade->setCustomDimension({{1, "c"}});
  EXPECT_EQ(facade->globalCustomDimensions(), (VDAnalyticsCustomDimensions{{1, "c"}}));
  ASSERT_TRUE(facade->trackScreenWithPath("/two", "VDA", std::nullopt, std::nullopt));
  auto sent = hits();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].field("&cd1"), "c");
  EXPECT_EQ(sent[1].field("&cd2"), "b");
}

TEST_F(AnalyticsFacadeTest, HeaderValueHoldsClientIdAppNameAndEscapedParameters) {
  auto clientId = facade->getClientIdForKey("VDA", std::nullopt, std::nullopt);
  ASSERT_TRUE(clientId);
  EXPECT_EQ(facade->getClientIdForKey("VDB", std::nullopt, std::nullopt), clientId) << "one client id per install";

  EXPECT_EQ(facade->buildXGADataHeaderWithKey("VDA", "42", std::nullopt, platform::json::Object{{"p", 1}}),
            "cid=" + *clientId + "&an=Vendaro&p=1");
  EXPECT_EQ(facade->buildXGADataHeaderWithKey("VDA", std::nullopt, std::nullopt, std::nullopt),
            "cid=" + *clientId + "&an=Vendaro");
  // Values from elsewhere can neither add parameters nor break the header line.
  facade->setAppName("Vendaro App");
  EXPECT_EQ(facade->buildXGADataHeaderWithKey("VDA", std::nullopt, std::nullopt,
                                              platform::json::Object{{"q", "a&b=c\r\nX-Evil: 1"}, {"n", 2.5}}),
            "cid=" + *clientId + "&an=Vendaro%20App&q=a%26b%3Dc%0D%0AX-Evil:%201&n=2.5");
  EXPECT_EQ(facade->buildXGADataHeaderWithKey("VDC", std::nullopt, std::nullopt, platform::json::Object{{"p", 1}}), "");
  EXPECT_EQ(facade->getClientIdForKey("VDC", std::nullopt, std::nullopt), std::nullopt);
}

TEST_F(AnalyticsFacadeTest, LogLevelOutsideTheScaleBecomesZero) {
  auto logger = VDAnalyticsHits::sharedInstance()->logger();
  facade->setLogLevel(4);
  EXPECT_EQ(logger->logLevel(), 4u);
  facade->setLogLevel(7);
  EXPECT_EQ(logger->logLevel(), 0u);
}

}  // namespace
