#include <gtest/gtest.h>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Json/Json.h"
#include "VDSearch/Commons/VDSearchUtils.h"
#include "VDSearch/Model/VDSearchResults.h"
#include "VDSearch/Services/VDSearchService.h"

namespace {

platform::json::Object object(const std::string& text) {
  auto value = platform::json::parse(text);
  EXPECT_TRUE(value) << text;
  return value && value->is_object() ? value->as_object() : platform::json::Object{};
}

TEST(SearchFilterModel, FilterFromJsonDefaultsAndPositions) {
  auto bare = VDSearchFilter::initWithDictionary(object(R"({"id": "condition"})"));
  EXPECT_TRUE(bare->values.empty());
  EXPECT_EQ(bare->position->section, 2u);
  EXPECT_EQ(bare->position->row, 0u);
  EXPECT_EQ(bare->copy()->values.size(), 0u);

  struct Case {
    const char* section;
    uint64_t expected;
  } cases[] = {{"primary", 0}, {"secondary", 1}, {"Primary", 2}, {"other", 2}};
  for (const auto& c : cases) {
    auto filter = VDSearchFilter::initWithDictionary(
        object(std::string(R"({"position": {"index": 1, "row": 3, "section": ")") + c.section + "\"}}"));
    EXPECT_EQ(filter->position->section, c.expected) << c.section;
    EXPECT_EQ(filter->position->row, 3u);
    EXPECT_EQ(filter->position->index, 1u);
  }
}

TEST(SearchFilterModel, ValueEqualityAndPositionHash) {
  auto a = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("123", "A", 1, std::nullopt);
  auto b = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("123", "B", 9, "ff0000");
  auto none1 = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB(std::nullopt, "x", 0, std::nullopt);
  auto none2 = none1->copy();
  auto category = VDSearchCategory::initWithIdentifierNameAndResultCountAndRGB("123", "C", 0, std::nullopt);
  EXPECT_TRUE(a->isEqual(b));
  EXPECT_TRUE(a->isEqual(category));
  EXPECT_FALSE(none1->isEqual(none2));
  EXPECT_FALSE(a->isEqual(std::make_shared<VDSearchSortValue>()));
  EXPECT_EQ(VDSearchFilterValue::initWithDictionary(object(R"({"id": "1", "results": 7})"))->resultCount, 7);
  EXPECT_EQ(VDSearchFilterValue::initWithDictionary(object(R"({"id": "1"})"))->resultCount, 0);

  auto p1 = std::make_shared<VDSearchFilterPosition>();
  p1->section = 1;
  p1->row = 2;
  p1->index = 0;
  auto p2 = p1->copy();
  EXPECT_TRUE(p1->isEqual(p2));
  EXPECT_EQ(p1->hash(), 147u);
  auto p3 = std::make_shared<VDSearchFilterPosition>();
  p3->section = 0;
  p3->index = 1;
  EXPECT_EQ(p3->hash(), 459u);
  p2->incrementRow();
  EXPECT_FALSE(p1->isEqual(p2));
}

TEST(SearchFilterModel, CopySharesValuesButNotSelectionOrPosition) {
  auto filter = VDSearchFilter::initWithDictionary(object(R"({"id": "brand", "values": [{"id": "1", "name": "A"}]})"));
  filter->valueSelected = filter->values[0]->copy();
  auto copy = filter->copy();
  copy->valueSelected->name = "changed";
  copy->position->incrementIndex();
  copy->values[0]->name = "shared";
  EXPECT_EQ(filter->valueSelected->name, "A");
  EXPECT_EQ(filter->position->index, 0u);
  EXPECT_EQ(filter->values[0]->name, "shared");
  EXPECT_TRUE(filter->existInValues(VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("1", {}, 0, {})));
  EXPECT_FALSE(filter->existInValues(VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB("2", {}, 0, {})));
}

TEST(SearchFilterModel, ArchivedFilterRestoresEveryField) {
  auto filter = VDSearchFilter::initWithDictionary(object(
      R"({"id": "location", "name": "Place", "icon": "pin", "type": "location",
          "values": [{"id": "TUxBUENBUGw3M2E1", "name": "Capital", "results": 4, "rgb": "00ff00"}],
          "position": {"section": "secondary", "row": 2, "index": 1}})"));
  filter->valueSelected = filter->values[0]->copy();
  filter->setSort(true);
  filter->setModifiedId(true);

  auto data = platform::KeyedArchiver::archivedData(filter);
  ASSERT_TRUE(data);
  auto restored = platform::KeyedUnarchiver::unarchiveObjectOfClass<VDSearchFilter>(*data);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->identifier, "location");
  EXPECT_EQ(restored->name, "Place");
  EXPECT_EQ(restored->icon, "pin");
  EXPECT_EQ(restored->type, "location");
  ASSERT_EQ(restored->values.size(), 1u);
  EXPECT_EQ(restored->values[0]->resultCount, 4);
  EXPECT_EQ(restored->values[0]->rgb, "00ff00");
  EXPECT_TRUE(restored->position->isEqual(filter->position));
  ASSERT_TRUE(restored->valueSelected);
  EXPECT_EQ(restored->valueSelected->identifier, "TUxBUENBUGw3M2E1");
  EXPECT_TRUE(restored->isSort());
  EXPECT_TRUE(restored->isModifiedId());
}

TEST(SearchCurrencyAndBreadCrumb, ConversionsAndLists) {
  auto available = VDSearchAvailableCurrency::initWithDictionary(object(
      R"({"currencies": [{"id": "USD", "symbol": "U$S"}, {"id": "ARS", "symbol": "$"}],
          "conversions": {"usd_eur": 0.5}})"));
  ASSERT_EQ(available->currencies.size(), 2u);
  EXPECT_EQ(available->currencies[1]->symbol(), "$");
  EXPECT_DOUBLE_EQ(available->conversions->getRatioConversionFromAndTo("USD", "EUR"), 0.5);
  EXPECT_DOUBLE_EQ(available->conversions->getRatioConversionFromAndTo("EUR", "USD"), 1.0);
  EXPECT_DOUBLE_EQ(available->conversions->getRatioConversionFromAndTo(std::nullopt, "EUR"), 1.0);

  auto empty = VDSearchCategoriesBreadCrumb::initWithDictionary(object("{}"));
  EXPECT_TRUE(empty->appliedCategories.empty());
  EXPECT_TRUE(empty->availableCategories.empty());
  auto crumb = VDSearchCategoriesBreadCrumb::initWithDictionary(object(
      R"({"applied_categories": [{"id": "category", "value_id": "1051"}, {"id": "Category"}],
          "available_categories": [{"id": "a"}, {"id": "b", "values": [{"id": "x", "name": "X"}]}]})"));
  EXPECT_TRUE(crumb->appliedCategories[0]->isCategory());
  EXPECT_FALSE(crumb->appliedCategories[1]->isCategory());
  EXPECT_FALSE(crumb->availableCategories[0]->values());
  ASSERT_TRUE(crumb->availableCategories[1]->values());
  EXPECT_EQ((*crumb->availableCategories[1]->values())[0]->name(), "X");
}

TEST(SearchRenderOptions, PartsViewModesAndVerticals) {
  auto banner = VDSearchRenderOptions::initWithDictionary(object(R"({"header": {"type": "banner"}})"));
  EXPECT_TRUE(banner->header->isDealHeader());
  EXPECT_FALSE(banner->title || banner->viewMode || banner->filter || banner->productHeaderInfo);
  EXPECT_FALSE(banner->hasProductHeaderInfo());
  EXPECT_FALSE(VDSearchRenderHeader::initWithDictionary(object(R"({"type": "Banner"})"))->isDealHeader());

  struct ModeCase {
    const char* json;
    std::optional<std::string> text;
    int64_t number;
    bool mosaic;
    bool force;
  } modes[] = {
      {R"({"value": "mosaic"})", "mosaic", 1, true, false},
      {R"({"value": "grid", "force": true})", "grid", 0, false, true},
      {R"({})", std::nullopt, 0, false, false},
  };
  for (const auto& c : modes) {
    auto mode = VDSearchRenderViewMode::initWithDictionary(object(c.json));
    EXPECT_EQ(mode->galleryType->galleryType, c.text) << c.json;
    EXPECT_EQ(mode->galleryType->galleryViewType, c.number) << c.json;
    EXPECT_EQ(mode->galleryType->isMosaicViewMode(), c.mosaic) << c.json;
    EXPECT_EQ(mode->force, c.force) << c.json;
  }
  EXPECT_TRUE(VDSearchGalleryType::initWithGalleryViewType(2)->isGalleryViewMode());
  auto five = VDSearchGalleryType::initWithGalleryViewType(5);
  EXPECT_EQ(five->galleryViewType, 5);
  EXPECT_FALSE(five->galleryType);

  struct VerticalCase {
    const char* json;
    int64_t type;
    std::optional<std::string> value;
  } verticals[] = {{R"({"vertical": "MOT"})", 3, "MOT"},
                   {R"({"vertical": "mot"})", 0, "Unknown"},
                   {R"({"vertical": "Unknown"})", 0, "Unknown"},
                   {R"({})", 0, std::nullopt}};
  for (const auto& c : verticals) {
    auto vertical = VDSearchVertical::initWithDictionary(object(c.json));
    EXPECT_EQ(vertical->type(), c.type) << c.json;
    EXPECT_EQ(vertical->value(), c.value) << c.json;
  }

  auto options = VDSearchRenderOptions::initWithDictionary(
      object(R"({"view_mode": {"value": "list"}, "product_header_info": {"id": "P1"}})"));
  auto copy = options->copy();
  EXPECT_NE(copy->viewMode, options->viewMode);
  EXPECT_EQ(copy->viewMode->galleryType, options->viewMode->galleryType);
  EXPECT_TRUE(copy->hasProductHeaderInfo());
}

TEST(SearchItemModel, FieldsDefaultsAndShipping) {
  auto bare = VDSearchItem::initWithDictionary(object(R"({"id": "VDA1", "price_context_message": "", "logo": ""})"));
  ASSERT_TRUE(bare->price);
  EXPECT_FALSE(bare->price->amount || bare->price->currencyId || bare->price->originalPrice);
  EXPECT_FALSE(bare->priceContextMessage);
  EXPECT_FALSE(bare->logoPictureUrl);
  EXPECT_FALSE(bare->freeShipping);
  EXPECT_FALSE(bare->shipping);
  EXPECT_FLOAT_EQ(bare->aspect, 1);
  EXPECT_EQ(bare->buyingMode, VDSearchItemBuyingModeNotFound);

  struct ModeCase {
    const char* mode;
    int64_t expected;
  } modes[] = {{"buy_it_now", 2}, {"auction", 0}, {"Auction", VDSearchItemBuyingModeNotFound}};
  for (const auto& c : modes) {
    auto item = VDSearchItem::initWithDictionary(object(std::string(R"({"buying_mode": ")") + c.mode + "\"}"));
    EXPECT_EQ(item->buyingMode, c.expected) << c.mode;
  }

  auto pictured = VDSearchItem::initWithDictionary(object(R"({"gallery_picture": {"url": "https://img", "height": 300,
                                                   "width": 400}, "list_picture": null, "mosaic_picture": ""})"));
  EXPECT_FLOAT_EQ(pictured->aspect, 0.75f);
  EXPECT_FALSE(pictured->listPicture);
  EXPECT_FALSE(pictured->mosaicPicture);
  EXPECT_FLOAT_EQ(
      VDSearchItem::initWithDictionary(object(R"({"gallery_picture": {"height": 10, "width": 0}})"))->aspect, 1);

  EXPECT_FALSE(VDSearchShipping::initWithDictionary(object(R"({"tags": ["fulfillment"]})")));
  auto fast = VDSearchShipping::initWithDictionary(
      object(R"({"tags": ["paid_shipping", "fulfillment"], "promise": {"promise_text": "Mañana"}})"));
  ASSERT_TRUE(fast);
  EXPECT_TRUE(fast->isFast() && fast->isPaid() && fast->isFull());
  EXPECT_FALSE(fast->isRegular());
  auto free = VDSearchShipping::initWithDictionary(object(R"({"tags": ["free_shipping"]})"));
  ASSERT_TRUE(free);
  EXPECT_TRUE(free->isRegular() && free->isFree());

  auto tagged = VDSearchItem::initWithDictionary(
      object(R"({"tags": ["free_shipping", "free_shipping", "other"], "reviews": {"rating_average": null}})"));
  EXPECT_EQ(tagged->freeShipping, true);
  EXPECT_FALSE(tagged->interestFree);
  ASSERT_TRUE(tagged->reviews && tagged->reviews->ratingAverage);
  EXPECT_TRUE(tagged->reviews->ratingAverage->is_null());
  EXPECT_FALSE(tagged->reviews->totalReviews);
}

TEST(SearchResultsModel, FiltersLookupAndHiddenFilters) {
  auto results = VDSearchService::searchResultsFromJSON(platform::json::Value(object(
      R"({"filters": [{"id": "brand", "type": "list", "values": [{"id": "1", "name": "A"}, {"id": "2", "name": "B"}]},
                      {"id": "brand", "type": "hidden", "values": []},
                      {"id": "store", "type": "hidden", "values": [{"id": "12", "name": "Store"}, {"id": "13"}]}],
          "available_filters": [{"id": "price"}]})")));
  ASSERT_TRUE(results);
  EXPECT_EQ(results->getFilterByFilterIdFromTypeOfSource("brand", "filter"), results->filters[0]);
  EXPECT_FALSE(results->getFilterByFilterIdFromTypeOfSource("brand", "filters"));
  EXPECT_TRUE(results->getFilterByFilterIdFromTypeOfSource("price", "availableFilter"));
  EXPECT_EQ(results->filters[0]->valueSelected->identifier, "1,2");
  EXPECT_EQ(results->filters[0]->valueSelected->name, "A,B");

  auto hidden = results->hiddenFilters();
  ASSERT_EQ(hidden.size(), 2u);
  EXPECT_EQ(hidden[0], results->filters[1]);
  EXPECT_FALSE(hidden[0]->valueSelected->identifier);
  EXPECT_EQ(hidden[1]->valueSelected->identifier, "12");
  EXPECT_TRUE(VDSearchResults().hiddenFilters().empty());
}

TEST(SearchUtils, NullOrEmptyAndDomains) {
  platform::json::Value null;
  platform::json::Value empty("");
  platform::json::Value blank(" ");
  EXPECT_TRUE(VDSearchUtils::isNullOrEmpty(nullptr));
  EXPECT_TRUE(VDSearchUtils::isNullOrEmpty(&null));
  EXPECT_TRUE(VDSearchUtils::isNullOrEmpty(&empty));
  EXPECT_FALSE(VDSearchUtils::isNullOrEmpty(&blank));
  EXPECT_EQ(VDSearchUtils::siteIdFromDomainURL("www.vendaro.com.co.cl"), "VDC");
  EXPECT_EQ(VDSearchUtils::siteIdFromDomainURL("www.vendaro.com.ar"), "VDA");
  EXPECT_FALSE(VDSearchUtils::siteIdFromDomainURL("www.vendaro.com"));
}

}  // namespace
