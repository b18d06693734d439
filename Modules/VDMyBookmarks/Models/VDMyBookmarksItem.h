#pragma once
// One favourite as the favourites tab shows it, read once from an entry of the detailed-bookmarks answer:
//
//   {"id", "title", "thumbnail", "currency_id", "brand_name", "listing_source", "extraInfo",
//    "price", "original_price", "discount_rate", "official_store_id", "sold_quantity",
//    "vertical" ("Unknown" 0, "CORE" 1, "SRV" 2, "MOT" 3, "RES" 4),
//    "buying_mode" ("auction" 0, "classified" 1, "buy_it_now" 2),
//    "listing_type_id" ("gold_pro" 0 … "free" 6),
//    "shipping": {"free_shipping"}, "seller": {"car_dealer", "real_estate_agency"},
//    "attributes": [{"id", "name", "value_name", "attribute_group_id", "attribute_group_name"}],
//    "actions": {...}, "installments": {...}}
//
// Every key is optional; a missing key, a null or a value of another kind leaves the field empty, and the
// three enumerations read -1 for anything outside their list (compared exactly). Amounts are exact decimals.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

class VDMyBookmarksItemAttribute : public platform::Object {
  VD_OBJECT(VDMyBookmarksItemAttribute)

 public:
  VDMyBookmarksItemAttribute() = default;
  // A kilometre attribute (id ending in "-KMTS") keeps only the leading integer of its value ("12.500 km"
  // gives "12", no digits give "0"); the group id is capitalised ("MAIN" gives "Main").
  static platform::Ref<VDMyBookmarksItemAttribute> itemAttributeWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> attributeId;
  std::optional<std::string> attributeName;
  std::optional<std::string> valueName;
  std::optional<std::string> attributeGroup;
  std::optional<std::string> attributeGroupName;
};

class VDMyBookmarksItem : public platform::Object {
  VD_OBJECT(VDMyBookmarksItem)

 public:
  VDMyBookmarksItem() = default;
  explicit VDMyBookmarksItem(platform::json::ObjectView dictionary);

  std::optional<std::string> itemId;
  std::optional<std::string> itemTitle;
  std::optional<std::string> image;
  std::optional<std::string> currency;
  std::optional<std::string> bids;
  std::optional<std::string> brandName;
  std::optional<std::string> listing_source;
  std::optional<platform::Decimal> price;
  std::optional<platform::Decimal> originalPrice;
  std::optional<platform::Decimal> discountRate;
  std::optional<platform::Decimal> officialStoreId;
  bool freeShipping = false;
  bool isCarDealer = false;
  bool isRealEstateAgency = false;
  std::vector<platform::Ref<VDMyBookmarksItemAttribute>> attributes;
  std::optional<platform::json::Object> actions;
  std::optional<platform::json::Object> installments;
  std::optional<std::string> extraInfo;
  int32_t buyingMode = -1;
  int32_t vertical = -1;
  int32_t itemListingType = -1;

  bool isClassified() const { return buyingMode == 1; }
  bool isFromOfficialStore() const { return officialStoreId.has_value(); }
};
