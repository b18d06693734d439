#include "VDVIP/Model/VDVIPPurchaseModels.h"

#include <algorithm>
#include <set>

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
VD_REGISTER_ABSTRACT_CLASS(VDVIPItemVariation, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPItemVariationAttribute, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPreselectedVariation, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPPrice, Object);

namespace {

std::vector<std::string> stringList(json::ObjectView from, std::string_view key) {
  std::vector<std::string> out;
  if (const auto* array = vd_arrayForKey(from, key)) {
    for (const auto& element : *array) {
      if (auto text = json::asStringLike(element)) out.push_back(*text);
    }
  }
  return out;
}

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

VDVIPItemVariation::VDVIPItemVariation(json::ObjectView record)
    : variationId(json::int64Like(record, "id")),
      availableQuantity(json::int64Like(record, "available_quantity")),
      pictures(stringList(record, "pictures")),
      picturesForZoom(stringList(record, "pictures_for_zoom")) {
  if (const auto* list = vd_arrayForKey(record, "attribute_combinations")) {
    for (const auto& element : *list) {
      auto id = vdvip::idTextFor(element, "id");
      auto value = vdvip::idTextFor(element, "value_id");
      if (id && value) attributeCombinations.push_back({*id, *value});
    }
  }
}

VDVIPItemVariationAttribute::VDVIPItemVariationAttribute(json::ObjectView record)
    : identifier(vdvip::idTextFor(record, "id").value_or("")), name(vd_stringForKey(record, "name").value_or("")) {
  if (const auto* list = vd_arrayForKey(record, "values")) {
    for (const auto& element : *list) {
      VDVIPItemVariationValue value{
          vdvip::idTextFor(element, "id").value_or(""), vd_stringForKey(element, "name").value_or(""), {}};
      if (const auto* ids = vd_arrayForKey(element, "variations_ids")) {
        for (const auto& id : *ids) {
          if (auto n = json::asInt64Like(id)) value.variationsIds.push_back(*n);
        }
      }
      values.push_back(std::move(value));
    }
  }
}

VDVIPPreselectedVariation::VDVIPPreselectedVariation(json::ObjectView record)
    : identifier(json::int64Like(record, "id")), attributes(stringList(record, "attributes")) {}

// ---- Variation utilities ----

json::Array VDVIPVariationUtils::attributesSelectedFromString(const std::string& text) {
  json::Array out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t colon = part.find(':');
    if (colon != std::string::npos && part.find(':', colon + 1) == std::string::npos) {
      out.push_back(json::Object{{"attribute_id", part.substr(0, colon)}, {"value_id", part.substr(colon + 1)}});
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

Ref<VDVIPItemVariation> VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(
    const VDVIPVariations& variations, const VDVIPVariationAttributes& attributes) {
  std::optional<std::set<int64_t>> candidates;
  for (const auto& attribute : attributes) {
    if (!attribute || !attribute->selectedValue) continue;
    std::set<int64_t> ids(attribute->selectedValue->variationsIds.begin(),
                          attribute->selectedValue->variationsIds.end());
    if (!candidates) {
      candidates = std::move(ids);
      continue;
    }
    std::set<int64_t> both;
    std::set_intersection(candidates->begin(), candidates->end(), ids.begin(), ids.end(),
                          std::inserter(both, both.begin()));
    candidates = std::move(both);
  }
  if (!candidates) return nullptr;
  for (const auto& variation : variations) {
    if (variation && variation->variationId && candidates->contains(*variation->variationId) && variation->hasStock()) {
      return variation;
    }
  }
  return nullptr;
}

void VDVIPVariationUtils::selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(
    const std::string& attributeId, const std::string& valueId, const VDVIPVariationAttributes& attributes) {
  for (const auto& attribute : attributes) {
    if (!attribute || attribute->identifier != attributeId) continue;
    for (const auto& value : attribute->values) {
      if (value.identifier == valueId) attribute->selectedValue = value;
    }
  }
}

void VDVIPVariationUtils::selectVariationsAttributesFromVariationAllAttribute(
    const VDVIPItemVariation& variation, const VDVIPVariationAttributes& attributes) {
  for (const auto& combination : variation.attributeCombinations) {
    selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(combination.attributeId, combination.valueId,
                                                                      attributes);
  }
}

void VDVIPVariationUtils::selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
    const VDVIPPreselectedVariation& preselected, const VDVIPVariations& variations,
    const VDVIPVariationAttributes& attributes) {
  auto it = std::find_if(variations.begin(), variations.end(), [&](const Ref<VDVIPItemVariation>& v) {
    return v && v->variationId && v->variationId == preselected.identifier;
  });
  if (it == variations.end()) return;
  for (const auto& attributeId : preselected.attributes) {
    for (const auto& combination : (*it)->attributeCombinations) {
      if (combination.attributeId == attributeId) {
        selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(attributeId, combination.valueId, attributes);
      }
    }
  }
}

bool VDVIPVariationUtils::allVariationAttributesAreSelected(const VDVIPVariationAttributes& attributes) {
  return std::all_of(attributes.begin(), attributes.end(),
                     [](const Ref<VDVIPItemVariationAttribute>& a) { return a && a->selectedValue.has_value(); });
}
