#include "VDCheckout/Common/Utils/VDCheckoutCommonPriceFormatter.h"

#include <algorithm>

#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::AttributedText;
using platform::Decimal;
using platform::NumberFormatter;
using platform::TextRun;

namespace {

constexpr const char* kNoBreakSpace = "\u00a0";
constexpr const char* kWordJoiner = "\u2060";
constexpr const char* kDefaultDecimalSeparator = ".";
constexpr const char* kDefaultGroupingSeparator = ",";

// The currency's symbol, its id when the table does not list it, or nothing.
std::string symbolFor(const std::optional<std::string>& currencyId, const VDCurrency& currency) {
  if (currency.symbol() && !currency.symbol()->empty()) return *currency.symbol();
  return currencyId.value_or("");
}

// "<symbol><separator><number>", or the number alone when there is no symbol.
std::string composed(const std::string& symbol, const std::string& separator, const std::string& number) {
  return symbol.empty() ? number : symbol + separator + number;
}

void colourAll(AttributedText& text, const std::optional<platform::Color>& color) {
  if (!color) return;
  for (auto& run : text) run.color = color;
}

}  // namespace

NumberFormatter VDCheckoutCommonPriceFormatter::priceFormatterWithCurrencyId(const std::optional<std::string>& currency,
                                                                             bool decimalsAllowed) {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(siteId);
  auto record = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(currency);

  NumberFormatter formatter(platform::NumberStyle::Decimal, "en_US_POSIX");
  formatter.setCurrencySymbol(symbolFor(currency, *record));
  auto decimal = country ? country->decimalSeparator() : std::nullopt;
  formatter.setDecimalSeparator(decimal && !decimal->empty() ? *decimal : kDefaultDecimalSeparator);
  int places = decimalsAllowed
                   ? static_cast<int>(std::clamp<int64_t>(record->decimalPlaces().value_or(0), 0, Decimal::kMaxScale))
                   : 0;
  formatter.setMinimumFractionDigits(places);
  formatter.setMaximumFractionDigits(places);
  auto grouping = country ? country->thousandsSeparator() : std::nullopt;
  formatter.setGroupingSeparator(grouping ? *grouping : kDefaultGroupingSeparator);
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(3);
  formatter.setRoundingMode(platform::RoundingMode::HalfUp);
  return formatter;
}

std::string VDCheckoutCommonPriceFormatter::unbreakableSymbol(const std::string& symbol) {
  std::string joined;
  for (char32_t c : platform::text::decodeUtf8(symbol)) {
    if (!joined.empty()) joined += kWordJoiner;
    platform::text::appendUtf8(joined, c);
  }
  return joined;
}

AttributedText VDCheckoutCommonPriceFormatter::priceFormattedWithCurrency(const std::optional<std::string>& currency,
                                                                          const Decimal& price, bool decimalsAllowed,
                                                                          const std::optional<platform::Font>& font,
                                                                          const std::optional<platform::Color>& color) {
  NumberFormatter formatter = priceFormatterWithCurrencyId(currency, decimalsAllowed);
  std::string number = formatter.stringFromDecimal(price);
  std::string symbol = unbreakableSymbol(formatter.currencySymbol());
  std::string whole = composed(symbol, kNoBreakSpace, number);

  AttributedText text{TextRun(whole)};
  // The separator is looked for in the number only, so a symbol holding it ("S/." on a "." site) stays whole.
  std::string separator = formatter.decimalSeparator();
  size_t inNumber = decimalsAllowed && !separator.empty() ? number.find(separator) : std::string::npos;
  if (inNumber != std::string::npos) {
    size_t at = whole.size() - number.size() + inNumber;
    TextRun integer(whole.substr(0, at));
    TextRun cents(whole.substr(at + separator.size()));
    if (font) {
      platform::Font small = font->withSize(font->size * kCentsFontRatio);
      integer.font = font;
      cents.font = small;
      cents.baselineOffset = font->capHeight() - small.capHeight();
    } else {
      cents.font = vd_regularSystemFontOfSize(kDefaultCentsFontSize);
      cents.baselineOffset = kDefaultCentsBaselineOffset;
    }
    text = {integer, cents};
  } else if (!decimalsAllowed && font) {
    text.front().font = font;
  }
  colourAll(text, color);
  return text;
}

std::string VDCheckoutCommonPriceFormatter::stringPriceFormattedWithCurrency(const std::optional<std::string>& currency,
                                                                             const Decimal& price,
                                                                             bool decimalsAllowed) {
  NumberFormatter formatter = priceFormatterWithCurrencyId(currency, decimalsAllowed);
  return composed(formatter.currencySymbol(), " ", formatter.stringFromDecimal(price));
}

bool VDCheckoutCommonPriceFormatter::shouldShowDecimals(const Decimal& price) {
  return price.rounded(2, platform::RoundingMode::HalfUp) != price.rounded(0, platform::RoundingMode::HalfUp);
}

bool VDCheckoutCommonPriceFormatter::hasZeroDecimals(const std::optional<Decimal>& price,
                                                     const std::optional<std::string>& currency) {
  if (!price || !currency) return false;
  NumberFormatter formatter = priceFormatterWithCurrencyId(currency, true);
  std::string number = formatter.stringFromDecimal(*price);
  std::string separator = formatter.decimalSeparator();
  size_t at = number.find(separator);
  if (separator.empty() || at == std::string::npos) return true;
  std::string decimals = number.substr(at + separator.size());
  return std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; });
}
