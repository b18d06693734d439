#include "Vendaro/Utilities/VDUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"

using platform::PropertyValue;

namespace {

std::optional<std::string> stringIn(const std::optional<VDUtil::Dictionary>& dictionary, std::string_view key) {
  if (!dictionary) return std::nullopt;
  auto it = dictionary->find(key);
  if (it == dictionary->end()) return std::nullopt;
  if (const auto* text = it->second.get<std::string>()) return *text;
  return std::nullopt;
}

std::optional<VDUtil::Dictionary> dictionaryIn(const std::optional<VDUtil::Dictionary>& dictionary,
                                               const std::optional<std::string>& key) {
  if (!dictionary || !key) return std::nullopt;
  auto it = dictionary->find(*key);
  if (it == dictionary->end()) return std::nullopt;
  if (const auto* inner = it->second.get<VDUtil::Dictionary>()) return *inner;
  return std::nullopt;
}

std::optional<VDUtil::Array> arrayIn(const std::optional<VDUtil::Dictionary>& dictionary, std::string_view key) {
  if (!dictionary) return std::nullopt;
  auto it = dictionary->find(key);
  if (it == dictionary->end()) return std::nullopt;
  if (const auto* array = it->second.get<VDUtil::Array>()) return *array;
  return std::nullopt;
}

// The "CountryConfig" entry of a site.
std::optional<VDUtil::Dictionary> siteEntry(const VDUtil::Site& site) {
  if (!site) return std::nullopt;
  return dictionaryIn(VDUtil::loadPList("CountryConfig"), site);
}

std::optional<std::string> siteValue(const VDUtil::Site& site, std::string_view key) {
  return stringIn(siteEntry(site), key);
}

std::optional<std::string> configuredSiteValue(std::string_view key) {
  return siteValue(VDUtil::getConfiguredCountry(), key);
}

bool isOneOf(const VDUtil::Site& site, std::initializer_list<std::string_view> sites) {
  return site && std::find(sites.begin(), sites.end(), std::string_view(*site)) != sites.end();
}

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key, "", ""); }

std::optional<std::string> localizedIfPresent(const std::optional<std::string>& key) {
  if (!key) return std::nullopt;
  return localized(*key);
}

}  // namespace

std::optional<VDUtil::Dictionary> VDUtil::loadPList(const std::string& name) {
  auto path = platform::Bundle::main()->pathForResource(name, "plist");
  if (!path) return std::nullopt;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return std::nullopt;
  auto list = platform::parsePlist(*bytes);
  if (!list) return std::nullopt;
  if (auto* dictionary = list->get<Dictionary>()) return std::move(*dictionary);
  return std::nullopt;
}

VDUtil::Site VDUtil::getConfiguredCountry() { return VDCoreUserDefaults::coreUserDefaults()->siteId(); }

std::optional<std::string> VDUtil::getDefaultCurrencyId() { return configuredSiteValue("defaultCurrencyId"); }

std::optional<std::string> VDUtil::getDefaultCurrency(const Site& site) { return siteValue(site, "defaultCurrencyId"); }

std::optional<std::string> VDUtil::getCountryId(const Site& site) { return siteValue(site, "countryId"); }

std::optional<std::string> VDUtil::getConfiguredCountryInAlternativeNomenclature() {
  return configuredSiteValue("countryId");
}

std::string VDUtil::getAlternativeNomenclatureForCountry(const std::string& site) {
  return siteValue(site, "countryId").value_or(site);
}

std::string VDUtil::convertToSiteId(const std::string& siteOrCountry) {
  auto config = loadPList("CountryConfig");
  if (!config) return siteOrCountry;
  if (config->count(siteOrCountry)) return siteOrCountry;
  for (const auto& [siteId, entry] : *config) {
    const auto* dictionary = entry.get<Dictionary>();
    if (!dictionary) continue;
    auto code = dictionary->find("countryId");
    if (code != dictionary->end() && code->second.get<std::string>() &&
        *code->second.get<std::string>() == siteOrCountry) {
      return siteId;
    }
  }
  return siteOrCountry;
}

std::optional<std::string> VDUtil::getCurrencySymbol(const std::optional<std::string>& currencyId) {
  return stringIn(dictionaryIn(loadPList("CurrencySymbol"), currencyId), "symbol");
}

std::optional<std::string> VDUtil::getDecimalSeparator(const Site& site) {
  return siteValue(site, "decimal_separator");
}

std::optional<std::string> VDUtil::getThousandsSeparator(const Site& site) {
  return siteValue(site, "thousands_separator");
}

int32_t VDUtil::decimalPlacesForCurrency(const std::optional<std::string>& currencyId) {
  auto currency = dictionaryIn(loadPList("CurrencySymbol"), currencyId);
  if (!currency) return 0;
  auto it = currency->find("decimal_places");
  if (it == currency->end()) return 0;
  if (const auto* integer = it->second.get<int64_t>()) return static_cast<int32_t>(*integer);
  if (const auto* real = it->second.get<double>()) return static_cast<int32_t>(*real);
  if (const auto* text = it->second.get<std::string>()) {
    auto value = platform::Decimal::fromString(*text);
    if (value && value->isInteger() && value->abs() < platform::Decimal(1000)) {
      return static_cast<int32_t>(value->toDouble());
    }
  }
  return 0;
}

bool VDUtil::countryHasDecimalSeparator() { return decimalPlacesForCurrency(getDefaultCurrencyId()) > 0; }

std::optional<std::string> VDUtil::addressStrategyClassNameForSite(const Site& site) {
  return siteValue(site, "address_strategy_class_name");
}

std::optional<std::string> VDUtil::getKobranaPhoneNumber(const Site& site) {
  return siteValue(site, "kobranaPhoneNumber");
}

std::optional<std::string> VDUtil::registrationURL() { return configuredSiteValue("registerURL"); }
std::optional<std::string> VDUtil::termsURL() { return configuredSiteValue("termsURL"); }
std::optional<std::string> VDUtil::privacyPolicyURL() { return configuredSiteValue("privacyURL"); }
std::optional<std::string> VDUtil::syiURL() { return configuredSiteValue("syiURL"); }

std::optional<VDUtil::Array> VDUtil::getCurrentCountryDocumentConfiguration() {
  return arrayIn(siteEntry(getConfiguredCountry()), "idList");
}

std::optional<VDUtil::Array> VDUtil::getCurrentCountrySellerDocumentConfiguration() {
  auto entry = siteEntry(getConfiguredCountry());
  if (entry && entry->count("sellerIdList")) return arrayIn(entry, "sellerIdList");
  return arrayIn(entry, "idList");
}

std::optional<VDUtil::Array> VDUtil::getCurrentCountryCheckoutDocumentConfiguration() {
  return arrayIn(siteEntry(getConfiguredCountry()), "checkoutIdList");
}

std::optional<VDUtil::Array> VDUtil::getVenezuelaDocumentsWithConfiguration() {
  return getCurrentCountryDocumentConfiguration();
}

std::optional<std::string> VDUtil::getConfiguredCountryName() {
  auto site = getConfiguredCountry();
  if (!site) return std::nullopt;
  return stringIn(loadPList("Countries"), *site);
}

std::optional<std::string> VDUtil::getVDBaseUrl() {
  auto site = getConfiguredCountry();
  if (!site) return std::nullopt;
  return stringIn(loadPList("VDBaseUrl"), *site);
}

std::optional<std::string> VDUtil::getFeedbackVDItemBaseUrlForCountry(const Site& site) {
  if (!site) return std::nullopt;
  return stringIn(loadPList("VDItemBaseUrl"), *site);
}

std::optional<std::string> VDUtil::getInstallmentsTextForCountryId(const Site& site) {
  return localizedIfPresent(siteValue(site, "installment_text_and_separation"));
}

std::optional<std::string> VDUtil::getInstallmentTextAndSeparatorForInstallmentAmmount(const Site& site,
                                                                                       int64_t installments) {
  return localizedIfPresent(
      siteValue(site, installments == 1 ? "installment_text_and_separation_one" : "installment_text_and_separation"));
}

std::optional<std::string> VDUtil::getInstallmentSeparator(const Site& site) {
  return localizedIfPresent(siteValue(site, "installment_separation_label"));
}

bool VDUtil::showAdultContent() {
  if (VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled("adult_content_disabled")) return false;
  return VDCoreUserDefaults::coreUserDefaults()->adultContentEnabled();
}

void VDUtil::setAdultContent(bool enabled) { VDCoreUserDefaults::coreUserDefaults()->setAdultContentEnabled(enabled); }

bool VDUtil::isFacebookRegistrationEnabledForCountry(const Site& site) { return !isOneOf(site, {"VDV", "VDC", "VCO"}); }

bool VDUtil::isRolloutedCheckoutCountry(const Site& site) {
  return isOneOf(site, {"VDA", "VDB", "VDM", "VDV", "VCO", "VDC"});
}

bool VDUtil::hasPortano(const Site& site) { return isOneOf(site, {"VDA", "VDB", "VDM", "VCO", "VDC"}); }

bool VDUtil::shouldShowPaymentOperationInfo() { return getConfiguredCountry() == "VDC"; }

bool VDUtil::isCountriesWithMoreData(const Site& siteOrCountry) {
  return isOneOf(siteOrCountry,
                 {"BR", "AR", "MX", "VE", "CO", "CL", "UY", "VDB", "VDA", "VDM", "VDV", "VCO", "VDC", "VDU"});
}

int32_t VDUtil::buyClassForItem(const Site& itemSiteId, int64_t listingTypeIndex) {
  constexpr int64_t kFreeListingType = 6;
  return isOneOf(itemSiteId, {"VDA", "VDB", "VDM", "VDV"}) && listingTypeIndex != kFreeListingType ? 0 : 1;
}

VDUtil::Site VDUtil::siteIdFromDomainURL(const std::string& urlString) {
  static const std::array<std::pair<std::string_view, std::string_view>, 21> kEndings = {{
      {".com.ar", "VDA"}, {".com.br", "VDB"}, {".cl", "VDC"},     {".com.co", "VCO"}, {".com.mx", "VDM"},
      {".co.cr", "VCR"},  {".com.pe", "VPE"}, {".com.ec", "VEC"}, {".com.pa", "VPA"}, {".pt", "VPT"},
      {".com.do", "VRD"}, {".com.uy", "VDU"}, {".com.ve", "VDV"}, {".com.bo", "VBO"}, {".com.py", "VPY"},
      {".com.gt", "VGT"}, {".com.hn", "VHN"}, {".com.ni", "VNI"}, {".com.sv", "VSV"}, {".com.pr", "VPR"},
      {".com.cu", "VCU"},
  }};
  auto url = platform::Url::parse(urlString);
  if (!url) return std::nullopt;
  auto host = url->host();
  if (!host) return std::nullopt;
  // A fully qualified name may end with a dot.
  std::string name = *host;
  if (!name.empty() && name.back() == '.') name.pop_back();
  for (const auto& [ending, site] : kEndings) {
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
      return std::string(site);
    }
  }
  return std::nullopt;
}

std::string VDUtil::getStringBasedOnCountry(const std::string& key) {
  std::string composed = key + "_" + getConfiguredCountry().value_or("");
  std::string text = localized(composed);
  if (text == composed) return localized(key);
  return text;
}

std::string VDUtil::localizedAddressStateNameForConfiguredCountry() {
  return localized("ADD_ADDRESS_STREET_STATE_LABEL_" + getConfiguredCountry().value_or(""));
}

std::string VDUtil::localizedAddressCityNameForConfiguredCountry() {
  return localized("ADD_ADDRESS_STREET_CITY_LABEL_" + getConfiguredCountry().value_or(""));
}

std::string VDUtil::localizedAddressCityNameWithArticleForConfiguredCountry() {
  return localized("ADD_ADDRESS_STREET_CITY_WITH_ARTICLE_" + getConfiguredCountry().value_or(""));
}

std::string VDUtil::getLocalizedCountryName(const std::string& countryCode) {
  return localized("COUNTRY_NAME_" + platform::text::uppercased(countryCode));
}

bool VDUtil::isNullOrEmpty(const platform::json::Value* value) {
  if (!value || value->is_null()) return true;
  const auto* text = value->if_string();
  return text && text->empty();
}

const platform::json::Value* VDUtil::validObjectOrNull(const platform::json::Value* value) {
  return isNullOrEmpty(value) ? nullptr : value;
}

std::optional<std::vector<std::string>> VDUtil::getReferenceCodeFormattingSettingByType(const std::string& type,
                                                                                        int64_t referenceCodeSize) {
  auto lengths =
      stringIn(dictionaryIn(loadPList("ReferenceCodeForrmatingSetting"), type), std::to_string(referenceCodeSize));
  if (!lengths) return std::nullopt;
  std::vector<std::string> groups;
  size_t start = 0;
  while (true) {
    size_t comma = lengths->find(',', start);
    groups.push_back(lengths->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return groups;
}

std::string LocalizationManager::getLocalizedStringForCountryId(const std::string& word, const VDUtil::Site& site) {
  auto list = VDUtil::loadPList("CountryLocalization");
  if (auto text = stringIn(dictionaryIn(list, site), word)) return *text;
  if (auto text = stringIn(dictionaryIn(list, std::string("DEFAULT")), word)) return *text;
  return word;
}

std::optional<std::string> LocalizationManager::getLocalizedStringUsingIdForCountryId(const std::string& identifier,
                                                                                      const VDUtil::Site& site) {
  auto list = VDUtil::loadPList("CountryLocalizationById");
  if (auto text = stringIn(dictionaryIn(list, site), identifier)) return text;
  return stringIn(dictionaryIn(list, std::string("DEFAULT")), identifier);
}
