#include "VDCart/Services/VDCartPriceService.h"

#include "Foundation/Testing/Reset.h"
#include "Foundation/Text/Decimal.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"

VD_REGISTER_CLASS(VDCartPriceService, Object);

namespace {

constexpr int kGroupingSize = 3;
constexpr double kDecimalsScale = 0.6;
constexpr double kDecimalsRaise = 0.3;

}  // namespace

platform::Ref<VDCartPriceService> VDCartPriceService::sharedServiceInstance() {
  static platform::SharedInstance<VDCartPriceService> instance("VDCartPriceService");
  return instance.get();
}

std::string VDCartPriceService::formatterCacheKeyWithSymbolWithSite(bool showDecimal, const std::string& symbol,
                                                                    const std::string& siteId) {
  return siteId + symbol + (showDecimal ? "WITH_DECIMALS" : "");
}

std::shared_ptr<const platform::NumberFormatter> VDCartPriceService::priceFormatterWithSymbolAndShowDecimal(
    const std::optional<std::string>& symbol, bool showDecimal) {
  platform::assertOnMainLoop();
  if (!symbol) return nullptr;
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  auto key = formatterCacheKeyWithSymbolWithSite(showDecimal, *symbol, siteId.value_or(""));
  if (auto cached = lastFormatters_.find(key); cached != lastFormatters_.end()) return cached->second;
  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(siteId);
  auto formatter = std::make_shared<platform::NumberFormatter>(platform::NumberStyle::Decimal);
  formatter->setCurrencySymbol(*symbol);
  formatter->setDecimalSeparator(country ? country->decimalSeparator() : std::nullopt);
  formatter->setGroupingSeparator(country ? country->thousandsSeparator() : std::nullopt);
  formatter->setUsesGroupingSeparator(true);
  formatter->setGroupingSize(kGroupingSize);
  formatter->setMinimumFractionDigits(showDecimal ? 2 : 0);
  formatter->setMaximumFractionDigits(showDecimal ? 2 : 0);
  lastFormatters_[key] = formatter;
  return formatter;
}

platform::AttributedText VDCartPriceService::amountWithFormatterFontSizeAndFontNameAndStrikethrough(
    const std::optional<double>& amount, const platform::NumberFormatter& formatter, double fontSize,
    const std::string& fontName, bool strikethrough) {
  auto value = platform::Decimal::fromJsonNumber(amount.value_or(0)).value_or(platform::Decimal());
  std::string text = formatter.currencySymbol() + " " + formatter.stringFromDecimal(value);
  platform::AttributedText runs;
  const std::string separator = formatter.decimalSeparator();
  auto at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos) {
    runs.emplace_back(text);
  } else {
    runs.emplace_back(text.substr(0, at));
    platform::TextRun decimals(text.substr(at + separator.size()),
                               platform::Font::named(fontName, fontSize * kDecimalsScale));
    decimals.baselineOffset = fontSize * kDecimalsRaise;
    runs.push_back(std::move(decimals));
  }
  for (auto& run : runs) run.strikethrough = strikethrough;
  return runs;
}
