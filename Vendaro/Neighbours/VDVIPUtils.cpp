#include "Vendaro/Neighbours/VDVIPUtils.h"

#include <algorithm>

#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"

namespace {

// Where the site gives no separators, the formatter keeps the defaults of the device's language.
constexpr const char* kDeviceLocale = "en_US";

}  // namespace

platform::NumberFormatter VDVIPUtils::priceFormatterWithCurrencyId(const std::optional<std::string>& currencyId) {
  auto country =
      VDCountryService::sharedServiceInstance()->getCountryBySiteId(VDCoreUserDefaults::coreUserDefaults()->siteId());
  auto currency = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(currencyId);

  platform::NumberFormatter formatter(platform::NumberStyle::Decimal, kDeviceLocale);
  formatter.setCurrencySymbol(currency->symbol().value_or(""));
  if (country && country->decimalSeparator()) formatter.setDecimalSeparator(country->decimalSeparator());
  int places =
      static_cast<int>(std::clamp<int64_t>(currency->decimalPlaces().value_or(0), 0, platform::Decimal::kMaxScale));
  formatter.setMaximumFractionDigits(places);
  formatter.setMinimumFractionDigits(places);
  if (country && country->thousandsSeparator()) formatter.setGroupingSeparator(country->thousandsSeparator());
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(3);
  return formatter;
}
