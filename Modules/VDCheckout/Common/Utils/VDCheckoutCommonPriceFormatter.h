#pragma once
// Checkout amounts as text: the site's separators (VDCountryService of the stored site), the currency's
// symbol and number of decimals (VDCurrencyService), the symbol never broken across lines nor parted from
// the number, and optionally the cents drawn small and raised next to the integer part.
//
//   // site VDA ("," decimal, "." grouping), ARS ("$", 2 decimals)
//   VDCheckoutCommonPriceFormatter::stringPriceFormattedWithCurrency("ARS", Decimal(1234.5));  // "$ 1.234,50"
//   VDCheckoutCommonPriceFormatter::priceFormattedWithCurrency("ARS", price, true, Font::system(20));
//     // "$", U+00A0, "1.234" in 20 points, then "50" in 11 points raised by capHeight(20) − capHeight(11)
//
// Amounts are exact decimals, formatted exactly (rounding half up). Defaults where the tables have nothing:
// a site without a country record takes "." and "," as its separators; a currency that is not listed
// shows its id as the symbol and no decimals; with no currency id and no symbol the number stands alone.
// Stateless: a fresh number formatter each call. Any thread (the results go into labels on the main loop).

#include <optional>
#include <string>

#include "Foundation/Text/Decimal.h"
#include "Foundation/Text/NumberFormatter.h"
#include "UI/Text/AttributedText.h"
#include "UI/Views/Color.h"
#include "UI/Views/Font.h"

class VDCheckoutCommonPriceFormatter {
 public:
  // How much smaller the raised cents are than the given font.
  static constexpr double kCentsFontRatio = 0.55;
  // Without a font: the cents' offset and size.
  static constexpr double kDefaultCentsBaselineOffset = 5;
  static constexpr double kDefaultCentsFontSize = 11;

  static platform::AttributedText priceFormattedWithCurrency(
      const std::optional<std::string>& currency, const platform::Decimal& price, bool decimalsAllowed,
      const std::optional<platform::Font>& font = std::nullopt,
      const std::optional<platform::Color>& color = std::nullopt);
  static std::string stringPriceFormattedWithCurrency(const std::optional<std::string>& currency,
                                                      const platform::Decimal& price, bool decimalsAllowed = true);
  static platform::NumberFormatter priceFormatterWithCurrencyId(const std::optional<std::string>& currency,
                                                                bool decimalsAllowed);
  // True when the amount has cents worth showing: rounded to two decimals it differs from its rounding
  // to an integer (half away from zero). 10.004 and 12.999 have none; 10.5 has.
  static bool shouldShowDecimals(const platform::Decimal& price);
  // True when the amount formatted with the currency's decimals shows only zeros after the separator (or no
  // separator); false for an absent price or currency.
  static bool hasZeroDecimals(const std::optional<platform::Decimal>& price,
                              const std::optional<std::string>& currency);

  // The symbol with U+2060 (word joiner) between every two of its characters.
  static std::string unbreakableSymbol(const std::string& symbol);
};
