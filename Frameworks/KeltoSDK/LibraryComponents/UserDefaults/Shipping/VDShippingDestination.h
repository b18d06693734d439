#pragma once
// The buyer's chosen shipping destination (country, state, city, zip code), made from a JSON record or
// from a zip code alone, archivable (VDCoreUserDefaults keeps it), and able to say which of its values
// identifies it to its site's shipping calculator.
//
// JSON record: {"country": {"id", "name"}, "state": {"id", "name"}, "city": {"id", "name"}, "zip_code"}.
// Every part is optional; a part or value of the wrong kind is left out (its fields stay unset).
// Archive keys: "countryId", "countryName", "stateId", "stateName", "cityId", "cityName", "zipCode".

#include <optional>
#include <string>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

enum VDShippingDestinationKeyType : int {
  VDShippingDestinationKeyTypeNone = 0,
  VDShippingDestinationKeyTypeZipCode = 1,
  VDShippingDestinationKeyTypeCity = 2,
};

class VDShippingDestination : public platform::Object, public platform::Coding {
  VD_OBJECT(VDShippingDestination)

 public:
  VDShippingDestination() = default;
  static platform::Ref<VDShippingDestination> initWithDictionary(const platform::json::Object& dictionary);
  static platform::Ref<VDShippingDestination> initWithZipCode(const std::optional<std::string>& zipCode);

  const std::optional<std::string>& countryId() const { return countryId_; }
  const std::optional<std::string>& countryName() const { return countryName_; }
  const std::optional<std::string>& stateId() const { return stateId_; }
  const std::optional<std::string>& stateName() const { return stateName_; }
  const std::optional<std::string>& cityId() const { return cityId_; }
  const std::optional<std::string>& cityName() const { return cityName_; }
  const std::optional<std::string>& zipCode() const { return zipCode_; }
  void setCountryId(std::optional<std::string> value) { countryId_ = std::move(value); }
  void setCountryName(std::optional<std::string> value) { countryName_ = std::move(value); }
  void setStateId(std::optional<std::string> value) { stateId_ = std::move(value); }
  void setStateName(std::optional<std::string> value) { stateName_ = std::move(value); }
  void setCityId(std::optional<std::string> value) { cityId_ = std::move(value); }
  void setCityName(std::optional<std::string> value) { cityName_ = std::move(value); }
  void setZipCode(std::optional<std::string> value) { zipCode_ = std::move(value); }

  // Computed on each call from the calculator type of the destination's site (its country id, else the
  // selected site): "zip_code" → zip code, "city" → city, anything else → none.
  VDShippingDestinationKeyType destinationKeyType() const;
  // The zip code, the city id, or nothing.
  std::optional<std::string> destinationKey() const;
  // "zip_code", "city_id", or nothing.
  std::optional<std::string> destinationKeyTypeName() const;

  // True for nothing, a JSON null and the empty string; false for every other value.
  static bool isNullOrEmpty(const platform::json::Value* value);
  // The selected site id.
  static std::optional<std::string> getConfiguredCountry();

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

 private:
  std::optional<std::string> countryId_;
  std::optional<std::string> countryName_;
  std::optional<std::string> stateId_;
  std::optional<std::string> stateName_;
  std::optional<std::string> cityId_;
  std::optional<std::string> cityName_;
  std::optional<std::string> zipCode_;
};
