#pragma once
// One marketplace site's country as the framework's table "VDCountryConfig" describes it. Read-only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDCountry : public platform::Object {
  VD_OBJECT(VDCountry)

 public:
  // One entry of the country table; a key that is missing or of another kind leaves its field unset
  // ("kb_enabled" false).
  explicit VDCountry(const platform::json::Object& dictionary);
  static platform::Ref<VDCountry> initWithDictionary(const platform::json::Object& dictionary);

  const std::optional<std::string>& countryId() const { return countryId_; }
  // The end of the site's web host names ("vendaro.com.ar").
  const std::optional<std::string>& siteDomainSuffix() const { return siteDomainSuffix_; }
  // Language and region joined by "-" ("es-AR").
  const std::optional<std::string>& locale() const { return locale_; }
  const std::optional<std::string>& decimalSeparator() const { return decimalSeparator_; }
  const std::optional<std::string>& thousandsSeparator() const { return thousandsSeparator_; }
  const std::optional<std::string>& defaultCurrencyId() const { return defaultCurrencyId_; }
  // The payments product is available in the country.
  bool isKbEnabled() const { return kbEnabled_; }
  const std::optional<platform::json::Object>& geoInformation() const { return geoInformation_; }

 private:
  std::optional<std::string> countryId_;
  std::optional<std::string> siteDomainSuffix_;
  std::optional<std::string> locale_;
  std::optional<std::string> decimalSeparator_;
  std::optional<std::string> thousandsSeparator_;
  std::optional<std::string> defaultCurrencyId_;
  bool kbEnabled_ = false;
  std::optional<platform::json::Object> geoInformation_;
};
