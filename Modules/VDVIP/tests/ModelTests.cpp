#include <gtest/gtest.h>

#include "VDVIP/Model/VDVIP.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Model/VDVIPSectionModels.h"
#include "VIPTestSupport.h"

using platform::json::Object;
using platform::json::Value;

namespace {

std::vector<std::string> types(const VDVIPSections& sections) {
  std::vector<std::string> out;
  for (const auto& s : sections) out.push_back(s->type.value_or("?"));
  return out;
}

TEST(VIPPageModelTest, LinkQueryGivesTheProvisionalPageWithPlaceholderCards) {
  auto page = VDVIP::vipWithQueryDictionary(Object{{"id", "VDA1"},
                                                   {"vertical", "CORE"},
                                                   {"status", "ACTIVE"},
                                                   {"price", "1500.50"},
                                                   {"currency_id", "ARS"},
                                                   {"seller_id", "77"},
                                                   {"reputation_level", "5_green"},
                                                   {"phones", "1155550100"},
                                                   {"is_transactional", "TrUe"},
                                                   {"attributes", "COLOR:red,broken,SIZE:m"}});
  const auto& info = *page->mainInfo;
  ASSERT_TRUE(info.price() && info.price()->amount);
  EXPECT_EQ(vdvip::decimalText(*info.price()->amount), "1500.5");
  EXPECT_EQ(info.price()->currencyId, "ARS");
  EXPECT_EQ(info.status, VDVIPItemStatusActive);
  EXPECT_TRUE(info.isTransactional);
  EXPECT_TRUE(info.phones.empty());  // a number from a link is never dialled
  ASSERT_TRUE(info.attributesToSelect);
  EXPECT_EQ(info.attributesToSelect->size(), 2u);
  EXPECT_FALSE(info.selectedQuantity());
  ASSERT_TRUE(page->sections);
  EXPECT_EQ(types(*page->sections), (std::vector<std::string>{"reputation", "description", "questions"}));
  EXPECT_EQ((*page->sections)[2]->url, "kelto://item/VDA1/questions?seller_id=77");
  EXPECT_EQ((*page->sections)[2]->sectionType, VDVIPSectionTypePlaceholder);
  EXPECT_EQ((*page->sections)[0]->sectionType, VDVIPSectionTypeRegular);
  // The seller's profile is on the site's own web host.
  EXPECT_EQ((*page->sections)[0]->url, "https://www.vendaro.com.ar/noindex/profile/VDA1");
}

TEST(VIPPageModelTest, QueryValuesAreEncodedAndInactiveLinksGetNoCards) {
  auto page = VDVIP::vipWithQueryDictionary(Object{
      {"id", "VDA1/../x"}, {"vertical", "CORE"}, {"status", "active"}, {"seller_id", "7&admin=1"}, {"price", ""}});
  ASSERT_TRUE(page->sections);
  EXPECT_EQ((*page->sections)[1]->url, "kelto://item/VDA1%2F..%2Fx/questions?seller_id=7%26admin%3D1");
  EXPECT_FALSE(page->mainInfo->price()->amount);
  EXPECT_FALSE(VDVIP::vipWithQueryDictionary(Object{{"id", "VDA1"}, {"vertical", "CORE"}})->sections);
}

TEST(VIPPageModelTest, ClassifiedPlaceholderSetsFollowTheVertical) {
  const struct {
    const char* vertical;
    bool geo;
    std::vector<std::string> expected;
  } cases[] = {
      {"SRV", true, {"location", "seller_info", "description", "reviews"}},
      {"RES", true, {"location", "seller_info", "description", "no_content"}},
      {"MOT", false, {"seller_info", "description", "no_content"}},
  };
  for (const auto& c : cases) {
    Object query{{"id", "VDA2"}, {"vertical", c.vertical}, {"status", "active"}};
    if (c.geo) query["geo"] = "-34.6,-58.4";
    auto page = VDVIP::vipWithQueryDictionary(query);
    ASSERT_TRUE(page->sections) << c.vertical;
    EXPECT_EQ(types(*page->sections), c.expected) << c.vertical;
  }
}

TEST(VIPPageModelTest, DeferredSectionsAreAppendedAfterTheProvidedOnes) {
  Object answer{{"main_info", Object{{"id", "VDA1"}}},
                {"sections", platform::json::Array{Object{{"id", "A"}, {"type", "a"}},
                                                   Object{{"id", "B"}, {"type", "b"}, {"status", "deferred"}},
                                                   Object{{"id", "C"}, {"type", "c"}, {"status", "deferred"}},
                                                   Object{{"id", "D"}, {"type", "d"}}}}};
  VDVIP page(answer);
  platform::json::Array full{Object{{"id", "B"}, {"type", "b"}}, Object{{"id", "C"}, {"type", "c"}}};
  auto added = page.completeVIPWithSections(&full);
  EXPECT_EQ(types(added), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(types(*page.sections), (std::vector<std::string>{"a", "d", "b", "c"}));

  VDVIP other(answer);
  EXPECT_TRUE(other.completeVIPWithSections(nullptr).empty());
  EXPECT_EQ(types(*other.sections), (std::vector<std::string>{"a", "d"}));
  EXPECT_FALSE(VDVIP(Object{{"main_info", Object{}}}).sections);
}

TEST(VIPMainInfoTest, StringFormsTagsAndDerivedValues) {
  VDVIPMainInfo info(Object{{"status", "ACTIVE"},
                            {"buying_mode", "AUCTION"},
                            {"vertical", "core"},
                            {"bookmark_position", "   "},
                            {"tags", platform::json::Array{"FULFILLMENT", "DDU", "DDP"}},
                            {"shipping", Object{{"shipping_method_id", 73}}},
                            {"price", Object{{"amount", 10}, {"discount_rate", 15}}},
                            {"seller_id", 77}});
  EXPECT_EQ(info.status, VDVIPItemStatusActive);
  EXPECT_EQ(info.buyingMode, VDVIPBuyingModeUnknown);
  EXPECT_EQ(info.vertical, VDVIPVerticalUnknown);
  EXPECT_TRUE(info.isBookmarkOnPrice());
  EXPECT_EQ(VDVIPMainInfo::bookmarkPositionWithString(" price"), VDVIPBookmarkPositionNone);
  EXPECT_EQ(info.internationalDeliveryMode, "DDU");
  EXPECT_TRUE(info.isFulfillment());
  EXPECT_FALSE(info.hasBPP());
  EXPECT_TRUE(info.shipping()->isInternational);
  EXPECT_FALSE(info.hasDiscount());  // not buy it now
  EXPECT_EQ(info.price()->reservationAmount, 0);
  EXPECT_FALSE(info.isReservationAvailable());
  EXPECT_EQ(info.sellerId, "77");
  EXPECT_EQ(vdvip::decimalText(*info.selectedQuantity()), "1");
  EXPECT_FALSE(info.variations);
}

TEST(VIPMainInfoTest, SelectedPurchaseModeAnswersForPriceShippingAndPayment) {
  Object tab1{{"title", "Una vez"}, {"purchase_mode", Object{{"price", Object{{"amount", 100}}}}}};
  Object tab2{{"title", "Suscripción"},
              {"selected", true},
              {"purchase_mode", Object{{"price", Object{{"amount", 90}}},
                                       {"is_subscription", true},
                                       {"should_show_cart_button", false},
                                       {"shipping", Object{{"shipping_method_id", 5}}},
                                       {"payment", Object{{"url", "https://www.vendaro.com.ar/pay"}}}}}};
  VDVIPMainInfo info(Object{
      {"id", "VDA9"}, {"price", Object{{"amount", 120}}}, {"subscription_tab", platform::json::Array{tab1, tab2}}});
  EXPECT_EQ(vdvip::decimalText(*info.price()->amount), "90");
  EXPECT_EQ(info.shipping()->shippingMethodId, 5);
  EXPECT_TRUE(info.isSubscription());
  EXPECT_FALSE(info.shouldShowCartButton());
  EXPECT_EQ(info.paymentInfoURL(), "https://www.vendaro.com.ar/pay");

  info.subscriptionTabs[1]->selected = false;
  EXPECT_EQ(vdvip::decimalText(*info.price()->amount), "120");
  EXPECT_FALSE(info.paymentInfoURL());  // tabs, none selected
}

TEST(VIPMainInfoTest, PaymentsPageUsesTheSitesWebHostNotThePermalink) {
  VDVIPMainInfo info(Object{{"id", "VDA5"}, {"site_id", "VDA"}, {"permalink", "https://evil.example/VDA5"}});
  EXPECT_EQ(info.paymentInfoURL(), "https://www.vendaro.com.ar/noindex/services/VDA5/payments?noIndex=true");
}

TEST(VIPMainInfoTest, VariationsKeepStockAndSelectFromTheLink) {
  VDVIP page(viptest::fixtureJson("vip_VDA123.json"));
  auto& info = *page.mainInfo;
  ASSERT_TRUE(info.variations);
  EXPECT_EQ(info.variations->size(), 2u);
  EXPECT_EQ(info.picturesToShow(), info.pictures);  // nothing selected yet
  info.selectVariantionFromVariationId("502");
  EXPECT_EQ(info.picturesToShow(), std::vector<std::string>{"https://img.vendaro.com/VDA123-white.jpg"});
  info.selectAttributesFromDeeplinking(VDVIPVariationUtils::attributesSelectedFromString("COLOR:black"));
  EXPECT_EQ(info.picturesToShow(), std::vector<std::string>{"https://img.vendaro.com/VDA123-black.jpg"});
}

TEST(VIPSectionTest, SectionRecordsAndTheModelFactory) {
  VDVIPSection plain(Object{{"id", "questions"}, {"type", "questions"}});
  EXPECT_EQ(plain.status, "provided");
  EXPECT_FALSE(plain.isDeferred());
  EXPECT_FALSE(plain.model);
  VDVIPSection reviews(Object{{"id", "r"}, {"type", "reviews"}, {"status", "deferred"}, {"model", Object{}}});
  EXPECT_TRUE(reviews.isDeferred());
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPReviewsCardModel>(reviews.model));
  EXPECT_FALSE(VDVIPSection(Object{{"type", "x"}, {"status", "Deferred"}}).isDeferred());
  EXPECT_FALSE(VDVIPSectionModelStrategy::modelWithTypeAndDictionary("Carousel", Object{}));
  EXPECT_TRUE(std::dynamic_pointer_cast<VDVIPRepModel>(
      VDVIPReputationWrapperModel(Object{{"subsections", platform::json::Array{}}}).section));
}

TEST(VIPTrackingInfoTest, CumulativeCategoriesAndDeals) {
  VDVIPTrackingInfo info(Object{{"short_path_category", platform::json::Array{Object{{"id", "c1"}, {"name", "N1"}},
                                                                              Object{{"id", "c2"}, {"name", "N}2"}},
                                                                              Object{{"id", "c3"}, {"name", "N3"}}}},
                                {"deal_ids", platform::json::Array{"d1", "d2"}},
                                {"quotation_available", false}});
  EXPECT_EQ(info.categories,
            (std::vector<std::string>{"{'c1':'N1'}", "{'c1':'N1','c2':'N}2'}", "{'c1':'N1','c2':'N,'2','c3':'N3'}"}));
  EXPECT_EQ(info.categoryId, "c3");
  EXPECT_EQ(info.segmentationCategoryId, "c3");
  EXPECT_EQ(info.buildDealsString(), "['d1','d2']");
  EXPECT_EQ(info.quotationAvailable, false);
}

}  // namespace
