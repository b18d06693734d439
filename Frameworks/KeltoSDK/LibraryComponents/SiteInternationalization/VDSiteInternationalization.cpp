#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

using platform::PropertyValue;

platform::Ref<VDSiteInternationalization> VDSiteInternationalization::sharedSiteInternationalization() {
  static platform::SharedInstance<VDSiteInternationalization> shared("VDSiteInternationalization");
  return shared.get();
}

void VDSiteInternationalization::initializeWithDatasource(
    const std::shared_ptr<VDSiteInternationalizationDatasource>& datasource) {
  sharedSiteInternationalization()->setDatasource(datasource);
}

std::shared_ptr<VDSiteInternationalizationDatasource> VDSiteInternationalization::datasource() const {
  std::lock_guard lock(mutex_);
  return datasource_.lock();
}

void VDSiteInternationalization::setDatasource(
    const std::shared_ptr<VDSiteInternationalizationDatasource>& datasource) {
  std::lock_guard lock(mutex_);
  datasource_ = datasource;
}

std::optional<std::string> VDSiteInternationalization::siteId() const {
  auto source = datasource();
  if (!source) return std::nullopt;
  return source->siteIdForSiteInternationalization();
}

std::optional<std::string> VDSiteInternationalization::getLanguageBasedOnSite() const {
  auto country = VDCountryService::sharedServiceInstance()->getCountryBySiteId(siteId());
  if (!country) return std::nullopt;
  return country->locale();
}

std::string VDSiteInternationalization::getStringForKey(const std::string& key) const {
  return getStringForKeyForPlistNameInBundleFromLocalizableTableName(key, kVDSiteInternationalizationPlistName,
                                                                     platform::Bundle::main(), "");
}

std::string VDSiteInternationalization::getStringForKeyForPlistNameInBundle(
    const std::string& key, const std::string& plistName, const platform::Ref<platform::Bundle>& bundle) const {
  return getStringForKeyForPlistNameInBundleFromLocalizableTableName(key, plistName, bundle, "");
}

std::string VDSiteInternationalization::getStringForKeyForPlistNameInBundleFromLocalizableTableName(
    const std::string& key, const std::string& plistName, const platform::Ref<platform::Bundle>& bundle,
    const std::string& table) const {
  auto dictionary = VDSDKBundle::dictionaryFromPlist(bundle, plistName);
  return getStringForKeyFromDictionaryFromLocalizableTableNameInBundle(key, dictionary, table, bundle);
}

std::string VDSiteInternationalization::getStringForKeyFromDictionary(
    const std::string& key, const PropertyValue::Dictionary& dictionary) const {
  return getStringForKeyFromDictionaryFromLocalizableTableNameInBundle(key, dictionary, "", nullptr);
}

std::string VDSiteInternationalization::getStringForKeyFromDictionaryFromLocalizableTableNameInBundle(
    const std::string& key, const PropertyValue::Dictionary& dictionary, const std::string& table,
    const platform::Ref<platform::Bundle>& bundle) const {
  auto languages = platform::Bundle::preferredLanguages();
  bool portuguese = !languages.empty() && languages.front().find("pt") != std::string::npos;
  const std::string section = portuguese ? "Portugues" : "Espanol";
  if (auto site = siteId()) {
    std::string compositeKey = key + "_" + *site;
    if (auto* texts = dictionary.count(section) ? dictionary.at(section).get<PropertyValue::Dictionary>() : nullptr) {
      if (auto it = texts->find(compositeKey); it != texts->end()) {
        if (auto* text = it->second.get<std::string>()) return *text;
      }
    }
  }
  auto from = bundle ? bundle : platform::Bundle::main();
  return from->localizedString(key, "", table);
}
