#include "VDSearch/Model/VDSearchItem.h"

#include <array>
#include <string_view>

#include "VDSearch/Commons/VDSearchUtils.h"
#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchShipping, platform::Object);
VD_REGISTER_CLASS(VDSearchItem, platform::Object);

namespace {

// Indexed by VDSearchItemBuyingMode.
const std::array<std::string_view, 3> kBuyingModes = {"auction", "classified", "buy_it_now"};

int64_t buyingModeFrom(const std::optional<std::string>& mode) {
  for (std::size_t i = 0; i < kBuyingModes.size(); ++i) {
    if (mode == kBuyingModes[i]) return static_cast<int64_t>(i);
  }
  return VDSearchItemBuyingModeNotFound;
}

bool hasTag(const platform::json::Array* tags, std::string_view tag) {
  if (!tags) return false;
  for (const auto& element : *tags) {
    const auto* text = element.if_string();
    if (text && *text == tag) return true;
  }
  return false;
}

std::optional<bool> flagFor(const platform::json::Array* tags, std::string_view tag) {
  return hasTag(tags, tag) ? std::optional<bool>(true) : std::nullopt;
}

// A text read with vd_stringForKey, kept only when it is not empty.
std::optional<std::string> nonEmptyString(platform::json::ObjectView dictionary, std::string_view key) {
  auto text = vd_stringForKey(dictionary, key);
  return VDSearchUtils::isNullOrEmpty(text) ? std::nullopt : text;
}

platform::Ref<VDSearchPicture> pictureFor(platform::json::ObjectView dictionary, std::string_view key) {
  const auto* value = dictionary.find(key);
  return VDSearchUtils::isNullOrEmpty(value) ? nullptr : VDSearchPicture::initWithDictionary(*value);
}

float aspectOf(const platform::Ref<VDSearchPicture>& picture) {
  if (!picture) return 1;
  auto width = static_cast<float>(picture->width.value_or(0));
  auto height = static_cast<float>(picture->height.value_or(0));
  return width > 0 ? height / width : 1;
}

}  // namespace

platform::Ref<VDSearchShipping> VDSearchShipping::initWithDictionary(platform::json::ObjectView item) {
  const auto* tags = vd_arrayForKey(item, "tags");
  auto shipping = std::make_shared<VDSearchShipping>();
  shipping->isFreeShipping = hasTag(tags, "free_shipping");
  shipping->isPaidShipping = hasTag(tags, "paid_shipping");
  shipping->isInternationalFreeShipping = hasTag(tags, "international_free_shipping");
  shipping->isFulfillment = hasTag(tags, "fulfillment");
  if (!shipping->isFreeShipping && !shipping->isPaidShipping && !shipping->isInternationalFreeShipping) {
    return nullptr;
  }
  shipping->promise = vdsearch::recordForKey<VDSearchPromise>(item, "promise");
  return shipping;
}

platform::Ref<VDSearchItem> VDSearchItem::initWithDictionary(platform::json::ObjectView dictionary) {
  auto item = std::make_shared<VDSearchItem>();
  item->itemId = vd_stringForKey(dictionary, "id");
  item->buyingMode = buyingModeFrom(vd_stringForKey(dictionary, "buying_mode"));
  item->vertical = VDSearchVertical::initWithDictionary(dictionary);
  item->title = vd_stringForKey(dictionary, "title");
  item->price = VDSearchItemPrice::initWithDictionary(vd_objectForKey(dictionary, "price"));
  item->priceContextMessage = nonEmptyString(dictionary, "price_context_message");
  item->category = vd_stringForKey(dictionary, "category");
  item->permalink = vd_stringForKey(dictionary, "permalink");
  if (!VDSearchUtils::isNullOrEmpty(dictionary.find("colors_qty"))) {
    item->variationsQty = vd_numberForKey(dictionary, "colors_qty");
  }
  item->listPicture = pictureFor(dictionary, "list_picture");
  item->mosaicPicture = pictureFor(dictionary, "mosaic_picture");
  item->galleryPicture = pictureFor(dictionary, "gallery_picture");
  item->logoPictureUrl = nonEmptyString(dictionary, "logo");
  item->aspect = aspectOf(item->galleryPicture);
  item->installments = vdsearch::recordForKey<VDSearchInstallments>(dictionary, "installments");

  const auto* tags = vd_arrayForKey(dictionary, "tags");
  item->freeShipping = flagFor(tags, "free_shipping");
  item->interestFree = flagFor(tags, "interest_free");
  item->hasVariations = flagFor(tags, "has_variations");
  item->internationalFreeShipping = flagFor(tags, "international_free_shipping");

  item->cellSizeByGallery.reserve(kViewModeCount);
  item->targetImgSize.reserve(kViewModeCount);
  item->url = vd_stringForKey(dictionary, "url");
  item->primaryAttribute = vd_stringForKey(dictionary, "primary_attribute");
  item->secondaryAttribute = vd_stringForKey(dictionary, "secondary_attribute");
  if (const auto* actions = vd_objectForKey(dictionary, "actions")) item->longPressActions = *actions;
  item->destinationUrl = vd_stringForKey(dictionary, "destination_url");
  item->shipping = VDSearchShipping::initWithDictionary(dictionary);
  item->promise = vdsearch::recordForKey<VDSearchPromise>(dictionary, "promise");
  item->reviews = vdsearch::recordForKey<VDSearchReviews>(dictionary, "reviews");
  item->product = vdsearch::recordForKey<VDSearchProduct>(dictionary, "product");
  return item;
}
