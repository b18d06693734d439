#pragma once
// Currency id → VDCurrency from the framework's table "VDCurrencyConfig" (currency id → {"symbol",
// "decimal_places"}). The table is read once; each currency is built once and kept for the run, an
// unknown one too (with no symbol and no decimal places). Safe from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrency.h"

class VDCurrencyService : public platform::Object {
  VD_OBJECT(VDCurrencyService)

 public:
  static platform::Ref<VDCurrencyService> sharedServiceInstance();

  VDCurrencyService();
  void loadConfigFromFile();

  // Never null. Without an id: a new empty currency, not cached.
  platform::Ref<VDCurrency> getCurrencyWithId(const std::optional<std::string>& currencyId);

  const platform::json::Object& currenciesPList() const { return currenciesPList_; }

 private:
  platform::json::Object currenciesPList_;
  std::mutex mutex_;
  std::map<std::string, platform::Ref<VDCurrency>> lastCurrencies_;
};
