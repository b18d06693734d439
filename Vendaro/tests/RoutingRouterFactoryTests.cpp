// The legacy router factory and its routers: which router a link, a payload or an action gives, what the
// router holds, and the campaign and inbound track that a link leaves behind.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDPMS/Campaign/VDPMSManager.h"
#include "Vendaro/Placeholders/Routing/VDNeighbourRouters.h"
#include "Vendaro/Routing/VDDeepLinkingRouters.h"
#include "Vendaro/Routing/VDRouterFactory.h"

namespace {

using platform::json::Object;

class RoutingRouterFactory : public ::testing::Test {
 protected:
  void SetUp() override { VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA"); }

  platform::Ref<VDLegacyRouter> route(const std::string& link) {
    return VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(platform::Url::parse(link));
  }
  std::string routedClass(const std::string& link) {
    auto router = route(link);
    return router ? router->className() : "nothing";
  }
  template <class T>
  platform::Ref<T> routeAs(const std::string& link) {
    auto router = std::dynamic_pointer_cast<T>(route(link));
    EXPECT_TRUE(router) << link;
    return router;
  }
};

TEST_F(RoutingRouterFactory, HostTableInOrderFirstMatchWins) {
  struct Case {
    std::string link;
    std::string router;
  };
  const std::vector<Case> cases = {
      {"kelto://search?q=tv", "VDSearchDeepLinkingRouter"},
      {"kelto://mediations", "VDMyAccountGenericDeeplinkRouter"},
      {"kelto://account_info", "VDMyAccountGenericDeeplinkRouter"},
      {"kelto://buyer_questions", "VDBuyerQuestionsDeepLinkingRouter"},
      {"kelto://seller_questions", "VDSellerQuestionsDeepLinkingRouter"},  // never the "sell" row
      {"kelto://item?id=VDA1", "VDVIPDeepLinkingRouter"},
      {"kelto://home", "VDHomeDeepLinkingRouter"},
      {"kelto://home/navigation", "VDHomeGenericDeepLinkingRouter"},
      {"kelto://classifieds-homes", "VDHomeDeepLinkingRouter"},
      {"kelto://checkout_cart", "VDCartDeepLinkingRouter"},  // "cart" comes before "checkout"
      {"kelto://checkoutv2/VDA123", "VDCheckoutDeepLinkingRouter"},
      {"kelto://checkout_payment_only/VDA123", "VDCheckoutDeepLinkingRouter"},
      {"kelto://checkout", "nothing"},  // no path: the row decides and gives nothing
      {"kelto://my_sales", "VDSalesDeepLinkingRouter"},
      {"kelto://my_purchases", "VDPurchasesDeepLinkingRouter"},
      {"kelto://purchases_and_sales", "VDSalesDeepLinkingRouter"},
      {"kelto://sitesec_enrollment?url=x", "VDSiteSecurityEnrollmentNotificationRouter"},
      {"kelto://generic_landing?url=https%3A%2F%2Fvendaro.com", "VDHomeGenericDeepLinkingRouter"},
      {"kelto://listings/123", "VDNotificationListingsDetailRouter"},
      {"kelto://listings/123?origin=x", "VDListingsDetailDeepLinkingRouter"},
      {"kelto://listings/123/relist", "VDNotificationListingsDetailRouter"},
      {"kelto://listings", "VDListingsDetailDeepLinkingRouter"},
      {"kelto://my_listings/123", "nothing"},  // "listings" alone is an exact test
      {"kelto://reputation/123", "nothing"},
      {"kelto://reputation/me", "VDReputationDeepLinkingRouter"},
      {"kelto://help", "VDMyAccountGenericDeeplinkRouter"},
      {"kelto://loyalty", "VDLoyaltyDeepLinkRouter"},
      {"kelto://suggested_discounts", "VDSuggestedDiscountsDeepLinkingRouter"},
      {"kelto://reviews", "VDMyAccountGenericDeeplinkRouter"},
      {"kelto://messages/1", "VDMessagesDeepLinkingRouter"},
      {"kelto://sell/goal/list", "nothing"},
      {"kelto://sell/listing_type/update?item_id=1", "VDNotificationUpdateListingTypeRouter"},
      {"kelto://kb_balance", "VDHomeGenericDeepLinkingRouter"},
      {"kelto://notification_center", "nothing"},
      {"kelto://categories", "nothing"},
      {"kelto://login", "nothing"},
      {"https://vendaro.com/item?id=1", "nothing"},
      {"KELTO://item?id=1", "nothing"},  // the scheme is compared exactly
  };
  for (const auto& c : cases) EXPECT_EQ(routedClass(c.link), c.router) << c.link;
}

TEST(RoutingRouterFactoryWithoutSite, GivesNothingAndStoresNothing) {
  ASSERT_FALSE(VDCoreUserDefaults::coreUserDefaults()->siteId());
  EXPECT_FALSE(VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(
      platform::Url::parse("kelto://item?id=VDA1&tool=123")));
  EXPECT_FALSE(VDPMSManager::sharedInstance()->currentPMS());
  EXPECT_FALSE(VDRouterFactory::sharedInstance()->canRouteForURL(std::nullopt));
}

TEST_F(RoutingRouterFactory, CheckoutRouterFields) {
  auto congrats = routeAs<VDCheckoutDeepLinkingRouter>("kelto://checkout/congrats?order_id=5");
  EXPECT_TRUE(congrats->congrats());
  EXPECT_FALSE(congrats->itemId());
  EXPECT_EQ(congrats->orderId(), "5");

  auto item = routeAs<VDCheckoutDeepLinkingRouter>("kelto://checkout/VDA123?variation_id=7&quantity=2");
  EXPECT_FALSE(item->congrats());
  EXPECT_EQ(item->itemId(), "VDA123");
  EXPECT_EQ(item->variationId(), "7");
  EXPECT_EQ(item->quantity(), "2");
  EXPECT_FALSE(item->paymentId());
  EXPECT_FALSE(item->orderId());
}

TEST_F(RoutingRouterFactory, QueryAndDeepLinkShapes) {
  auto vip = routeAs<VDVIPDeepLinkingRouter>("kelto://item?source=home");
  EXPECT_FALSE(vip->itemId());
  EXPECT_EQ(vip->source(), "home");
  EXPECT_EQ(vip->pmsType(), 2);

  EXPECT_FALSE(routeAs<VDSiteSecurityEnrollmentNotificationRouter>("kelto://sitesec_enrollment")->url());
  EXPECT_EQ(routeAs<VDSiteSecurityEnrollmentNotificationRouter>("kelto://sitesec_enrollment?url=a+b%2B")->url(),
            "a b+");

  auto home = routeAs<VDHomeDeepLinkingRouter>("kelto://home/x");
  auto generic = routeAs<VDHomeGenericDeepLinkingRouter>("kelto://generic_landing?url=y");
  EXPECT_TRUE(home->popToRootViewController());
  EXPECT_FALSE(generic->popToRootViewController());
  EXPECT_EQ(home->deeplink()->absoluteString(), "kelto://home/x");

  auto loyalty = routeAs<VDLoyaltyDeepLinkRouter>("kelto://loyalty/levels");
  EXPECT_EQ(loyalty->deepLink()->absoluteString(), "kelto://loyalty/levels");
  auto search = routeAs<VDSearchDeepLinkingRouter>("kelto://search?as_word=tv");
  EXPECT_EQ(search->deeplink()->absoluteString(), "kelto://search?as_word=tv");
  EXPECT_EQ(search->pmsType(), 1);

  auto listing = routeAs<VDListingsDetailDeepLinkingRouter>("kelto://listings/123?origin=x");
  EXPECT_EQ(listing->pathComponents(), (std::vector<std::string>{"/", "123"}));
}

TEST_F(RoutingRouterFactory, ItemLinkStoresCampaignAndTrack) {
  ASSERT_TRUE(route("kelto://item?id=VDA123&tool=123&word=tv"));
  auto campaign = VDPMSManager::sharedInstance()->currentPMS();
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->toolId(), "123");
  EXPECT_EQ(campaign->query(), "tv");
  EXPECT_EQ(campaign->type(), 2);

  auto track = VDDeepLinkingRouter::inboundTrafficTrack(Object{{"id", "VDA123"}, {"tool", "123"}, {"word", "tv"}},
                                                        "kelto://item?id=VDA123&tool=123&word=tv");
  ASSERT_TRUE(track);
  EXPECT_EQ(track->mTrack()->path, "/traffic/inbound/matt");
  EXPECT_EQ(track->mTrack()->eventData, (Object{{"tool", "123"}, {"word", "tv"}, {"go", "VDA123"}}));
}

TEST_F(RoutingRouterFactory, LinksBuiltFromTheDeepLinkStoreNoCampaign) {
  ASSERT_TRUE(route("kelto://cart?tool=123"));
  EXPECT_FALSE(VDPMSManager::sharedInstance()->currentPMS());
  ASSERT_TRUE(route("kelto://checkout/VDA1?tool=123"));
  EXPECT_FALSE(VDPMSManager::sharedInstance()->currentPMS());
  // The inbound track still goes out, with the whole link as destination.
  auto track = VDDeepLinkingRouter::inboundTrafficTrack(Object{{"tool", "123"}}, "kelto://cart?tool=123");
  ASSERT_TRUE(track);
  EXPECT_EQ(track->mTrack()->eventData.at("go"), "kelto://cart?tool=123");
}

TEST_F(RoutingRouterFactory, CampaignCaptureRules) {
  ASSERT_TRUE(route("kelto://item?id=VDA1&tool=12x"));  // not a well-formed tool id
  EXPECT_FALSE(VDPMSManager::sharedInstance()->currentPMS());
  ASSERT_TRUE(route("kelto://item?id=VDA1&tool=55&ignorePMS=true"));
  EXPECT_FALSE(VDPMSManager::sharedInstance()->currentPMS());
  ASSERT_TRUE(route("kelto://search?tool=77"));
  ASSERT_TRUE(VDPMSManager::sharedInstance()->currentPMS());
  EXPECT_EQ(VDPMSManager::sharedInstance()->currentPMS()->type(), 1);

  EXPECT_FALSE(VDDeepLinkingRouter::inboundTrafficTrack(Object{{"tool", ""}}, "kelto://x"));
  EXPECT_FALSE(VDDeepLinkingRouter::inboundTrafficTrack(Object{{"id", "1"}}, "kelto://x"));
  auto withGo = VDDeepLinkingRouter::inboundTrafficTrack(Object{{"tool", "1"}, {"go", "g"}, {"id", "i"}}, "u");
  EXPECT_EQ(withGo->mTrack()->eventData.at("go"), "g");
  auto noUrl = VDDeepLinkingRouter::inboundTrafficTrack(Object{{"tool", "1"}}, std::nullopt);
  EXPECT_FALSE(noUrl->mTrack()->eventData.contains("go"));
}

platform::Ref<VDNotificationPayload> payload(Object dictionary) {
  auto payload = std::make_shared<VDNotificationPayload>();
  payload->initWithDictionary(dictionary);
  return payload;
}

platform::Ref<VDNotificationPayloadAction> action(const std::string& identifier) {
  auto action = std::make_shared<VDNotificationPayloadAction>();
  action->setIdentifier(identifier);
  return action;
}

TEST_F(RoutingRouterFactory, PayloadRouters) {
  auto factory = VDRouterFactory::sharedInstance();
  struct Case {
    Object payload;
    std::optional<std::string> action;
    std::string router;
  };
  const std::vector<Case> cases = {
      {{{"notification_type", "feedback"}}, "favorite", "VDSiteSecurityFeedbackNotificationRouter"},
      {{{"notification_type", "security_code"}}, std::nullopt, "VDSiteSecurityCodeNotificationRouter"},
      {{{"notification_type", "security-account_validation"}},
       std::nullopt,
       "VDSiteSecurityAccountValidationNotificationRouter"},
      {{{"notification_type", "security_account_validation"}}, std::nullopt, "nothing"},
      {{{"notification_type", "sell"}}, std::nullopt, "VDNotificationSellActionRouter"},
      {{{"notification_type", "questions"}}, "answer", "VDNotificationAnswerQuestionActionRouter"},
      {{{"notification_type", "orders"}}, "contract", "VDNotificationURLActionRouter"},
      {{{"notification_type", "orders"}}, "coordinate", "VDNotificationAskQuestionActionRouter"},
      {{{"notification_type", "orders"}}, "unknown", "nothing"},
      {{{"notification_type", "news"}, {"url", "kelto://cart"}}, std::nullopt, "VDCartDeepLinkingRouter"},
      {{{"notification_type", "news"}, {"url", "not a url"}}, std::nullopt, "nothing"},
      {{{"notification_type", "news"}}, std::nullopt, "nothing"},
  };
  for (const auto& c : cases) {
    auto router = factory->createRouterForPayloadActionResponseInfo(
        payload(c.payload), c.action ? action(*c.action) : nullptr, Object{{"text", "hi"}});
    EXPECT_EQ(router ? router->className() : "nothing", c.router) << platform::json::stringify(c.payload);
  }

  auto fromUrl = factory->createRouterForPayload(payload({{"url", "kelto://item?id=VDA1"}}));
  ASSERT_TRUE(fromUrl);
  EXPECT_TRUE(fromUrl->notificationPayload());
  auto sell = std::dynamic_pointer_cast<VDNotificationActionRouter>(factory->createRouterForPayloadActionResponseInfo(
      payload({{"notification_type", "sell"}}), action("show"), Object{{"text", "hi"}}));
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->action()->identifier(), "show");
  EXPECT_EQ(sell->responseInfo(), (Object{{"text", "hi"}}));
  EXPECT_FALSE(factory->createRouterForPayload(nullptr));
}

}  // namespace
