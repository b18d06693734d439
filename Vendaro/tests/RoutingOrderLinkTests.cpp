// Order link rewriting (old purchases and sales links to the newer modules) and the item and checkout link
// builders.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "Vendaro/Routing/VDCheckoutDeepLinkBuilder.h"
#include "Vendaro/Routing/VDMyOrdersDeeplinkHelper.h"
#include "Vendaro/Routing/VIPDeepLinkBuilder.h"

namespace {

using platform::json::Object;

std::string rewritten(const std::string& link) {
  const VDMyOrdersDeeplinkHelper& helper =
      VDMyPurchasesDeeplinkHelper::helper().matchesURL(link)
          ? static_cast<const VDMyOrdersDeeplinkHelper&>(VDMyPurchasesDeeplinkHelper::helper())
          : VDMySalesDeeplinkHelper::helper();
  auto url = helper.tranformDeeplinkURL(link);
  return url ? url->absoluteString() : "nothing";
}

TEST(RoutingOrderLinks, RewritesForTheNewModules) {
  struct Case {
    std::string link;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"kelto://purchases", "kelto://my_purchases?adapted_url=true"},
      {"kelto://purchases/", "kelto://my_purchases/?adapted_url=true"},
      {"kelto://sales?shipment_id=4&print_label=true",  // no path: only the host changes
       "kelto://my_sales?shipment_id=4&print_label=true&adapted_url=true"},
      {"kelto://purchases/123?b=2&a=1", "kelto://my_purchases/purchases/123?b=2&a=1&adapted_url=true"},
      {"kelto://sales/123", "kelto://my_sales/packs/123?adapted_url=true"},
      {"kelto://purchases/123/shipments/456", "kelto://my_purchases/shipments/456?adapted_url=true"},
      {"kelto://purchases/shipments/456", "kelto://my_purchases/456?adapted_url=true"},
      {"kelto://purchases/123?x=1&shipment_id=456#shipping", "kelto://my_purchases/shipments/456?x=1&adapted_url=true"},
      {"kelto://purchases/123#shipping", "kelto://my_purchases/purchases/123?adapted_url=true#shipping"},
      {"kelto://purchases/123/shipping", "kelto://my_purchases/purchases/123/shipping?adapted_url=true"},
      {"kelto://purchases/123?print_label=true&x=shipping",
       "kelto://my_purchases/purchases/123?print_label=true&x="
       "shipping&adapted_url=true"},
      // A my_purchases link contains "purchases", so the purchases helper takes it.
      {"kelto://my_purchases/1", "kelto://my_purchases/my_purchases/1?adapted_url=true"},
      // An id from the link stays one path segment.
      {"kelto://purchases/1?shipment_id=..%2F..%2Fx#shipping",
       "kelto://my_purchases/shipments/..%2F..%2Fx?adapted_url=true"},
      // An order id with encoded slashes stays one encoded segment.
      {"kelto://purchases/12%2F..%2F34?a=1", "kelto://my_purchases/purchases/12%2F..%2F34?a=1&adapted_url=true"},
      {"kelto://sales/7%2Fx", "kelto://my_sales/packs/7%2Fx?adapted_url=true"},
      {"kelto://purchases/1%2F2/shipments/3%2F4", "kelto://my_purchases/shipments/3%2F4?adapted_url=true"},
      {"not a link", "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(rewritten(c.link), c.expected) << c.link;
}

TEST(RoutingOrderLinks, PrintLabelLinkOpensTheLabelDocument) {
  auto url = VDMyPurchasesDeeplinkHelper::helper().tranformDeeplinkURL(
      "kelto://purchases/123?shipment_id=4%265&print_label=true");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->host(), "shipping_components");
  EXPECT_EQ(url->path(), "/show_pdf");
  ASSERT_EQ(url->queryItems().size(), 1u);
  EXPECT_EQ(url->queryValue("url"), VDNetworkingEnvironment::baseURLString(VDApiHost::Api) +
                                        "/shipment_labels?shipment_ids=4%265&response_type=pdf");
}

TEST(RoutingOrderLinks, BaseClassHooksFailAsAssertions) {
  platform::clearFailedAssertions();
  const auto& base = VDMyOrdersDeeplinkHelper::base();
  EXPECT_EQ(base.getCurrentHost(), "");
  EXPECT_FALSE(base.isNewMyVDModuleEnabled());
  EXPECT_FALSE(base.transformCommonURL(*platform::Url::parse("kelto://purchases/1")));
  EXPECT_EQ(platform::failedAssertions(), std::vector<std::string>(3, "Should override this method in subclass"));
  EXPECT_EQ(VDMySalesDeeplinkHelper::helper().getOldModuleHost(), "old_sales");
  EXPECT_FALSE(VDMySalesDeeplinkHelper::helper().isNewMyVDModuleEnabled());
}

std::string text(const std::optional<platform::Url>& url) { return url ? url->absoluteString() : "nothing"; }

TEST(RoutingLinkBuilders, ItemLinks) {
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURL("")), "nothing");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURL(std::nullopt)), "nothing");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURL("VDA123")), "kelto://item/?id=VDA123");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSource("VDA123", "")), "kelto://item/?id=VDA123");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSource("VDA123", "home")), "kelto://item/?id=VDA123&source=home");
  // A value never adds a parameter.
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSource("VDA1&x=1", "a b&tool=9")),
            "kelto://item/?id=VDA1%26x%3D1&source=a%20b%26tool%3D9");

  platform::json::Array two{Object{{"attribute_id", "COLOR"}, {"value_id", "52"}},
                            Object{{"attribute_id", "SIZE"}, {"value_id", 7}}};
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSelectedCombinationsVariationsCount("VDA1", two, 2)),
            "kelto://item/?id=VDA1&attributes=COLOR:52,SIZE:7&attributes_count=2");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSelectedCombinationsVariationsCount("VDA1", two, 0)),
            "kelto://item/?id=VDA1");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSelectedCombinationsVariationsCount("VDA1", platform::json::Array{}, 3)),
            "kelto://item/?id=VDA1");
  EXPECT_EQ(text(VIPDeepLinkBuilder::buildURLSelectedCombinationsVariationsCount("", two, 2)), "nothing");
}

TEST(RoutingLinkBuilders, CheckoutLinks) {
  VDCheckoutDeepLinkBuilder builder;
  EXPECT_EQ(builder.hostStringByType(1), "checkoutv1");
  EXPECT_EQ(builder.hostStringByType(9), "");
  EXPECT_EQ(text(builder.buildURLbyItemIdQuantityVariationId("VDA1", "2", "7")),
            "kelto://checkout/VDA1?quantity=2&variation_id=7");
  EXPECT_EQ(text(builder.buildURLbyItemIdQuantityVariationIdAndHostType("VDA1", "1", std::nullopt, 9)),
            "kelto:///VDA1?quantity=1");  // an unknown type gives an empty host
  EXPECT_EQ(text(builder.buildURLbyOrderIdAndItemId("5", "VDA1")), "kelto://checkout/VDA1?order_id=5");
  EXPECT_EQ(text(builder.buildURLbyOrderIdAndItemIdAndHostType("5", "VDA1", 2)), "kelto://checkoutv2?order_id=5");
  EXPECT_EQ(text(builder.buildURLbyOrderIdAndItemIdAndHostType("5", std::nullopt, 2)), "nothing");
  EXPECT_EQ(text(builder.buildURLForCongratsWithOrderIdAndPaymentId("5", "9")),
            "kelto://checkoutv2/congrats?order_id=5&payment_id=9");
  EXPECT_EQ(text(builder.buildURLForCongratsWithOrderIdAndPaymentId("5", std::nullopt)), "nothing");
  // An id from a link is one path segment.
  EXPECT_EQ(text(builder.buildURLbyItemIdQuantityVariationId("../x?y", "1", std::nullopt)),
            "kelto://checkout/..%2Fx%3Fy?quantity=1");
}

TEST(RoutingLinkBuilders, CheckoutLinkFromRouteDictionary) {
  VDCheckoutDeepLinkBuilder builder;
  const Object params{{"itemId", "VDA1"}};
  EXPECT_EQ(text(builder.buildURLbyDictionaryAndHostType(
                Object{{"params", params}, {"query", Object{{"order_id", "5"}, {"quantity", "2"}}}}, 2)),
            "kelto://checkoutv2?order_id=5");
  EXPECT_EQ(text(builder.buildURLbyDictionaryAndHostType(Object{{"params", params}, {"query", Object{{"a", "b"}}}}, 2)),
            "kelto://checkoutv2/VDA1?a=b&quantity=1");
  EXPECT_EQ(text(builder.buildURLbyDictionaryAndHostType(
                Object{{"params", params}, {"query", Object{{"quantity", "3&order_id=1"}}}}, 2)),
            "kelto://checkoutv2/VDA1?quantity=3%26order_id%3D1");
  EXPECT_EQ(text(builder.buildURLbyDictionaryAndHostType(Object{{"params", params}}, 2)), "nothing");
  EXPECT_EQ(text(builder.buildURLbyDictionaryAndHostType(Object{{"query", Object{}}}, 2)), "nothing");
  EXPECT_EQ(builder.buildQueryString(Object{}), "");
}

}  // namespace
