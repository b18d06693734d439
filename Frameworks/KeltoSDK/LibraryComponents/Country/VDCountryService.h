#pragma once
// The marketplace's sites: site id → VDCountry from the framework's table "VDCountryConfig", country id →
// site id, and whether a web address belongs to one of the sites. The table is read once; each country is
// built once and kept for the run. Safe from any thread (the request headers read the site's language on
// the networking thread).

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountry.h"

class VDCountryService : public platform::Object {
  VD_OBJECT(VDCountryService)

 public:
  static platform::Ref<VDCountryService> sharedServiceInstance();

  // Loads the table (missing or damaged: an empty table).
  VDCountryService();
  void loadConfigFromFile();

  // The country of a site id, or nothing (no id, no entry: nothing is cached then).
  platform::Ref<VDCountry> getCountryBySiteId(const std::optional<std::string>& siteId);
  // A site id stays as it is; a country id becomes the site id of the first entry (in the table's order)
  // whose "countryId" it equals; anything else comes back unchanged.
  std::string convertToSiteId(const std::string& value) const;
  // True when the URL is https and its host is a site's domain suffix or ends with "." and the suffix.
  bool isVendaroSite(const std::optional<std::string>& urlString) const;

  // The loaded table: site id → entry.
  const platform::json::Object& countriesConfigPList() const { return countriesConfigPList_; }

 private:
  platform::json::Object countriesConfigPList_;
  mutable std::mutex mutex_;
  std::map<std::string, platform::Ref<VDCountry>> lastCountriesConfig_;
};
