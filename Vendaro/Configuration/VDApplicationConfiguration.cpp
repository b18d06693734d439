#include "Vendaro/Configuration/VDApplicationConfiguration.h"

#include "Foundation/Testing/Reset.h"
#include "Vendaro/Utilities/VDUtil.h"

platform::Ref<VDApplicationConfiguration> VDApplicationConfiguration::sharedInstance() {
  static platform::SharedInstance<VDApplicationConfiguration> shared("VDApplicationConfiguration");
  return shared.get();
}

VDApplicationConfiguration::VDApplicationConfiguration()
    : shippingConfiguration_(VDShippingConfiguration::sharedInstance()) {}

void VDApplicationConfiguration::loadConfigurationIfNeededWithDelegate(
    const std::weak_ptr<VDApplicationConfigurationDelegate>& delegate) {
  delegate_ = delegate;
  if (configurationLoaded_) return;
  configurationLoaded_ = true;
  if (auto target = delegate_.lock()) target->configurationLoadDidFinish();
}

bool VDApplicationConfiguration::isPortanoAvailableForSite(const std::optional<std::string>& site) {
  return shippingConfiguration_->isPortanoAvailableForSite(site);
}

bool VDApplicationConfiguration::isPortanoAvailableForCurrentSite() {
  return shippingConfiguration_->isPortanoAvailableForCurrentSite();
}

std::optional<platform::PropertyValue> VDApplicationConfiguration::portanoOptinTrialModeForCurrentCountry() {
  return shippingConfiguration_->portanoOptinTrialModeForCurrentCountry();
}

std::optional<platform::json::Object> VDApplicationConfiguration::portanoDefaultDestinationForCountry(
    const std::optional<std::string>& site) {
  return shippingConfiguration_->portanoDefaultDestinationForCountry(site);
}

std::optional<std::string> VDApplicationConfiguration::zipcodeValidationExpressionForCountry(
    const std::optional<std::string>& site) {
  return shippingConfiguration_->zipcodeValidationExpressionForCountry(site);
}

uint64_t VDApplicationConfiguration::zipcodeMaximumSizeForCountry(const std::optional<std::string>& site) {
  return shippingConfiguration_->zipcodeMaximumSizeForCountry(site);
}

std::optional<std::string> VDApplicationConfiguration::portanoCalculatorTypeForSite(
    const std::optional<std::string>& site) {
  return shippingConfiguration_->portanoCalculatorTypeForSite(site);
}

std::optional<std::string> VDApplicationConfiguration::portanoCalculatorZipCodeUrlForSite(
    const std::optional<std::string>& site) {
  return shippingConfiguration_->portanoCalculatorZipCodeUrlForSite(site);
}

platform::Ref<platform::Object> VDApplicationConfiguration::addressStrategyForCountry(
    const std::string& siteOrCountry) {
  auto className = VDUtil::addressStrategyClassNameForSite(VDUtil::convertToSiteId(siteOrCountry));
  if (!className) return nullptr;
  return platform::Class::create(*className);
}
