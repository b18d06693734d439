#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"

#include "VDCommons/Extensions/VDDecimalExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDHomeItemModel, Object);
VD_REGISTER_CLASS(VDHomeItemMosaicModel, Object);

namespace {

// A flag the server sends as a boolean or a number.
bool flagFor(platform::json::ObjectView from, std::string_view key) { return vd_boolForKey(from, key); }

}  // namespace

VDHomeItemModel::VDHomeItemModel(platform::json::ObjectView d) {
  itemId = vd_stringForKey(d, "id");
  showPriceAndInstallments = flagFor(d, "show_price_and_installments");
  const auto* picture = vd_dictionaryForKey(d, "picture");
  pictureUrl = vd_stringForKey(picture, "url");
  pictureWidth = vd_numberForKey(picture, "width");
  pictureHeight = vd_numberForKey(picture, "height");
  title = vd_stringForKey(d, "title");
  const auto* priceObject = vd_dictionaryForKey(d, "price");
  price = vd_decimalForKey(priceObject, "amount");
  currencyId = vd_stringForKey(priceObject, "currency_id");
  priceToBeAgreeText = vd_stringForKey(priceObject, "to_be_agree_text");
  permalink = vd_stringForKey(d, "permalink");
  urlShare = vd_stringForKey(d, "url_share");
  freeShipping = flagFor(d, "free_shipping");
  if (const auto* installments = vd_dictionaryForKey(d, "installments")) {
    installmentAmount = vd_decimalForKey(installments, "amount");
    installmentCurrencyId = vd_stringForKey(installments, "currency_id");
    if (auto quantity = vd_numberForKey(installments, "quantity")) installmentQuantity = static_cast<int64_t>(*quantity);
  }
  discountRate = static_cast<int64_t>(vd_numberForKey(d, "discount").value_or(0));
  if (d.find("interest_free")) {
    interestFree = flagFor(d, "interest_free");
    interestFreeText = vd_stringForKey(d, "interest_free_text");
  }
}

VDHomeItemMosaicModel::VDHomeItemMosaicModel(platform::json::ObjectView d) {
  if (const auto* list = vd_arrayForKey(d, "items")) {
    for (const auto& element : *list) {
      // An element that is not an object carries no item.
      if (const auto* object = platform::json::asObject(element)) items.push_back(std::make_shared<VDHomeItemModel>(object));
    }
  }
  nextPage = vd_stringForKey(d, "next_page");
}
