#pragma once
// Prices of the home feed: one number formatter per site, currency and decimals choice, made once and kept,
// and the styled price text item cells show.
//
//   auto formatter = VDHomePriceService::sharedServiceInstance()->priceFormatterWithCurrency(false, "ARS");
//   auto text = VDHomePriceService::amountWithFormatter(amount, *formatter, 18, "System", false);
//
// A formatter writes plain decimal numbers with the currency's symbol, the site country's decimal and
// thousands separators, groups of 3, and the currency's decimal places (or none). The styled text is
// "<symbol> <number>"; when the number has decimals, its decimal separator is dropped and the decimal digits
// become a run at 60 % of the size, raised to the top of the other digits. The separator is looked for in the
// number only, never in the symbol ("S/." keeps its dot). Strike-through covers the whole text.
//
// Main loop only; the cache only grows (the site is part of the key).

#include <map>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "Foundation/Text/NumberFormatter.h"
#include "UI/Text/AttributedText.h"

class VDHomePriceService : public platform::Object {
  VD_OBJECT(VDHomePriceService)

 public:
  using Formatter = std::shared_ptr<const platform::NumberFormatter>;

  static platform::Ref<VDHomePriceService> sharedServiceInstance();

  // Nothing for no currency id.
  Formatter priceFormatterWithCurrency(bool withDecimals, const std::optional<std::string>& currencyId);
  static std::string formatterCacheKey(bool withDecimals, const std::string& currencyId, const std::string& siteId);
  static platform::AttributedText amountWithFormatter(const platform::Decimal& amount,
                                                      const platform::NumberFormatter& formatter, double fontSize,
                                                      const std::string& fontName, bool strikethrough);
  size_t cachedFormatterCount() const { return lastFormatters_.size(); }

  VDHomePriceService() = default;

 private:
  std::map<std::string, Formatter> lastFormatters_;
};
