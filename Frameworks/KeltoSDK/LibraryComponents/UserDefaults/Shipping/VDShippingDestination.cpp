#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingDestination.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/Shipping/VDShippingConfiguration.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDShippingDestination, Object);

namespace {

const char* const kCountryId = "countryId";
const char* const kCountryName = "countryName";
const char* const kStateId = "stateId";
const char* const kStateName = "stateName";
const char* const kCityId = "cityId";
const char* const kCityName = "cityName";
const char* const kZipCode = "zipCode";

void encodeOptional(platform::KeyedArchiver& coder, const std::string& key, const std::optional<std::string>& value) {
  if (value) coder.encodeString(key, *value);
}

}  // namespace

platform::Ref<VDShippingDestination> VDShippingDestination::initWithDictionary(
    const platform::json::Object& dictionary) {
  auto destination = std::make_shared<VDShippingDestination>();
  if (auto* country = vd_dictionaryForKey(dictionary, "country")) {
    destination->countryId_ = vd_stringForKey(country, "id");
    destination->countryName_ = vd_stringForKey(country, "name");
  }
  if (auto* state = vd_dictionaryForKey(dictionary, "state")) {
    destination->stateId_ = vd_stringForKey(state, "id");
    destination->stateName_ = vd_stringForKey(state, "name");
  }
  if (auto* city = vd_dictionaryForKey(dictionary, "city")) {
    destination->cityName_ = vd_stringForKey(city, "name");
    destination->cityId_ = vd_stringForKey(city, "id");
  }
  destination->zipCode_ = vd_stringForKey(dictionary, "zip_code");
  return destination;
}

platform::Ref<VDShippingDestination> VDShippingDestination::initWithZipCode(const std::optional<std::string>& zipCode) {
  auto destination = std::make_shared<VDShippingDestination>();
  destination->zipCode_ = zipCode;
  return destination;
}

VDShippingDestinationKeyType VDShippingDestination::destinationKeyType() const {
  auto site = countryId_ ? countryId_ : getConfiguredCountry();
  auto type = VDShippingConfiguration::sharedInstance()->portanoCalculatorTypeForSite(site);
  if (type == "zip_code") return VDShippingDestinationKeyTypeZipCode;
  if (type == "city") return VDShippingDestinationKeyTypeCity;
  return VDShippingDestinationKeyTypeNone;
}

std::optional<std::string> VDShippingDestination::destinationKey() const {
  switch (destinationKeyType()) {
    case VDShippingDestinationKeyTypeZipCode:
      return zipCode_;
    case VDShippingDestinationKeyTypeCity:
      return cityId_;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> VDShippingDestination::destinationKeyTypeName() const {
  switch (destinationKeyType()) {
    case VDShippingDestinationKeyTypeZipCode:
      return "zip_code";
    case VDShippingDestinationKeyTypeCity:
      return "city_id";
    default:
      return std::nullopt;
  }
}

bool VDShippingDestination::isNullOrEmpty(const platform::json::Value* value) {
  if (!value || value->is_null()) return true;
  if (auto* text = value->if_string()) return text->empty();
  return false;
}

std::optional<std::string> VDShippingDestination::getConfiguredCountry() {
  return VDCoreUserDefaults::coreUserDefaults()->siteId();
}

void VDShippingDestination::encodeWithCoder(platform::KeyedArchiver& coder) const {
  encodeOptional(coder, kCountryId, countryId_);
  encodeOptional(coder, kCountryName, countryName_);
  encodeOptional(coder, kStateId, stateId_);
  encodeOptional(coder, kStateName, stateName_);
  encodeOptional(coder, kCityId, cityId_);
  encodeOptional(coder, kCityName, cityName_);
  encodeOptional(coder, kZipCode, zipCode_);
}

bool VDShippingDestination::initWithCoder(platform::KeyedUnarchiver& coder) {
  countryId_ = coder.decodeString(kCountryId);
  countryName_ = coder.decodeString(kCountryName);
  stateId_ = coder.decodeString(kStateId);
  stateName_ = coder.decodeString(kStateName);
  cityId_ = coder.decodeString(kCityId);
  cityName_ = coder.decodeString(kCityName);
  zipCode_ = coder.decodeString(kZipCode);
  return true;
}
