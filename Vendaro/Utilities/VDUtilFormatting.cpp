// Amount and percentage formatting of VDUtil, the amount with raised decimals, and the legacy decimal rounding.

#include <algorithm>

#include "Foundation/Text/NumberFormatter.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::Decimal;
using platform::NumberFormatter;
using platform::NumberStyle;

namespace {

// Where a site gives no separators, the formatter keeps the defaults of the device's language.
constexpr const char* kDeviceLocale = "en_US";
constexpr int kMaximumPlainDecimals = 3;
// The size of raised decimals, relative to the amount's font.
constexpr double kRaisedDecimalsScale = 0.6;

NumberFormatter siteFormatter(const std::optional<std::string>& decimalSeparator,
                              const std::optional<std::string>& thousandsSeparator) {
  NumberFormatter formatter(NumberStyle::Decimal, kDeviceLocale);
  if (decimalSeparator) formatter.setDecimalSeparator(decimalSeparator);
  if (thousandsSeparator) formatter.setGroupingSeparator(thousandsSeparator);
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSize(3);
  return formatter;
}

NumberFormatter configuredSiteFormatter() {
  auto site = VDUtil::getConfiguredCountry();
  return siteFormatter(VDUtil::getDecimalSeparator(site), VDUtil::getThousandsSeparator(site));
}

}  // namespace

std::optional<std::string> VDUtil::getFormattedPrice(const Decimal& amount,
                                                     const std::optional<std::string>& currencyId,
                                                     int64_t decimalPlaces) {
  auto symbol = getCurrencySymbol(currencyId);
  if (!symbol) return std::nullopt;
  int places = static_cast<int>(std::clamp<int64_t>(decimalPlaces, 0, Decimal::kMaxScale));
  NumberFormatter formatter = configuredSiteFormatter();
  formatter.setMinimumFractionDigits(places);
  formatter.setMaximumFractionDigits(places);
  return *symbol + " " + formatter.stringFromDecimal(amount);
}

std::optional<std::string> VDUtil::getFormattedPrice(const Decimal& amount,
                                                     const std::optional<std::string>& currencyId) {
  return getFormattedPrice(amount, currencyId, decimalPlacesForCurrency(currencyId));
}

std::string VDUtil::getFormattedPercentage(const Decimal& value) {
  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(getConfiguredCountry());
  NumberFormatter formatter(NumberStyle::Decimal, kDeviceLocale);
  if (country && country->decimalSeparator()) formatter.setDecimalSeparator(country->decimalSeparator());
  if (country && country->thousandsSeparator()) formatter.setGroupingSeparator(country->thousandsSeparator());
  formatter.setUsesGroupingSeparator(false);
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(2);
  return formatter.stringFromDecimal(value) + "%";
}

std::string VDUtil::textFromNSNumberPrice(const Decimal& amount) {
  NumberFormatter formatter = configuredSiteFormatter();
  int minimum = std::clamp(decimalPlacesForCurrency(getDefaultCurrencyId()), 0, kMaximumPlainDecimals);
  formatter.setMinimumFractionDigits(minimum);
  formatter.setMaximumFractionDigits(kMaximumPlainDecimals);
  return formatter.stringFromDecimal(amount);
}

std::string VDUtil::textFromNSNumberPriceForClassified(const Decimal& amount) {
  NumberFormatter formatter = configuredSiteFormatter();
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(0);
  return formatter.stringFromDecimal(amount);
}

std::optional<std::string> VDUtil::textWithThousandsSeparatorForText(const std::string& digits) {
  NumberFormatter formatter = configuredSiteFormatter();
  formatter.setMinimumFractionDigits(0);
  formatter.setMaximumFractionDigits(kMaximumPlainDecimals);
  auto value = formatter.decimalFromString(digits);
  if (!value) return std::nullopt;
  return formatter.stringFromDecimal(*value);
}

std::optional<std::string> VDUtil::priceWithCountryConfiguration(const std::string& typed) {
  auto site = getConfiguredCountry();
  auto decimalSeparator = getDecimalSeparator(site);
  auto thousandsSeparator = getThousandsSeparator(site);
  std::string integerPart = typed;
  std::string decimalPart;
  if (decimalSeparator && !decimalSeparator->empty()) {
    size_t at = typed.find(*decimalSeparator);
    if (at != std::string::npos) {
      integerPart = typed.substr(0, at);
      decimalPart = typed.substr(at);
    }
  }
  if (thousandsSeparator && !thousandsSeparator->empty()) {
    std::string plain;
    for (size_t i = 0; i < integerPart.size();) {
      if (integerPart.compare(i, thousandsSeparator->size(), *thousandsSeparator) == 0) {
        i += thousandsSeparator->size();
      } else {
        plain += integerPart[i++];
      }
    }
    integerPart = plain;
  }
  auto regrouped = textWithThousandsSeparatorForText(integerPart);
  if (!regrouped) return std::nullopt;
  return *regrouped + decimalPart;
}

std::optional<std::string> vd_formattedCurrencyWithValue(const Decimal& amount) {
  return VDUtil::getFormattedPrice(amount, VDUtil::getDefaultCurrencyId());
}

std::optional<platform::AttributedText> vd_attributedStringWithAmountCurrencyIdFont(
    const Decimal& amount, const std::optional<std::string>& currencyId, const platform::Font& font) {
  NumberFormatter formatter = VDVIPUtils::priceFormatterWithCurrencyId(currencyId);
  std::string symbol = formatter.currencySymbol();
  if (symbol.empty()) return std::nullopt;
  std::string text = symbol + " " + formatter.stringFromDecimal(amount);
  std::string separator = formatter.decimalSeparator();
  size_t at = separator.empty() ? std::string::npos : text.find(separator, symbol.size() + 1);
  if (at == std::string::npos || at + separator.size() == text.size()) {
    return platform::AttributedText{platform::TextRun(text)};
  }
  platform::Font small = font.withSize(font.size * kRaisedDecimalsScale);
  platform::TextRun decimals(text.substr(at + separator.size()), small);
  decimals.baselineOffset = font.ascender() - small.ascender();
  return platform::AttributedText{platform::TextRun(text.substr(0, at)), std::move(decimals)};
}

Decimal VDDecimalRounding::round(const Decimal& value) { return value.rounded(kScale, kRoundingMode); }

std::optional<Decimal> VDDecimalRounding::add(const Decimal& a, const Decimal& b) {
  auto sum = a.adding(b);
  if (!sum) return std::nullopt;
  return round(*sum);
}

std::optional<Decimal> VDDecimalRounding::subtract(const Decimal& a, const Decimal& b) {
  auto difference = a.subtracting(b);
  if (!difference) return std::nullopt;
  return round(*difference);
}

std::optional<Decimal> VDDecimalRounding::multiply(const Decimal& a, const Decimal& b) {
  return a.multiplying(b, kScale, kRoundingMode);
}

std::optional<Decimal> VDDecimalRounding::divide(const Decimal& a, const Decimal& b) {
  return a.dividing(b, kScale, kRoundingMode);
}
