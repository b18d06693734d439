#pragma once
// Per-country questions of the older address, shipping and buying screens: the shipping service's
// answers (forwarded unchanged to the core SDK's VDShippingConfiguration, which takes a site id or a country
// code) and the address-form strategy of a country (a new object of the class the site entry names). Also a
// one-time "configuration loaded" signal to the first caller's delegate.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingConfiguration.h"

class VDApplicationConfigurationDelegate {
 public:
  virtual ~VDApplicationConfigurationDelegate() = default;
  virtual void configurationLoadDidFinish() = 0;
};

class VDApplicationConfiguration : public platform::Object {
  VD_OBJECT(VDApplicationConfiguration)

 public:
  static platform::Ref<VDApplicationConfiguration> sharedInstance();
  VDApplicationConfiguration();

  bool configurationLoaded() const { return configurationLoaded_; }
  void loadConfigurationIfNeeded() { loadConfigurationIfNeededWithDelegate({}); }
  // Stores the delegate; tells it once, on the first call of the run only.
  void loadConfigurationIfNeededWithDelegate(const std::weak_ptr<VDApplicationConfigurationDelegate>& delegate);

  bool isPortanoAvailableForSite(const std::optional<std::string>& site);
  bool isPortanoAvailableForCurrentSite();
  std::optional<platform::PropertyValue> portanoOptinTrialModeForCurrentCountry();
  std::optional<platform::json::Object> portanoDefaultDestinationForCountry(const std::optional<std::string>& site);
  std::optional<std::string> zipcodeValidationExpressionForCountry(const std::optional<std::string>& site);
  uint64_t zipcodeMaximumSizeForCountry(const std::optional<std::string>& site);
  std::optional<std::string> portanoCalculatorTypeForSite(const std::optional<std::string>& site);
  std::optional<std::string> portanoCalculatorZipCodeUrlForSite(const std::optional<std::string>& site);

  // A new object of the site's "address_strategy_class_name" class, or nothing.
  platform::Ref<platform::Object> addressStrategyForCountry(const std::string& siteOrCountry);

  const platform::Ref<VDShippingConfiguration>& shippingConfiguration() const { return shippingConfiguration_; }
  std::weak_ptr<VDApplicationConfigurationDelegate> applicationConfigurationDelegate() const { return delegate_; }

 private:
  bool configurationLoaded_ = false;
  std::weak_ptr<VDApplicationConfigurationDelegate> delegate_;
  platform::Ref<VDShippingConfiguration> shippingConfiguration_;
};
