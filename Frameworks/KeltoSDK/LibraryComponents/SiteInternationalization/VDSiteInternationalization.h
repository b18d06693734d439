#pragma once
// The language of the selected site and per-site texts.
//
// The site comes from a data source (the shared VDCoreUserDefaults, set at start-up) and is read afresh at
// every call, so a site change shows in the next look-up. The site's language is the locale of its country
// ("es-AR"), nothing when no site is set or the site has no country.
//
// Site strings lists are property lists {"Espanol": {...}, "Portugues": {...}} whose sections map
// "<key>_<site id>" to a text. A look-up takes the "Portugues" section when the device's first preferred
// language contains "pt", else "Espanol"; when the section has no text for the key and the site, the text
// comes from string table `table` of the given bundle (the main bundle when none), and for a key missing
// there too, the key itself.
//
// Safe from any thread.

#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalizationDatasource.h"

// The main bundle's site strings list.
inline const std::string kVDSiteInternationalizationPlistName = "VDSiteInternationalization";

class VDSiteInternationalization : public platform::Object {
  VD_OBJECT(VDSiteInternationalization)

 public:
  static platform::Ref<VDSiteInternationalization> sharedSiteInternationalization();
  // Sets the shared instance's data source (held weakly).
  static void initializeWithDatasource(const std::shared_ptr<VDSiteInternationalizationDatasource>& datasource);

  std::shared_ptr<VDSiteInternationalizationDatasource> datasource() const;
  void setDatasource(const std::shared_ptr<VDSiteInternationalizationDatasource>& datasource);

  std::optional<std::string> getLanguageBasedOnSite() const;

  std::string getStringForKey(const std::string& key) const;
  std::string getStringForKeyForPlistNameInBundle(const std::string& key, const std::string& plistName,
                                                  const platform::Ref<platform::Bundle>& bundle) const;
  std::string getStringForKeyForPlistNameInBundleFromLocalizableTableName(const std::string& key,
                                                                          const std::string& plistName,
                                                                          const platform::Ref<platform::Bundle>& bundle,
                                                                          const std::string& table) const;
  std::string getStringForKeyFromDictionary(const std::string& key,
                                            const platform::PropertyValue::Dictionary& dictionary) const;
  std::string getStringForKeyFromDictionaryFromLocalizableTableNameInBundle(
      const std::string& key, const platform::PropertyValue::Dictionary& dictionary, const std::string& table,
      const platform::Ref<platform::Bundle>& bundle) const;

 private:
  std::optional<std::string> siteId() const;

  mutable std::mutex mutex_;
  std::weak_ptr<VDSiteInternationalizationDatasource> datasource_;
};
