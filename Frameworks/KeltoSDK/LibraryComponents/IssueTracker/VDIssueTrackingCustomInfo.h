#pragma once
// Custom information the issue tracker attaches to every report, in the tab "GLOBAL TAB": the current site id
// ("site id") and the device's vendor identifier ("uid"). startCountrySelectedUpdate keeps the site id in
// step with "CountrySelected" and "CountryChanged" for the rest of the run.

#include <optional>
#include <string>

inline const std::string kVDIssueTrackingGlobalTab = "GLOBAL TAB";
inline const std::string kVDIssueTrackingSiteIdKey = "site id";
inline const std::string kVDIssueTrackingDeviceIdKey = "uid";

class VDIssueTrackingCustomInfo {
 public:
  // addAlwaysToGlobalTabKey:withValue: a missing value removes the key.
  static void addAlwaysToGlobalTabKeyWithValue(const std::string& key, const std::optional<std::string>& value);
  static void updateSiteId();
  static void updateDeviceId();
  // Observes the two site notifications from any sender (calling it again does not observe twice).
  static void startCountrySelectedUpdate();
};
