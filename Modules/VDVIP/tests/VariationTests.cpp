#include <gtest/gtest.h>

#include "VDVIP/Model/VDVIPVariations.h"
#include "VDVIP/Utils/VDVIPCountries.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;

namespace {

platform::json::Value parse(const char* text) {
  auto parsed = platform::json::parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed : platform::json::Value();
}

// Colour red {1, 2} and blue {3, 4}, size S {1, 3} and M {2, 4}; variation 2 has no stock.
struct Wardrobe {
  VDVIPVariations variations;
  VDVIPVariationAttributes attributes;
  Ref<VDVIPItemVariationAttribute> colour;
  Ref<VDVIPItemVariationAttribute> size;

  Wardrobe() {
    for (auto [id, stock] : {std::pair{1, 4}, {2, 0}, {3, 7}, {4, 2}}) {
      variations.push_back(
          std::make_shared<VDVIPItemVariation>(platform::json::Object{{"id", id}, {"available_quantity", stock}}));
    }
    colour = VDVIPItemVariationAttribute::attributeWithDictionary(parse(R"({"id": "COLOR", "name": "Color",
        "values": [{"id": "red", "name": "Rojo", "variations": [1, 2]},
                   {"id": "blue", "name": "Azul", "variations": ["3", "4"]}]})"));
    size = VDVIPItemVariationAttribute::attributeWithDictionary(parse(R"({"id": "SIZE", "name": "Talle",
        "values": [{"id": "S", "name": "S", "variations": [1, 3]}, {"id": "M", "name": "M", "variations": [2, 4]}]})"));
    attributes = {colour, size};
  }
  VDVIPAttributeValueRef red() const { return colour->values[0]; }
  VDVIPAttributeValueRef blue() const { return colour->values[1]; }
  VDVIPAttributeValueRef small() const { return size->values[0]; }
  VDVIPAttributeValueRef medium() const { return size->values[1]; }
  std::optional<int64_t> chosen() const {
    auto v = VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(variations, attributes);
    return v ? v->variationId : std::nullopt;
  }
  int64_t stockOf(const VDVIPAttributeValueRef& value) const {
    return VDVIPVariationUtils::availableQuantityForAttributeValueAllVariationsVariationsAtrributes(value, variations,
                                                                                                    attributes);
  }
  void choose(const VDVIPAttributeValueRef& value) const {
    VDVIPVariationUtils::selectAttributeValueFromAttributeAndRefreshAllOtherSelectionAttributesAllVariations(
        value, value->parent(), attributes, variations);
  }
};

TEST(VIPVariationRulesTest, AChoiceNarrowsTheOthersAndAMismatchClearsThem) {
  Wardrobe w;
  EXPECT_FALSE(w.chosen());
  EXPECT_FALSE(VDVIPVariationUtils::allVariationAttributesAreSelected(w.attributes));
  w.choose(w.red());
  EXPECT_EQ(w.chosen(), 1);  // the size is still open
  EXPECT_TRUE(w.red()->isSelected());
  EXPECT_EQ(w.stockOf(w.medium()), 0);  // only variation 2, without stock
  EXPECT_EQ(w.stockOf(w.small()), 4);
  EXPECT_EQ(w.stockOf(w.red()), 4);  // its own attribute never constrains it
  EXPECT_EQ(w.stockOf(w.blue()), 7);

  w.choose(w.medium());
  EXPECT_FALSE(w.colour->selectedValue);
  EXPECT_TRUE(w.medium()->isSelected());
  EXPECT_EQ(w.chosen(), 4);

  w.choose(w.blue());
  EXPECT_EQ(w.chosen(), 4);
  EXPECT_TRUE(w.medium()->isSelected());
  EXPECT_TRUE(VDVIPVariationUtils::allVariationAttributesAreSelected(w.attributes));
  EXPECT_TRUE(VDVIPVariationUtils::allVariationAttributesAreSelected({}));
}

TEST(VIPVariationRulesTest, PickerRowsNameTheirStock) {
  struct Case {
    int64_t stock;
    VDVIPVariationStockType type;
    std::string text;
  };
  const Case cases[] = {
      {1, VDVIPVariationStockTypeLast, VDVIPUtils::vipLocalizedString("VIP_STOCK_LAST")},
      {3, VDVIPVariationStockTypeFew, VDVIPUtils::vipLocalizedFormat("VIP_STOCK_LAST_X", "3")},
      {5, VDVIPVariationStockTypePlenty, ""},
      {0, VDVIPVariationStockTypeNone, VDVIPUtils::vipLocalizedString("VIP_NO_STOCK")},
      {-2, VDVIPVariationStockTypeNone, VDVIPUtils::vipLocalizedString("VIP_NO_STOCK")},
  };
  for (const auto& c : cases) {
    VDVIPVariationCellModel row("Rojo", c.stock, false, std::nullopt);
    EXPECT_EQ(row.stockType(), c.type) << c.stock;
    EXPECT_EQ(row.stockDescription(), c.text) << c.stock;
  }
  EXPECT_NE(VDVIPUtils::vipLocalizedFormat("VIP_STOCK_LAST_X", "3").find('3'), std::string::npos);

  Wardrobe w;
  w.choose(w.red());
  auto row = VDVIPVariationUtils::variationCellModelAttributeValueAllVariationsVariationsAtrributes(
      w.medium(), w.variations, w.attributes);
  EXPECT_EQ(row->title(), "M");
  EXPECT_EQ(row->stock, 0);
  EXPECT_FALSE(row->isSelected());
  EXPECT_EQ(row->titleTextColor().alpha, 0.3);
}

TEST(VIPVariationRulesTest, SelectionTextsAndLinkPairs) {
  auto pairs = VDVIPVariationUtils::attributesSelectedFromString("a:1,b,c:2:3,d:4,e:");
  EXPECT_EQ(pairs, (platform::json::Array{platform::json::Object{{"attribute_id", "a"}, {"value_id", "1"}},
                                          platform::json::Object{{"attribute_id", "d"}, {"value_id", "4"}},
                                          platform::json::Object{{"attribute_id", "e"}, {"value_id", ""}}}));
  EXPECT_TRUE(VDVIPVariationUtils::attributesSelectedFromString("").empty());

  Wardrobe w;
  VDVIPVariationUtils::selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes("COLOR", "blue", w.attributes);
  EXPECT_TRUE(w.blue()->isSelected());
  VDVIPVariationUtils::selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes("COLOR", "green",
                                                                                         w.attributes);
  EXPECT_FALSE(w.colour->selectedValue);  // a pair the attribute lacks clears it

  w.choose(w.blue());
  VDVIPItemVariation strange(parse(R"({"id": 9, "attribute_combinations": [{"id": "COLOR", "value_id": "green"},
                                        {"id": "SIZE", "value_id": "S"}]})"));
  VDVIPVariationUtils::selectVariationsAttributesFromVariationAllAttribute(strange, w.attributes);
  EXPECT_TRUE(w.blue()->isSelected());  // a whole variation leaves an unknown value's attribute as it was
  EXPECT_TRUE(w.small()->isSelected());
}

TEST(VIPVariationModelTest, IdsUniqueAttributesStockAndPreselection) {
  auto single = VDVIPItemVariationAttribute::attributeWithDictionary(
      parse(R"({"id": "MODEL", "name": "Modelo", "values": [{"id": "x", "name": "X", "variations": [101]}]})"));
  ASSERT_TRUE(single->isUnique());
  EXPECT_TRUE(single->values[0]->isSelected());
  VDVIPVariationUtils::deselectAllAttributes({single});
  EXPECT_TRUE(single->values[0]->isSelected());

  VDVIPItemVariation numeric(parse(R"({"id": 101, "available_quantity": "7"})"));
  VDVIPItemVariation textual(parse(R"({"id": "101", "available_quantity": 7})"));
  EXPECT_EQ(numeric.availableQuantity, 7);
  EXPECT_EQ(numeric.variationId, 101);
  EXPECT_FALSE(textual.variationId);  // ids must be numbers to match
  EXPECT_EQ(
      VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(
          {std::make_shared<VDVIPItemVariation>(textual), std::make_shared<VDVIPItemVariation>(numeric)}, {single})
          ->variationId,
      101);
  EXPECT_TRUE(numeric.isEqual(VDVIPItemVariation(parse(R"({"id": 101})"))));
  EXPECT_FALSE(numeric.isEqual(textual));
  for (const char* record :
       {R"({"id": 1, "available_quantity": 0})", R"({"id": 1, "available_quantity": -3})", R"({"id": 1})"}) {
    EXPECT_FALSE(VDVIPItemVariation(parse(record)).hasStock()) << record;
  }

  Wardrobe w;
  VDVIPPreselectedVariation missing(parse(R"({"id": 2, "preselected_attributes": ["COLOR"]})"));
  VDVIPItemVariation two(parse(R"({"id": 2, "available_quantity": 1,
      "attribute_combinations": [{"id": "COLOR", "value_id": "red"}, {"id": "SIZE", "value_id": "M"}]})"));
  VDVIPVariationUtils::selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
      missing, w.variations, w.attributes);
  EXPECT_FALSE(w.colour->selectedValue);  // variation 2 is not among these
  VDVIPVariations withTwo = {std::make_shared<VDVIPItemVariation>(two)};
  VDVIPVariationUtils::selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
      missing, withTwo, w.attributes);
  EXPECT_TRUE(w.red()->isSelected());
  EXPECT_FALSE(w.size->selectedValue);  // only the named attributes

  auto value = VDVIPItemVariationAttribute::attributeWithDictionary(parse(
      R"({"id": "C", "values": [{"id": "a", "thumbnail": ""}, {"id": "b", "thumbnail": "https://img.vendaro.com/b.jpg"},
                                      {"id": "c", "variations": [1, true, "x", "2"]}]})"));
  EXPECT_FALSE(value->values[0]->thumbnail);
  EXPECT_EQ(value->values[1]->thumbnail, "https://img.vendaro.com/b.jpg");
  EXPECT_EQ(value->values[2]->variationsIds, (std::vector<int64_t>{1, 2}));

  auto combination = VDVIPVariationAttribute(parse(R"({"id": "COLOR", "value_id": "red", "tags": ["is_owner"]})"));
  EXPECT_TRUE(combination.isOwner());
  EXPECT_FALSE(combination.placeholder);
  EXPECT_TRUE(VDVIPVariationAttribute::placeholderInstance()->placeholder);
  EXPECT_TRUE(combination.isEqual(VDVIPVariationAttribute(parse(R"({"value_id": "red"})"))));
}

TEST(VIPCountriesTest, SiteIdsNameTheirCountryFromOneLoad) {
  EXPECT_EQ(VDVIPCountries::countryNameBySiteId("VDB"), "Brasil");
  EXPECT_EQ(VDVIPCountries::countryNameBySiteId("VDA"), "Argentina");
  EXPECT_EQ(VDVIPCountries::countryNameBySiteId("vda"), std::nullopt);
  EXPECT_EQ(VDVIPCountries::countryNameBySiteId("XYZ"), std::nullopt);
  EXPECT_EQ(VDVIPCountries::loadCount(), 1);
}

}  // namespace
