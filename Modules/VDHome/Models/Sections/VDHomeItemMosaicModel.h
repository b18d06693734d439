#pragma once
// An "item_mosaic" section: items for sale in two columns, and the feed's paging token.
//
//   {"items": [item, ...], "next_page": "P2"}
//   item: {"id", "title", "permalink", "url_share", "show_price_and_installments", "free_shipping",
//          "discount", "interest_free", "interest_free_text",
//          "picture": {"url", "width", "height"}, "price": {"amount", "currency_id", "to_be_agree_text"},
//          "installments": {"quantity", "amount", "currency_id"}}
//
// Keys are read leniently by kind: a missing key, a null or a value of another kind leaves the field empty
// (flags and the discount read 0). Amounts are exact decimals. Items also carry what measuring them found
// (cell size, text-area height, a fixed height from column levelling); see VDHomeItemMosaicSectionManager.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "UI/Views/Geometry.h"

class VDHomeItemModel : public platform::Object {
  VD_OBJECT(VDHomeItemModel)

 public:
  VDHomeItemModel() = default;
  explicit VDHomeItemModel(platform::json::ObjectView dictionary);

  std::optional<std::string> itemId;
  bool showPriceAndInstallments = false;
  std::optional<std::string> title;
  std::optional<std::string> pictureUrl;
  std::optional<double> pictureWidth;
  std::optional<double> pictureHeight;
  std::optional<double> precalculatedCellHeight;
  std::optional<double> precalculatedCellFooterHeight;
  std::optional<platform::Decimal> price;
  std::optional<std::string> currencyId;
  int64_t discountRate = 0;
  std::optional<int64_t> installmentQuantity;
  std::optional<platform::Decimal> installmentAmount;
  std::optional<std::string> installmentCurrencyId;
  bool interestFree = false;
  std::optional<std::string> interestFreeText;
  bool freeShipping = false;
  platform::Size cellSize;
  std::optional<std::string> permalink;
  std::optional<std::string> urlShare;
  std::optional<std::string> priceToBeAgreeText;

  bool hasCellSize() const { return !(cellSize.width == 0 && cellSize.height == 0); }
};

class VDHomeItemMosaicModel : public platform::Object {
  VD_OBJECT(VDHomeItemMosaicModel)

 public:
  VDHomeItemMosaicModel() = default;
  explicit VDHomeItemMosaicModel(platform::json::ObjectView dictionary);

  std::vector<platform::Ref<VDHomeItemModel>> items;
  std::optional<std::string> nextPage;
};
