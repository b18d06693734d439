#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingConfiguration.h"

#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/Country/VDCountryService.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"

using platform::PropertyValue;

platform::Ref<VDShippingConfiguration> VDShippingConfiguration::sharedInstance() {
  static platform::SharedInstance<VDShippingConfiguration> shared("VDShippingConfiguration");
  return shared.get();
}

void VDShippingConfiguration::loadConfigurationIfNeeded() {
  if (configurationLoaded_) return;
  loadDefaultConfig();
  configurationLoaded_ = true;
}

void VDShippingConfiguration::loadDefaultConfig() { portanoConfiguration_ = loadPList("VDPortanoDefaultConfig"); }

PropertyValue::Dictionary VDShippingConfiguration::loadPList(const std::string& name) {
  return VDSDKBundle::dictionaryFromPlist(VDSDKBundle::bundle(), name);
}

std::optional<std::string> VDShippingConfiguration::getConfiguredCountry() {
  return VDCoreUserDefaults::coreUserDefaults()->siteId();
}

std::optional<PropertyValue::Dictionary> VDShippingConfiguration::portanoConfigurationForSite(
    const std::optional<std::string>& site) {
  if (!site) return std::nullopt;
  std::string siteId = VDCountryService::sharedServiceInstance()->convertToSiteId(*site);
  loadConfigurationIfNeeded();
  auto it = portanoConfiguration_.find(siteId);
  if (it == portanoConfiguration_.end()) return std::nullopt;
  if (auto* dictionary = it->second.get<PropertyValue::Dictionary>()) return *dictionary;
  return std::nullopt;
}

std::optional<PropertyValue> VDShippingConfiguration::valueForSite(const std::optional<std::string>& site,
                                                                   const std::string& key) {
  auto configuration = portanoConfigurationForSite(site);
  if (!configuration) return std::nullopt;
  auto it = configuration->find(key);
  if (it == configuration->end()) return std::nullopt;
  return it->second;
}

bool VDShippingConfiguration::isPortanoAvailableForSite(const std::optional<std::string>& site) {
  return portanoConfigurationForSite(site).has_value();
}

bool VDShippingConfiguration::isPortanoAvailableForCurrentSite() {
  return isPortanoAvailableForSite(getConfiguredCountry());
}

std::optional<PropertyValue> VDShippingConfiguration::portanoOptinTrialModeForCurrentCountry() {
  return valueForSite(getConfiguredCountry(), "optin_trial_mode");
}

std::optional<platform::json::Object> VDShippingConfiguration::portanoDefaultDestinationForCountry(
    const std::optional<std::string>& site) {
  auto value = valueForSite(site, "default_destination");
  if (!value || !value->get<PropertyValue::Dictionary>()) return std::nullopt;
  auto json = value->toJson();
  return json.get_object();
}

namespace {
std::optional<std::string> asString(const std::optional<PropertyValue>& value) {
  if (!value) return std::nullopt;
  if (auto* text = value->get<std::string>()) return *text;
  return std::nullopt;
}
}  // namespace

std::optional<std::string> VDShippingConfiguration::portanoCarrierNameForCountry(
    const std::optional<std::string>& site) {
  return asString(valueForSite(site, "carrier_name"));
}

std::optional<std::string> VDShippingConfiguration::zipcodeValidationExpressionForCountry(
    const std::optional<std::string>& site) {
  return asString(valueForSite(site, "zip_code_validation_expression"));
}

uint64_t VDShippingConfiguration::zipcodeMaximumSizeForCountry(const std::optional<std::string>& site) {
  auto value = valueForSite(site, "zip_code_max_size");
  if (!value) return 0;
  if (auto* number = value->get<int64_t>()) return *number > 0 ? static_cast<uint64_t>(*number) : 0;
  if (auto* number = value->get<double>()) return *number > 0 ? static_cast<uint64_t>(*number) : 0;
  return 0;
}

std::optional<std::string> VDShippingConfiguration::portanoCalculatorTypeForSite(
    const std::optional<std::string>& site) {
  return asString(valueForSite(site, "calculator_type"));
}

std::optional<std::string> VDShippingConfiguration::portanoCalculatorZipCodeUrlForSite(
    const std::optional<std::string>& site) {
  return asString(valueForSite(site, "zip_code_url"));
}
