#pragma once
// The item page's price formatter, as far as the legacy amount formatting uses it.

#include <optional>
#include <string>

#include "Foundation/Text/NumberFormatter.h"

class VDVIPUtils {
 public:
  // A new decimal-style formatter for prices in the currency: the currency's symbol and its decimal places
  // (as both the minimum and the maximum of decimals) from VDCurrencyService, the decimal and grouping
  // separators of the configured site's country from VDCountryService, grouping size 3. A currency the
  // table does not know gives an empty symbol and no decimals; a site without a country keeps the
  // separators of the device's language.
  static platform::NumberFormatter priceFormatterWithCurrencyId(const std::optional<std::string>& currencyId);
};
