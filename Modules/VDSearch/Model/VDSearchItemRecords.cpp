#include "VDSearch/Model/VDSearchItemRecords.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDSearch/Model/VDSearchCatalogProduct.h"

VD_REGISTER_CLASS(VDSearchItemPrice, platform::Object);
VD_REGISTER_CLASS(VDSearchInstallments, platform::Object);
VD_REGISTER_CLASS(VDSearchPicture, platform::Object);
VD_REGISTER_CLASS(VDSearchProduct, platform::Object);
VD_REGISTER_CLASS(VDSearchPromise, platform::Object);
VD_REGISTER_CLASS(VDSearchReviews, platform::Object);
VD_REGISTER_CLASS(VDSearchProductImage, platform::Object);
VD_REGISTER_CLASS(VDSearchCatalogProduct, platform::Object);

namespace vdsearch {

VDSearchPlainValue plainValueForKey(platform::json::ObjectView dictionary, std::string_view key) {
  const auto* value = dictionary.find(key);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace vdsearch

using vdsearch::plainValueForKey;

platform::Ref<VDSearchItemPrice> VDSearchItemPrice::initWithDictionary(platform::json::ObjectView dictionary) {
  auto price = std::make_shared<VDSearchItemPrice>();
  price->amount = vd_numberForKey(dictionary, "amount");
  price->currencyId = vd_stringForKey(dictionary, "currency_id");
  price->originalPrice = vd_numberForKey(dictionary, "original_price");
  price->discountRate = vd_numberForKey(dictionary, "discount_rate");
  return price;
}

platform::Ref<VDSearchInstallments> VDSearchInstallments::initWithDictionary(platform::json::ObjectView dictionary) {
  auto installments = std::make_shared<VDSearchInstallments>();
  installments->quantity = vd_numberForKey(dictionary, "quantity");
  installments->amount = vd_numberForKey(dictionary, "amount");
  installments->currencyId = vd_stringForKey(dictionary, "currency_id");
  installments->text = vd_stringForKey(dictionary, "text");
  return installments;
}

platform::Ref<VDSearchPicture> VDSearchPicture::initWithDictionary(platform::json::ObjectView dictionary) {
  auto picture = std::make_shared<VDSearchPicture>();
  picture->url = vd_stringForKey(dictionary, "url");
  picture->height = vd_numberForKey(dictionary, "height");
  picture->width = vd_numberForKey(dictionary, "width");
  return picture;
}

platform::Ref<VDSearchProduct> VDSearchProduct::initWithDictionary(platform::json::ObjectView dictionary) {
  auto product = std::make_shared<VDSearchProduct>();
  product->productId = plainValueForKey(dictionary, "id");
  product->name = plainValueForKey(dictionary, "name");
  product->formattedName = plainValueForKey(dictionary, "formatted_name");
  product->link = plainValueForKey(dictionary, "deep_link");
  return product;
}

platform::Ref<VDSearchPromise> VDSearchPromise::initWithDictionary(platform::json::ObjectView dictionary) {
  auto promise = std::make_shared<VDSearchPromise>();
  promise->promiseText = plainValueForKey(dictionary, "promise_text");
  promise->icon = plainValueForKey(dictionary, "icon");
  return promise;
}

platform::Ref<VDSearchReviews> VDSearchReviews::initWithDictionary(platform::json::ObjectView dictionary) {
  auto reviews = std::make_shared<VDSearchReviews>();
  reviews->ratingAverage = plainValueForKey(dictionary, "rating_average");
  reviews->totalReviews = plainValueForKey(dictionary, "total");
  return reviews;
}

platform::Ref<VDSearchProductImage> VDSearchProductImage::initWithDictionary(platform::json::ObjectView dictionary) {
  auto image = std::make_shared<VDSearchProductImage>();
  image->url = plainValueForKey(dictionary, "url");
  image->width = plainValueForKey(dictionary, "width");
  image->height = plainValueForKey(dictionary, "height");
  return image;
}

platform::Ref<VDSearchCatalogProduct> VDSearchCatalogProduct::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto product = std::make_shared<VDSearchCatalogProduct>();
  product->productId = plainValueForKey(dictionary, "id");
  product->name = plainValueForKey(dictionary, "name");
  product->ratingAverage = plainValueForKey(dictionary, "rating_average");
  product->image = VDSearchProductImage::initWithDictionary(vd_dictionaryForKey(dictionary, "image"));
  product->link = plainValueForKey(dictionary, "link");
  product->brand = plainValueForKey(dictionary, "brand");
  product->totalReviews = plainValueForKey(dictionary, "total_reviews");
  product->linkImage = plainValueForKey(dictionary, "link_image");
  return product;
}
