#include "VDSearch/Model/VDSearchCurrency.h"

#include <cstdio>

#include "Foundation/Text/Text.h"
#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchCurrency, platform::Object);
VD_REGISTER_CLASS(VDSearchConversionCurrency, platform::Object);
VD_REGISTER_CLASS(VDSearchAvailableCurrency, platform::Object);

namespace {

std::string header(const platform::Object& object) {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(&object));
  return "<" + object.className() + ": " + address;
}

}  // namespace

platform::Ref<VDSearchCurrency> VDSearchCurrency::initWithDictionary(platform::json::ObjectView dictionary) {
  auto currency = std::make_shared<VDSearchCurrency>();
  currency->identifier_ = vd_stringForKey(dictionary, "id");
  currency->symbol_ = vd_stringForKey(dictionary, "symbol");
  return currency;
}

std::string VDSearchCurrency::description() const {
  return header(*this) + ", ID: " + identifier_.value_or("(null)") + ", Symbol: " + symbol_.value_or("(null)");
}

platform::Ref<VDSearchConversionCurrency> VDSearchConversionCurrency::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto conversion = std::make_shared<VDSearchConversionCurrency>();
  if (dictionary.object()) conversion->conversions = *dictionary.object();
  return conversion;
}

double VDSearchConversionCurrency::getRatioConversionFromAndTo(const std::optional<std::string>& from,
                                                               const std::optional<std::string>& to) const {
  if (!from || !to) return 1.0;
  auto ratio = vd_numberForKey(conversions, platform::text::lowercased(*from + "_" + *to));
  return ratio ? static_cast<double>(static_cast<float>(*ratio)) : 1.0;
}

std::string VDSearchConversionCurrency::description() const {
  return header(*this) + ", Conversions: " + platform::json::stringify(conversions);
}

platform::Ref<VDSearchAvailableCurrency> VDSearchAvailableCurrency::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto available = std::make_shared<VDSearchAvailableCurrency>();
  available->currencies = vdsearch::recordsForKey(dictionary, "currencies", [](const platform::json::Object& object) {
    return VDSearchCurrency::initWithDictionary(object);
  });
  available->conversions =
      VDSearchConversionCurrency::initWithDictionary(vd_dictionaryForKey(dictionary, "conversions"));
  return available;
}

std::string VDSearchAvailableCurrency::description() const {
  std::string text = header(*this) + ", Currencies: (";
  for (const auto& currency : currencies) text += currency->description() + ", ";
  return text + "), Conversions: " + (conversions ? conversions->description() : "(null)");
}
