#pragma once
// The display name of a site's country ("VDA" → "Argentina"), for the buy box's messages about items of
// another site. The table is the property list "VDVipCountriesConfig" of the item page's strings bundle,
// loaded on first use and kept; a failed load leaves it empty and is tried again on the next call. Site ids
// match exactly (case matters). Main loop.

#include <optional>
#include <string>

class VDVIPCountries {
 public:
  static std::optional<std::string> countryNameBySiteId(const std::string& siteId);
  // How many times the table was read from its file (tests).
  static int loadCount();
};
