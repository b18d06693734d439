#include "VDCheckout/Checkout/CheckoutOptions/Model/VDCheckoutOptions.h"

#include "VDCheckout/Checkout/Commons/Util/VDCheckoutFlowTypeUtils.h"
#include "VDCommons/Extensions/VDDecimalExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDCheckoutItem, Object);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentCoupon, Object);
VD_REGISTER_CLASS(VDCheckoutOptions, Object);
VD_REGISTER_CLASS(VDCheckoutShipping, Object);
VD_REGISTER_CLASS(VDCheckoutShippingAddress, Object);
VD_REGISTER_CLASS(VDCheckoutShippingLocatedDestination, Object);

namespace {

using platform::json::Object;

platform::Ref<VDCheckoutItem> readItem(const Object& json) {
  auto item = std::make_shared<VDCheckoutItem>();
  item->itemId = vd_stringForKey(json, "id");
  item->price = vd_decimalForKey(json, "price");
  item->basePrice = vd_decimalForKey(json, "base_price");
  item->subscriptionDiscount = vd_decimalForKey(json, "subscription_discount");
  item->quantity = vd_integerForKey(json, "quantity");
  item->currencyId = vd_stringForKey(json, "currency_id");
  if (auto seller = vd_integerForKey(json, "seller_id"); seller && *seller >= 0) {
    item->sellerId = static_cast<uint64_t>(*seller);
  }
  item->shippingMode = vd_stringForKey(vd_dictionaryForKey(json, "shipping"), "mode");
  return item;
}

platform::Ref<VDCheckoutShipping> readShipping(const Object* json) {
  if (!json) return nullptr;
  auto shipping = std::make_shared<VDCheckoutShipping>();
  if (const auto* addresses = vd_arrayForKey(vd_dictionaryForKey(*json, "stored_address"), "addresses")) {
    for (const auto& value : *addresses) {
      if (!value.is_object()) continue;
      auto address = std::make_shared<VDCheckoutShippingAddress>();
      if (auto id = vd_integerForKey(value.as_object(), "id"); id && *id >= 0) {
        address->addressId = static_cast<uint64_t>(*id);
      }
      address->zipCode = vd_stringForKey(value.as_object(), "zip_code");
      shipping->storedAddresses.push_back(std::move(address));
    }
  }
  if (const auto* located = vd_dictionaryForKey(*json, "located_destination")) {
    shipping->locatedDestination = std::make_shared<VDCheckoutShippingLocatedDestination>();
    shipping->locatedDestination->zipCode = vd_stringForKey(vd_dictionaryForKey(*located, "destination"), "zip_code");
  }
  return shipping;
}

platform::Ref<VDCheckoutCommonPaymentCoupon> readCoupon(const Object* json) {
  if (!json) return nullptr;
  auto coupon = std::make_shared<VDCheckoutCommonPaymentCoupon>();
  coupon->identifier = vd_stringForKey(*json, "id");
  coupon->amount = vd_decimalForKey(*json, "amount");
  return coupon;
}

}  // namespace

platform::Result<platform::Ref<VDCheckoutOptions>> VDCheckoutOptions::createInstanceWithJson(
    const platform::json::Value* json) {
  const auto* item = json && json->is_object() ? vd_dictionaryForKey(json->as_object(), "item") : nullptr;
  if (!item) return platform::Error(kVDCheckoutOptionsErrorDomain, 1, "The options answer has no item");
  const auto& root = json->as_object();
  auto options = std::make_shared<VDCheckoutOptions>();
  options->flowType = VDCheckoutFlowTypeUtils::flowTypeWithString(vd_stringForKey(root, "flow_type"));
  options->item = readItem(*item);
  options->sellerName = vd_stringForKey(vd_dictionaryForKey(root, "seller"), "name");
  options->orderId = vd_integerForKey(vd_dictionaryForKey(root, "order"), "id");
  options->coupon = readCoupon(vd_dictionaryForKey(vd_dictionaryForKey(root, "payment"), "coupon"));
  if (const auto* settings = vd_dictionaryForKey(vd_dictionaryForKey(root, "buyer"), "settings")) {
    options->buyerIsPendingPhone = vd_boolForKey(*settings, "pending_phone");
  }
  options->shipping = readShipping(vd_dictionaryForKey(root, "shipping"));
  return options;
}
