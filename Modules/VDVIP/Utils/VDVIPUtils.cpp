#include "VDVIP/Utils/VDVIPUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/Currency/VDCurrencyService.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/DeviceSettings.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

namespace {

// Where the site gives no separators, the formatter keeps the defaults of the device's language.
constexpr const char* kDeviceLocale = "en_US";
constexpr int kHalfStarMin = 3;
constexpr int kHalfStarMax = 8;

// Server icon name → image of the item-page bundle.
const std::map<std::string, std::string>& iconImages() {
  static const std::map<std::string, std::string> table = {
      {"payment_green", "VDVIPPaymentGreen"},
      {"payment_gray", "VIPPaymentGray"},
      {"disclaimer_payment_gray", "VDVIPReservationInfo"},
      {"person_gray", "VIPPaymentUser"},
      {"return_gray", "VDVIPReturn"},
      {"car_reservation_gray", "VDVIPCarReservation"},
      {"calendar_gray", "VIPCalendarGray"},
      {"reservation_card_on_boarding", "VDVIPHelpCard"},
      {"full_mark_card_on_boarding", "VDVIPFullMarkCardOnboarding"},
  };
  return table;
}

std::vector<long> versionParts(const std::string& version) {
  std::vector<long> parts;
  size_t start = 0;
  while (start <= version.size()) {
    size_t dot = version.find('.', start);
    parts.push_back(std::strtol(version.substr(start, dot - start).c_str(), nullptr, 10));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

bool isSiteIdShape(std::string_view text) {
  return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

bool VDVIPUtils::isNullOrEmpty(const platform::json::Value* value) {
  return !value || value->is_null() || (value->is_string() && value->get_string().empty());
}

std::string VDVIPUtils::vipApiURL() { return VDNetworkingEnvironment::baseURLString(VDApiHost::FrontEnd); }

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

void VDVIPUtils::configureFormatterWithPrice(platform::NumberFormatter& formatter, const platform::Decimal& price) {
  double value = price.toDouble();
  if (value - std::floor(value) >= 0.01) return;
  formatter.setMaximumFractionDigits(0);
  formatter.setMinimumFractionDigits(0);
}

std::string VDVIPUtils::vipLocalizedFormat(const std::string& key, const std::string& argument) {
  std::string text = vipLocalizedString(key);
  for (const char* placeholder : {"%@", "%lld", "%ld", "%d", "%i"}) {
    auto at = text.find(placeholder);
    if (at != std::string::npos) return text.replace(at, std::string_view(placeholder).size(), argument);
  }
  return text;
}

platform::AttributedText VDVIPUtils::attributedStringForPriceNumberWithFormatterWithFont(
    const platform::Decimal& number, const platform::NumberFormatter& formatter, const platform::Font& font) {
  constexpr double kDecimalsScale = 0.6;
  std::string text = formatter.currencySymbol() + " " + formatter.stringFromDecimal(number);
  const std::string separator = formatter.decimalSeparator();
  auto at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos) return {platform::TextRun(text, font)};
  platform::TextRun whole(text.substr(0, at), font);
  auto small = font.withSize(font.size * kDecimalsScale);
  platform::TextRun decimals(text.substr(at + separator.size()), small);
  decimals.baselineOffset = font.capHeight() - small.capHeight();
  if (decimals.text.empty()) return {whole};
  return {whole, decimals};
}

void VDVIPUtils::setDescriptionOnLabelWithText(platform::Label& label, const std::optional<std::string>& text) {
  label.setText("");
  if (!text) return;
  label.setAttributedText({platform::TextRun(*text, vd_lightSystemFontOfSize(16))});
}

double VDVIPUtils::reviewRatingRound(double rating) {
  if (rating <= 0) return 0;
  if (rating >= 5) return 5;
  double whole = std::trunc(rating);
  long tenths = std::lround(rating * 10 - whole * 10);
  if (tenths < kHalfStarMin) return whole;
  if (tenths < kHalfStarMax) return whole + 0.5;
  return whole + 1;
}

platform::Ref<platform::Bundle> VDVIPUtils::vipBundle() { return VD_LIBRARY_BUNDLE(); }

std::string VDVIPUtils::vipLocalizedString(const std::string& key) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = vipBundle()->pathForResource("VDVIPStrings", "bundle")) strings = platform::Bundle::atPath(*path);
  return vd_localizedStringFromTableInBundle(key, "VDVIPLocalizable", strings);
}

bool VDVIPUtils::isSystemVersionLessThan(const std::string& version) {
  auto device = versionParts(platform::DeviceSettings::shared()->systemVersion);
  auto asked = versionParts(version);
  return std::lexicographical_compare(device.begin(), device.end(), asked.begin(), asked.end());
}

std::optional<std::string> VDVIPUtils::siteIdOfItem(const std::optional<std::string>& siteId,
                                                    const std::optional<std::string>& itemId) {
  if (siteId && isSiteIdShape(*siteId)) return siteId;
  if (itemId && itemId->size() > 3 && isSiteIdShape(std::string_view(*itemId).substr(0, 3)))
    return itemId->substr(0, 3);
  return VDCoreUserDefaults::coreUserDefaults()->siteId();
}

std::optional<std::string> VDVIPUtils::siteWebBaseURL(const std::optional<std::string>& siteId) {
  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(siteId);
  if (!country || !country->siteDomainSuffix()) return std::nullopt;
  return "https://www." + *country->siteDomainSuffix();
}

bool VDVIPUtils::isValidItemId(const std::optional<std::string>& itemId) {
  if (!itemId || itemId->size() <= 3 || !isSiteIdShape(std::string_view(*itemId).substr(0, 3))) return false;
  return std::all_of(itemId->begin() + 3, itemId->end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool VDVIPUtils::isTrustedWebURL(const std::string& url) {
  auto parsed = platform::Url::parse(url);
  return parsed && parsed->scheme() == "https" && VDURLAuthorizationManager::isURLAuthorized(parsed);
}

std::optional<std::string> VDVIPUtils::imageNameForIconName(const std::optional<std::string>& iconName) {
  if (!vdvip_nonEmpty(iconName)) return std::nullopt;
  auto it = iconImages().find(*iconName);
  if (it == iconImages().end()) return std::nullopt;
  return it->second;
}

std::string vdvip_trimmed(const std::string& text) { return platform::text::trimmed(text); }

bool vdvip_nonEmpty(const std::optional<std::string>& text) { return text && !platform::text::trimmed(*text).empty(); }
