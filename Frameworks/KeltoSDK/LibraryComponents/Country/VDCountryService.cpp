#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"

#include "Foundation/Testing/Reset.h"
#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

platform::Ref<VDCountryService> VDCountryService::sharedServiceInstance() {
  static platform::SharedInstance<VDCountryService> shared("VDCountryService");
  return shared.get();
}

VDCountryService::VDCountryService() { loadConfigFromFile(); }

void VDCountryService::loadConfigFromFile() {
  auto table = VDSDKBundle::dictionaryFromPlist(VDSDKBundle::bundle(), "VDCountryConfig");
  auto json = platform::PropertyValue(std::move(table)).toJson();
  std::lock_guard lock(mutex_);
  countriesConfigPList_ = json.is_object() ? json.get_object() : platform::json::Object{};
  lastCountriesConfig_.clear();
}

platform::Ref<VDCountry> VDCountryService::getCountryBySiteId(const std::optional<std::string>& siteId) {
  if (!siteId) return nullptr;
  std::lock_guard lock(mutex_);
  if (auto it = lastCountriesConfig_.find(*siteId); it != lastCountriesConfig_.end()) return it->second;
  auto* entry = vd_dictionaryForKey(countriesConfigPList_, *siteId);
  if (!entry) return nullptr;
  auto country = VDCountry::initWithDictionary(*entry);
  lastCountriesConfig_[*siteId] = country;
  return country;
}

std::string VDCountryService::convertToSiteId(const std::string& value) const {
  if (countriesConfigPList_.contains(value)) return value;
  for (const auto& entry : countriesConfigPList_) {
    if (vd_stringForKey(entry.value(), "countryId") == value) return std::string(entry.key());
  }
  return value;
}

bool VDCountryService::isVendaroSite(const std::optional<std::string>& urlString) const {
  if (!urlString) return false;
  auto url = platform::Url::parse(*urlString);
  // Only https, as for the authorised domains: a plain-http page is not trusted as the marketplace's.
  if (!url || platform::text::lowercased(url->scheme()) != "https") return false;
  auto host = url->host();
  if (!host) return false;
  for (const auto& entry : countriesConfigPList_) {
    auto suffix = vd_stringForKey(entry.value(), "site_domain_suffix");
    if (!suffix || suffix->empty()) continue;
    std::string lowered = platform::text::lowercased(*suffix);
    if (*host == lowered) return true;
    std::string tail = lowered.front() == '.' ? lowered : "." + lowered;
    if (host->size() > tail.size() && host->compare(host->size() - tail.size(), tail.size(), tail) == 0) return true;
  }
  return false;
}
