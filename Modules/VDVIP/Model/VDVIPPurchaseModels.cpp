#include "VDVIP/Model/VDVIPPurchaseModels.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Model/VDVIPPrice.h"
#include "VDVIP/Model/VDVIPShippingModels.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDVIPPayment, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPAddToCart, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReturnModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPSubscriptionInfo, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPurchaseModeModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPSubscriptionsTabModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPrice, Object);

namespace {

std::optional<VDVIPSubscriptionsFrequency> frequencyFrom(const json::Value& record) {
  auto id = vdvip::idTextFor(record, "id");
  if (!id) return std::nullopt;
  return VDVIPSubscriptionsFrequency{*id, vd_stringForKey(record, "label").value_or("")};
}

}  // namespace

VDVIPPrice::VDVIPPrice(json::ObjectView record)
    : amount(vdvip::decimalFor(record, "amount")),
      originalPrice(vdvip::decimalFor(record, "original_price")),
      currencyId(vd_stringForKey(record, "currency_id")),
      discountRate(vdvip::decimalFor(record, "discount_rate")),
      reservationAmount(static_cast<int64_t>(vd_numberForKey(record, "reservation_amount").value_or(0))),
      reservationCurrencyId(vd_stringForKey(record, "reservation_currency_id")),
      isLoyaltyDiscount(vd_boolForKey(record, "is_loyalty_discount")) {}

VDVIPPayment::VDVIPPayment(json::ObjectView record)
    : url(vd_stringForKey(record, "url")), quantity(json::int64Like(record, "quantity")) {
  if (const auto* option = vd_dictionaryForKey(record, "payment_option")) {
    paymentOption =
        VDVIPPaymentOption{vd_stringForKey(*option, "payment_method_id"), vd_stringForKey(*option, "payment_type_id"),
                           vdvip::idTextFor(*option, "issuer_id"), json::int64Like(*option, "card_id")};
  }
}

VDVIPAddToCart::VDVIPAddToCart(json::ObjectView record)
    : label(vd_stringForKey(record, "label")), target(vd_stringForKey(record, "target")) {}

VDVIPReturnModel::VDVIPReturnModel(json::ObjectView record)
    : title(vd_stringForKey(record, "title")), url(vd_stringForKey(record, "url")) {}

VDVIPSubscriptionInfo::VDVIPSubscriptionInfo(json::ObjectView record)
    : message(vd_stringForKey(record, "message")), url(vd_stringForKey(record, "url")) {}

std::string VDVIPSubscriptionInfo::subscriptionInfoEnabledExperimentName() {
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  return site == "VDB" ? "vip/subscriptionOnMobile" : "vip/subscriptionOnMobile" + site;
}

VDVIPPurchaseModeModel::VDVIPPurchaseModeModel(json::ObjectView record)
    : buyButtonTitle(vd_stringForKey(record, "buy_button_title")),
      shouldShowCartButton(vd_boolForKeyDefaultValue(record, "should_show_cart_button", true)),
      isSubscription(vd_boolForKey(record, "is_subscription")) {
  if (const auto* list = vd_arrayForKey(record, "frequencies")) {
    for (const auto& element : *list) {
      if (auto frequency = frequencyFrom(element)) frequencies.push_back(*frequency);
    }
  }
  if (const auto* p = vd_dictionaryForKey(record, "price")) price = std::make_shared<VDVIPPrice>(*p);
  if (const auto* p = vd_dictionaryForKey(record, "payment")) payment = std::make_shared<VDVIPPayment>(*p);
  if (const auto* s = vd_dictionaryForKey(record, "shipping")) shipping = std::make_shared<VDVIPShipping>(*s);
  if (auto selected = vdvip::idTextFor(record, "selected_frequency_id")) {
    auto it = std::find_if(frequencies.begin(), frequencies.end(),
                           [&](const VDVIPSubscriptionsFrequency& f) { return f.identifier == *selected; });
    if (it != frequencies.end()) selectedFrequency = *it;
  }
  selectedQuantity = platform::Decimal::fromMantissa(1, 0);
}

VDVIPSubscriptionsTabModel::VDVIPSubscriptionsTabModel(json::ObjectView record)
    : title(vd_stringForKey(record, "title")),
      subtitle(vd_stringForKey(record, "subtitle")),
      purchaseModel(std::make_shared<VDVIPPurchaseModeModel>(vd_dictionaryForKey(record, "purchase_mode"))),
      selected(vd_boolForKey(record, "selected")) {}
