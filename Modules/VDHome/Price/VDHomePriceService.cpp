#include "VDHome/Price/VDHomePriceService.h"

#include <algorithm>

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Views/Font.h"

VD_REGISTER_CLASS(VDHomePriceService, Object);

namespace {

constexpr double kDecimalsSizeRatio = 0.6;
// Where the site gives no separators, the formatter keeps those of the device's language.
constexpr const char* kDeviceLocale = "en_US";

}  // namespace

platform::Ref<VDHomePriceService> VDHomePriceService::sharedServiceInstance() {
  static platform::SharedInstance<VDHomePriceService> instance("VDHomePriceService");
  return instance.get();
}

std::string VDHomePriceService::formatterCacheKey(bool withDecimals, const std::string& currencyId,
                                                  const std::string& siteId) {
  return siteId + currencyId + (withDecimals ? "WITH_DECIMALS" : "");
}

VDHomePriceService::Formatter VDHomePriceService::priceFormatterWithCurrency(
    bool withDecimals, const std::optional<std::string>& currencyId) {
  if (!currencyId) return nullptr;
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  std::string key = formatterCacheKey(withDecimals, *currencyId, siteId.value_or(""));
  if (auto found = lastFormatters_.find(key); found != lastFormatters_.end()) return found->second;

  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(siteId);
  auto currency = VDCurrencyService::sharedServiceInstance()->getCurrencyWithId(currencyId);
  auto formatter = std::make_shared<platform::NumberFormatter>(platform::NumberStyle::Decimal, kDeviceLocale);
  formatter->setCurrencySymbol(currency->symbol().value_or(""));
  if (country && country->decimalSeparator()) formatter->setDecimalSeparator(country->decimalSeparator());
  int places = withDecimals ? static_cast<int>(std::clamp<int64_t>(currency->decimalPlaces().value_or(0), 0,
                                                                    platform::Decimal::kMaxScale))
                            : 0;
  formatter->setMaximumFractionDigits(places);
  formatter->setMinimumFractionDigits(places);
  if (country && country->thousandsSeparator()) formatter->setGroupingSeparator(country->thousandsSeparator());
  formatter->setUsesGroupingSeparator(true);
  formatter->setGroupingSize(3);
  lastFormatters_[key] = formatter;
  return formatter;
}

platform::AttributedText VDHomePriceService::amountWithFormatter(const platform::Decimal& amount,
                                                                 const platform::NumberFormatter& formatter,
                                                                 double fontSize, const std::string& fontName,
                                                                 bool strikethrough) {
  std::string prefix = formatter.currencySymbol() + " ";
  std::string number = formatter.stringFromDecimal(amount);
  std::string separator = formatter.decimalSeparator();
  platform::AttributedText text;
  size_t at = separator.empty() ? std::string::npos : number.find(separator);
  if (at == std::string::npos) {
    text.emplace_back(prefix + number);
  } else {
    std::string decimals = number.substr(at + separator.size());
    std::string integer = number.substr(0, at);
    // Any further separator in the decimals goes too, as the whole number loses its separators.
    for (size_t more; (more = decimals.find(separator)) != std::string::npos;) decimals.erase(more, separator.size());
    text.emplace_back(prefix + integer);
    platform::Font full = platform::Font::named(fontName, fontSize);
    platform::Font small = platform::Font::named(fontName, fontSize * kDecimalsSizeRatio);
    platform::TextRun raised(decimals, small);
    raised.baselineOffset = full.ascender() - small.ascender();
    text.push_back(std::move(raised));
  }
  if (strikethrough)
    for (auto& run : text) run.strikethrough = true;
  return text;
}
