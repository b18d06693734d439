#pragma once
// Money texts of the cart's item cells and buy bar: "<symbol> <amount>" with the site's thousands separator
// and, when decimals show, the two decimal digits smaller and raised right after the units, with no decimal
// separator ("$ 1.234,50" becomes "$ 1.234" + raised "50").
//
//   auto formatter = VDCartPriceService::sharedServiceInstance()->priceFormatterWithSymbolAndShowDecimal("$", true);
//   label->setAttributedText(VDCartPriceService::amountWithFormatterFontSizeAndFontNameAndStrikethrough(
//       10.5, *formatter, 16, "System", false));
//
// One formatter per stored site, symbol and decimals choice ("VDA$WITH_DECIMALS", "VDA$"), made on first need
// and kept for the run. Amounts are formatted as exact decimals. Main loop only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/NumberFormatter.h"
#include "UI/Text/AttributedText.h"

class VDCartPriceService : public platform::Object {
  VD_OBJECT(VDCartPriceService)

 public:
  static platform::Ref<VDCartPriceService> sharedServiceInstance();

  // Nothing without a symbol.
  std::shared_ptr<const platform::NumberFormatter> priceFormatterWithSymbolAndShowDecimal(
      const std::optional<std::string>& symbol, bool showDecimal);
  static std::string formatterCacheKeyWithSymbolWithSite(bool showDecimal, const std::string& symbol,
                                                         const std::string& siteId);
  // An absent amount counts as 0.
  static platform::AttributedText amountWithFormatterFontSizeAndFontNameAndStrikethrough(
      const std::optional<double>& amount, const platform::NumberFormatter& formatter, double fontSize,
      const std::string& fontName, bool strikethrough);

 private:
  std::map<std::string, std::shared_ptr<const platform::NumberFormatter>> lastFormatters_;
};
