#include <gtest/gtest.h>

#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "Vendaro/Services/VDCampaignsManager.h"

namespace {

std::optional<std::string> campaignAfterOpening(const std::string& link) {
  auto url = platform::Url::parse(link);
  EXPECT_TRUE(url) << link;
  VDCampaignsManager::sharedInstance()->handleDeepLinking(*url);
  return VDAnalyticsFacade::sharedInstance()->campaignInfo();
}

}  // namespace

TEST(ServicesCampaigns, FirstMatchingAttributionBecomesTheCampaign) {
  struct Case {
    const char* link;
    std::optional<std::string> campaign;
  };
  const Case cases[] = {
      // Click identifier before UTM parameters.
      {"kelto://item?id=VDA1&gclid=abc&utm_source=news", "gclid=abc"},
      // A referrer that holds UTM data wins over the query's own, and is taken as it is.
      {"kelto://item?referrer=utm_source%3Dref%26utm_medium%3Dcpc&utm_source=news", "utm_source=ref&utm_medium=cpc"},
      {"kelto://item?referrer=gclid%3Dxyz", "gclid=xyz"},
      // UTM parameters in their fixed order, only those present.
      {"kelto://item?utm_term=x&utm_source=news", "utm_source=news&utm_term=x"},
      {"kelto://item?utm_id=9&utm_campaign=c&utm_medium=m&utm_source=s",
       "utm_source=s&utm_medium=m&utm_campaign=c&utm_id=9"},
      // Values are encoded: a decoded "&" or "=" from the link never adds a parameter.
      {"kelto://item?utm_source=x%26utm_campaign%3Devil", "utm_source=x%26utm_campaign%3Devil"},
      {"kelto://item?utm_source=s&utm_term=a%20b", "utm_source=s&utm_term=a%20b"},
      {"kelto://item?gclid=g%26utm_source%3Dx", "gclid=g%26utm_source%3Dx"},
      // A valid campaign tool.
      {"kelto://item?id=VDA123&tool=55",
       "utm_source=pmsapp&utm_medium=affiliate&utm_campaign=defautl&utm_term=tool:55&utm_id=pms-tool:55"},
      // Invalid tool ids, a tool only inside the referrer, a referrer without attribution, no query.
      {"kelto://item?tool=055", std::nullopt},
      {"kelto://item?tool=abc", std::nullopt},
      {"kelto://item?referrer=tool%3D55", std::nullopt},
      {"kelto://item?referrer=a%3Db", std::nullopt},
      {"kelto://item", std::nullopt},
      // A referrer whose inner encoding is broken gives no referrer data; the query's UTM still counts.
      {"kelto://item?referrer=%2525zz&utm_source=s", "utm_source=s"},
  };
  for (const auto& c : cases) {
    VDAnalyticsFacade::sharedInstance()->setCampaignInfo(std::nullopt);
    EXPECT_EQ(campaignAfterOpening(c.link), c.campaign) << c.link;
  }
}

TEST(ServicesCampaigns, LinkWithoutAttributionKeepsThePreviousCampaign) {
  VDAnalyticsFacade::sharedInstance()->setCampaignInfo("utm_source=old");
  EXPECT_EQ(campaignAfterOpening("kelto://home?x=1"), "utm_source=old");
}

TEST(ServicesCampaigns, ReferrerParameters) {
  EXPECT_EQ(VDCampaignsManager::getCampaignParametersFromReferrer(std::nullopt), std::nullopt);
  EXPECT_EQ(VDCampaignsManager::getCampaignParametersFromReferrer("%zz"), platform::json::Object{});
  // Parts without exactly one "=" are skipped; a later key wins.
  EXPECT_EQ(VDCampaignsManager::getCampaignParametersFromReferrer("a%3D1%26b%26c%3D1%3D2%26a%3D3"),
            (platform::json::Object{{"a", "3"}}));
}

TEST(ServicesCampaigns, PushPayloadOnlyOfTheDeepLinkingType) {
  auto facade = VDAnalyticsFacade::sharedInstance();
  facade->setCampaignInfo(std::nullopt);
  VDCampaignsManager::sharedInstance()->handleRemoteNotification(
      {{"notification_type", "news"}, {"url", "kelto://item?utm_source=push"}});
  EXPECT_EQ(facade->campaignInfo(), std::nullopt);
  VDCampaignsManager::sharedInstance()->handleRemoteNotification({{"notification_type", "deep_linking"}, {"url", 5}});
  VDCampaignsManager::sharedInstance()->handleRemoteNotification({{"notification_type", "deep_linking"}});
  EXPECT_EQ(facade->campaignInfo(), std::nullopt);
  VDCampaignsManager::sharedInstance()->handleRemoteNotification(
      {{"notification_type", "deep_linking"}, {"url", "kelto://item?utm_source=push"}});
  EXPECT_EQ(facade->campaignInfo(), "utm_source=push");
}
