#pragma once
// The per-site defaults of the marketplace's own shipping service, read once per run from the framework's
// property list "VDPortanoDefaultConfig" (site id → dictionary). Every look-up takes a site id or a country
// id (converted with VDCountryService::convertToSiteId). A missing list makes every site unavailable.
// Made for the main loop.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDShippingConfiguration : public platform::Object {
  VD_OBJECT(VDShippingConfiguration)

 public:
  static platform::Ref<VDShippingConfiguration> sharedInstance();

  // The site's dictionary, or nothing.
  std::optional<platform::PropertyValue::Dictionary> portanoConfigurationForSite(
      const std::optional<std::string>& site);
  bool isPortanoAvailableForSite(const std::optional<std::string>& site);
  bool isPortanoAvailableForCurrentSite();
  // The selected site's "optin_trial_mode" value, of whatever type the list gives it.
  std::optional<platform::PropertyValue> portanoOptinTrialModeForCurrentCountry();
  // "default_destination", a destination record as a JSON object.
  std::optional<platform::json::Object> portanoDefaultDestinationForCountry(const std::optional<std::string>& site);
  std::optional<std::string> portanoCarrierNameForCountry(const std::optional<std::string>& site);
  std::optional<std::string> zipcodeValidationExpressionForCountry(const std::optional<std::string>& site);
  // "zip_code_max_size", 0 when absent or not a non-negative number.
  uint64_t zipcodeMaximumSizeForCountry(const std::optional<std::string>& site);
  // "zip_code" or "city" (whatever the list holds), or nothing.
  std::optional<std::string> portanoCalculatorTypeForSite(const std::optional<std::string>& site);
  std::optional<std::string> portanoCalculatorZipCodeUrlForSite(const std::optional<std::string>& site);

  // Loading steps: the list is read at most once per run, even when it is missing.
  void loadConfigurationIfNeeded();
  void loadDefaultConfig();
  platform::PropertyValue::Dictionary loadPList(const std::string& name);
  static std::optional<std::string> getConfiguredCountry();

  bool configurationLoaded() const { return configurationLoaded_; }

 private:
  std::optional<platform::PropertyValue> valueForSite(const std::optional<std::string>& site, const std::string& key);

  platform::PropertyValue::Dictionary portanoConfiguration_;
  bool configurationLoaded_ = false;
};
