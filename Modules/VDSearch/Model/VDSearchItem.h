#pragma once
// One listing of a search answer (an element of "results", "pads" or "billboard_results"), with its shipping
// facts.
//
// Absent keys leave fields empty; the flags (tags "free_shipping", "interest_free", "has_variations",
// "international_free_shipping") are true or nothing, never false. The price and the vertical are always made.
// `aspect` is the gallery picture's height ÷ width (1 without a gallery picture, and 1 when the width is 0 or
// missing, so that a cell never gets an infinite height). The per-mode size lists are filled by the results
// screen, indexed by VDSearchGalleryViewType. Main loop only.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "UI/Views/Geometry.h"
#include "VDSearch/Model/VDSearchItemRecords.h"
#include "VDSearch/Model/VDSearchVertical.h"

enum VDSearchItemBuyingMode : int64_t {
  VDSearchItemBuyingModeAuction = 0,
  VDSearchItemBuyingModeClassified = 1,
  VDSearchItemBuyingModeBuyItNow = 2,
};
inline constexpr int64_t VDSearchItemBuyingModeNotFound = std::numeric_limits<int64_t>::max();

// Shipping facts read from the item's tags. initWithDictionary gives nothing when the tags hold none of
// "free_shipping", "paid_shipping", "international_free_shipping" (a "fulfillment" tag alone included).
class VDSearchShipping : public platform::Object {
  VD_OBJECT(VDSearchShipping)

 public:
  static platform::Ref<VDSearchShipping> initWithDictionary(platform::json::ObjectView item);

  // A promise with a "promise_text" key (a JSON null counts).
  bool isFast() const { return promise && promise->promiseText.has_value(); }
  bool isRegular() const { return !isFast(); }
  bool isFree() const { return isFreeShipping; }
  bool isPaid() const { return isPaidShipping; }
  bool isFull() const { return isFulfillment; }
  bool isInternationalShipping() const { return isInternationalFreeShipping; }

  bool isFreeShipping = false;
  bool isPaidShipping = false;
  bool isInternationalFreeShipping = false;
  bool isFulfillment = false;
  platform::Ref<VDSearchPromise> promise;
};

class VDSearchItem : public platform::Object {
  VD_OBJECT(VDSearchItem)

 public:
  static constexpr std::size_t kViewModeCount = 3;

  static platform::Ref<VDSearchItem> initWithDictionary(platform::json::ObjectView dictionary);

  std::optional<std::string> itemId;
  int64_t buyingMode = VDSearchItemBuyingModeNotFound;
  platform::Ref<VDSearchVertical> vertical = std::make_shared<VDSearchVertical>();
  std::optional<std::string> title;
  std::optional<std::string> category;
  std::optional<std::string> permalink;
  std::optional<std::string> priceContextMessage;
  platform::Ref<VDSearchItemPrice> price = std::make_shared<VDSearchItemPrice>();
  platform::Ref<VDSearchPicture> listPicture;
  platform::Ref<VDSearchPicture> mosaicPicture;
  platform::Ref<VDSearchPicture> galleryPicture;
  std::optional<std::string> logoPictureUrl;
  platform::Ref<VDSearchInstallments> installments;
  std::optional<bool> interestFree;
  std::optional<bool> freeShipping;
  std::optional<bool> internationalFreeShipping;
  float aspect = 1;
  std::optional<bool> hasVariations;
  std::optional<double> variationsQty;
  std::optional<bool> isPad;
  std::vector<platform::Size> targetImgSize;
  std::vector<platform::Size> cellSizeByGallery;
  std::optional<std::string> url;
  std::optional<std::string> primaryAttribute;
  std::optional<std::string> secondaryAttribute;
  std::optional<platform::json::Value> longPressActions;
  std::optional<std::string> destinationUrl;
  platform::Ref<VDSearchPromise> promise;
  platform::Ref<VDSearchProduct> product;
  platform::Ref<VDSearchReviews> reviews;
  platform::Ref<VDSearchShipping> shipping;
};
