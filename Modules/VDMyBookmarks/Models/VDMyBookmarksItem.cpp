#include "VDMyBookmarks/Models/VDMyBookmarksItem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "VDCommons/Extensions/VDDecimalExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDMyBookmarksItemAttribute, Object);
VD_REGISTER_CLASS(VDMyBookmarksItem, Object);

namespace {

constexpr std::array<const char*, 5> kVerticals = {"Unknown", "CORE", "SRV", "MOT", "RES"};
constexpr std::array<const char*, 3> kBuyingModes = {"auction", "classified", "buy_it_now"};
constexpr std::array<const char*, 7> kListingTypes = {"gold_pro", "gold_special", "gold_premium", "gold",
                                                      "silver",   "bronze",       "free"};

template <size_t N>
int32_t positionIn(const std::array<const char*, N>& list, platform::json::ObjectView d, std::string_view key) {
  auto text = vd_stringForKey(d, key);
  if (!text) return -1;
  for (size_t i = 0; i < N; ++i)
    if (*text == list[i]) return static_cast<int32_t>(i);
  return -1;
}

std::optional<platform::json::Object> copyOfObject(platform::json::ObjectView d, std::string_view key) {
  if (const auto* object = vd_dictionaryForKey(d, key)) return *object;
  return std::nullopt;
}

// "12.500 km" → "12"; no leading digits → "0".
std::string leadingInteger(const std::string& text) {
  long value = std::strtol(text.c_str(), nullptr, 10);
  value = std::clamp<long>(value, INT32_MIN, INT32_MAX);
  return std::to_string(value);
}

std::string capitalised(const std::string& text) {
  std::string out = text;
  bool wordStart = true;
  for (auto& c : out) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
      wordStart = false;
    } else {
      wordStart = std::isspace(u) != 0;
      if (!wordStart && !std::isdigit(u)) wordStart = true;
    }
  }
  return out;
}

}  // namespace

platform::Ref<VDMyBookmarksItemAttribute> VDMyBookmarksItemAttribute::itemAttributeWithDictionary(
    platform::json::ObjectView d) {
  auto attribute = std::make_shared<VDMyBookmarksItemAttribute>();
  attribute->attributeId = vd_stringForKey(d, "id");
  attribute->valueName = vd_stringForKey(d, "value_name");
  const std::string kilometres = "-KMTS";
  if (attribute->valueName && attribute->attributeId && attribute->attributeId->size() >= kilometres.size() &&
      attribute->attributeId->compare(attribute->attributeId->size() - kilometres.size(), kilometres.size(),
                                      kilometres) == 0)
    attribute->valueName = leadingInteger(*attribute->valueName);
  attribute->attributeName = vd_stringForKey(d, "name");
  if (auto group = vd_stringForKey(d, "attribute_group_id")) attribute->attributeGroup = capitalised(*group);
  attribute->attributeGroupName = vd_stringForKey(d, "attribute_group_name");
  return attribute;
}

VDMyBookmarksItem::VDMyBookmarksItem(platform::json::ObjectView d) {
  itemTitle = vd_stringForKey(d, "title");
  image = vd_stringForKey(d, "thumbnail");
  itemId = vd_stringForKey(d, "id");
  price = vd_decimalForKey(d, "price");
  originalPrice = vd_decimalForKey(d, "original_price");
  discountRate = vd_decimalForKey(d, "discount_rate");
  currency = vd_stringForKey(d, "currency_id");
  if (auto sold = vd_decimalForKey(d, "sold_quantity")) bids = sold->toString();
  officialStoreId = vd_decimalForKey(d, "official_store_id");
  brandName = vd_stringForKey(d, "brand_name");
  actions = copyOfObject(d, "actions");
  installments = copyOfObject(d, "installments");
  extraInfo = vd_stringForKey(d, "extraInfo");
  vertical = positionIn(kVerticals, d, "vertical");
  buyingMode = positionIn(kBuyingModes, d, "buying_mode");
  itemListingType = positionIn(kListingTypes, d, "listing_type_id");
  listing_source = vd_stringForKey(d, "listing_source");
  if (const auto* shipping = vd_dictionaryForKey(d, "shipping")) freeShipping = vd_boolForKey(shipping, "free_shipping");
  const auto* seller = vd_dictionaryForKey(d, "seller");
  isCarDealer = vd_boolForKey(seller, "car_dealer");
  isRealEstateAgency = vd_boolForKey(seller, "real_estate_agency");
  if (const auto* list = vd_arrayForKey(d, "attributes")) {
    for (const auto& element : *list)
      if (const auto* object = platform::json::asObject(element))
        attributes.push_back(VDMyBookmarksItemAttribute::itemAttributeWithDictionary(object));
  }
}
