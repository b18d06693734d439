#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

platform::Ref<VDCurrencyService> VDCurrencyService::sharedServiceInstance() {
  static platform::SharedInstance<VDCurrencyService> shared("VDCurrencyService");
  return shared.get();
}

VDCurrencyService::VDCurrencyService() { loadConfigFromFile(); }

void VDCurrencyService::loadConfigFromFile() {
  auto table = VDSDKBundle::dictionaryFromPlist(VDSDKBundle::bundle(), "VDCurrencyConfig");
  auto json = platform::PropertyValue(std::move(table)).toJson();
  std::lock_guard lock(mutex_);
  currenciesPList_ = json.is_object() ? json.get_object() : platform::json::Object{};
  lastCurrencies_.clear();
}

platform::Ref<VDCurrency> VDCurrencyService::getCurrencyWithId(const std::optional<std::string>& currencyId) {
  if (!currencyId) return std::make_shared<VDCurrency>();
  std::lock_guard lock(mutex_);
  if (auto it = lastCurrencies_.find(*currencyId); it != lastCurrencies_.end()) return it->second;
  auto currency = std::make_shared<VDCurrency>();
  auto* entry = vd_dictionaryForKey(currenciesPList_, *currencyId);
  currency->setDecimalPlaces(vd_integerForKey(entry, "decimal_places"));
  currency->setSymbol(vd_stringForKey(entry, "symbol"));
  lastCurrencies_[*currencyId] = currency;
  return currency;
}
