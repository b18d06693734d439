#pragma once
// Where the site-language service learns the current site (in the app: the shared VDCoreUserDefaults).

#include <optional>
#include <string>

class VDSiteInternationalizationDatasource {
 public:
  virtual ~VDSiteInternationalizationDatasource() = default;
  // The selected site id, or nothing when no site has been chosen.
  virtual std::optional<std::string> siteIdForSiteInternationalization() = 0;
};
