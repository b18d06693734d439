#include <gtest/gtest.h>

#include "Foundation/Defaults/UserDefaults.h"
#include "VDVIP/Services/VDVIPService.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPNews.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VIPTestSupport.h"

using platform::json::Object;
using testserver::Answer;
using viptest::VIPServerTest;

namespace {

TEST_F(VIPServerTest, ProductAdClickGoesToItsAddressWithoutTheUsersToken) {
  viptest::signIn();
  server.route("GET", "/ads/click/VDA555", Answer::json("{}"));
  auto click = VDVIPProductAdService::productAdServiceWithClickURL("https://frontend.vendaro.com/ads/click/VDA555");
  ASSERT_TRUE(click);
  click->dispatch();
  ASSERT_TRUE(server.waitForRequests(1));
  auto request = server.requests().front();
  EXPECT_EQ(request.path, "/ads/click/VDA555");
  EXPECT_FALSE(request.header("Authorization"));
  EXPECT_FALSE(request.header("X-Client-Info"));
  EXPECT_FALSE(VDVIPProductAdService::productAdServiceWithClickURL(""));
  EXPECT_FALSE(VDVIPProductAdService::productAdServiceWithClickURL("javascript:alert(1)"));
}

TEST_F(VIPServerTest, DeferredSectionsAskForTheirIdsInOrder) {
  server.route("GET", "/vips/VDA123/sections", Answer::json(viptest::fixtureText("vip_VDA123_sections.json")));
  auto page = std::make_shared<VDVIP>(viptest::fixtureJson("vip_VDA123.json"));
  auto service = VDVIPService::vipServiceForSectionsIdsVipObject({"s7", "s9"}, page);
  std::optional<VDVIPSections> added;
  service->setSuccessBlock([&](const auto&, const std::any& result) { added = std::any_cast<VDVIPSections>(result); });
  service->dispatch();
  ASSERT_TRUE(waitFor([&] { return added.has_value(); }));
  EXPECT_EQ(server.lastRequest()->query, "ids=s7,s9");
  EXPECT_EQ(added->size(), 2u);
  EXPECT_EQ(page->sections->back()->type, "technical_specifications");
  EXPECT_FALSE(page->sections->front()->isDeferred());
}

TEST(VIPNewsTest, NewsIsShownOnceUnderItsOwnKeyPrefix) {
  EXPECT_TRUE(VDVIPNewsUtils::shouldShowNewsWithId("n1"));
  VDVIPNewsUtils::markNewsIdAsShown("n1");
  EXPECT_FALSE(VDVIPNewsUtils::shouldShowNewsWithId("n1"));
  EXPECT_TRUE(platform::UserDefaults::standard()->boolForKey("VDVIPNewsShown.n1"));
  EXPECT_FALSE(platform::UserDefaults::standard()->object("n1"));  // never another owner's key
  EXPECT_FALSE(VDVIPNewsUtils::shouldShowNewsWithId(std::nullopt));
}

TEST(VIPAnalyticsTest, DefaultDimensionsOfACoreAndAClassifiedItem) {
  VDVIP core(viptest::fixtureJson("vip_VDA123.json"));
  auto analytics = VDVIPAnalyticUtils::sharedInstance();
  auto d = analytics->buildDefaultCustomDimensionsWithVipInfoStatusDicAndBuyingModeDic(
      core, VDVIPViewController::statusNames(), VDVIPViewController::buyingModeNames());
  EXPECT_EQ(d[7], "MARKETPLACE");
  EXPECT_EQ(d[8], "CORE");
  EXPECT_FALSE(d.contains(19));
  EXPECT_EQ(d[3], "{'VDA1000':'Electrónica'}");
  EXPECT_TRUE(d.contains(4));
  EXPECT_FALSE(d.contains(5));
  EXPECT_EQ(d[38], "buy_it_now");
  EXPECT_EQ(d[39], "active");
  EXPECT_EQ(d[67], "High");
  EXPECT_EQ(d[66], "false");
  EXPECT_FALSE(d.contains(89));

  VDVIP estate(viptest::fixtureJson("vip_VDA200.json"));
  estate.mainInfo->status = static_cast<VDVIPItemStatus>(9);
  auto e = analytics->buildDefaultCustomDimensionsWithVipInfoStatusDicAndBuyingModeDic(
      estate, VDVIPViewController::statusNames(), VDVIPViewController::buyingModeNames());
  EXPECT_EQ(e[7], "CLASSIFIED");
  EXPECT_EQ(e[8], "REAL_ESTATE");
  EXPECT_EQ(e[39], "UNKNOWN");
  EXPECT_EQ(analytics->customDimensions(), e);
}

TEST(VIPTrackBuilderTest, TracksCarryTheBillboardPositionUntilItIsCleared) {
  VDVIPKeltodataTrackerHelper::setBillboardClickedPosition(platform::json::Value(3));
  auto track = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/vip/x");
  EXPECT_TRUE(track->mTrack()->eventData.contains("billboard_clicked_position"));
  VDVIPKeltodataTrackerHelper::clearBillboardClickedPosition();
  auto later = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/vip/x");
  EXPECT_FALSE(later->mTrack()->eventData.contains("billboard_clicked_position"));
}

TEST(VIPUtilsTest, RatingRoundingItemIdsAndTrustedPages) {
  const std::pair<double, double> ratings[] = {{3.2, 3.0}, {3.3, 3.5}, {3.7, 3.5}, {3.8, 4.0},
                                               {0.5, 0.5}, {0.2, 0.0}, {0.9, 1.0}, {7, 5}};
  for (auto [given, expected] : ratings) EXPECT_DOUBLE_EQ(VDVIPUtils::reviewRatingRound(given), expected) << given;
  EXPECT_TRUE(VDVIPUtils::isValidItemId("VDA123"));
  for (const char* bad : {"VDA", "vda123", "VDA12x", "../VDA1", "VDA1/2", ""})
    EXPECT_FALSE(VDVIPUtils::isValidItemId(bad)) << bad;
  EXPECT_TRUE(VDVIPUtils::isTrustedWebURL("https://www.vendaro.com.ar/noindex/profile/VDA1"));
  EXPECT_FALSE(VDVIPUtils::isTrustedWebURL("http://www.vendaro.com.ar/x"));
  EXPECT_FALSE(VDVIPUtils::isTrustedWebURL("https://evil.example/x"));
  EXPECT_FALSE(vdvip_nonEmpty(std::string(" \n ")));
  EXPECT_EQ(VDVIPUtils::imageNameForIconName("payment_green"), "VDVIPPaymentGreen");
  EXPECT_FALSE(VDVIPUtils::imageNameForIconName("   "));
}

}  // namespace

#include "VDVIP/Views/VDVIPWebView.h"

namespace {

TEST(VIPWebViewTest, TheSessionGoesOnlyToTheMarketplacesHttpsPages) {
  const std::string page = "https://www.vendaro.com.ar/noindex/services/VDA1/payments";
  EXPECT_FALSE(VDVIPWebView::addHeaders(platform::HttpRequest(page)).header("ACCESS_TOKEN"));  // signed out
  viptest::signIn();
  EXPECT_EQ(VDVIPWebView::addHeaders(platform::HttpRequest(page)).header("ACCESS_TOKEN"), "test-token");
  EXPECT_FALSE(VDVIPWebView::addHeaders(platform::HttpRequest("https://evil.example/x")).header("ACCESS_TOKEN"));
  EXPECT_FALSE(VDVIPWebView::addHeaders(platform::HttpRequest("http://www.vendaro.com.ar/x")).header("ACCESS_TOKEN"));
  auto view = std::make_shared<VDVIPWebView>();
  view->loadRequest(platform::HttpRequest(page));
  ASSERT_TRUE(view->lastRequest());
  EXPECT_EQ(view->lastRequest()->header("ACCESS_TOKEN"), "test-token");
}

}  // namespace
