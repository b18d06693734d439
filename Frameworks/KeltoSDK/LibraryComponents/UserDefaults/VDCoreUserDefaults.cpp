#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"

namespace {

using platform::PropertyValue;

const char* const kInvalidSiteId =
    "Invalid site ID. Should be one of: VDA, VDB, VCO, VCR, VEC, VDC, VDM, VDU, VDV, VPA, VPE, VPT, VRD, VBO, VGT, "
    "VPY, VHN, VNI, VSV, VPR, VCU";
const char* const kInvalidShippingDestination = "Invalid shippingDestination. Should be non nil";
const char* const kInvalidRequestType = "Invalid requestType. Should be non nil";
const char* const kInvalidDate = "Invalid date. Should be non nil";

platform::Ref<platform::UserDefaults> store() { return platform::UserDefaults::standard(); }

// The dictionary stored under `key`, or nothing when none (or something else) is stored.
std::optional<PropertyValue::Dictionary> storedDictionary(const std::string& key) {
  auto value = store()->object(key);
  if (!value) return std::nullopt;
  if (auto* dictionary = value->get<PropertyValue::Dictionary>()) return *dictionary;
  return std::nullopt;
}

void setEntry(const std::string& key, const std::string& type, PropertyValue value) {
  auto dictionary = storedDictionary(key).value_or(PropertyValue::Dictionary{});
  dictionary[type] = std::move(value);
  store()->set(key, PropertyValue(std::move(dictionary)));
}

void removeEntry(const std::string& key, const std::string& type) {
  auto dictionary = storedDictionary(key);
  if (!dictionary) return;
  dictionary->erase(type);
  if (dictionary->empty()) {
    store()->removeObject(key);
  } else {
    store()->set(key, PropertyValue(std::move(*dictionary)));
  }
}

}  // namespace

platform::Ref<VDCoreUserDefaults> VDCoreUserDefaults::coreUserDefaults() {
  static platform::SharedInstance<VDCoreUserDefaults> shared("VDCoreUserDefaults");
  return shared.get();
}

const std::vector<std::string>& VDCoreUserDefaults::knownSiteIds() {
  static const std::vector<std::string> ids{"VDA", "VDB", "VCO", "VCR", "VEC", "VDC", "VDM", "VDU", "VDV", "VPA", "VPE",
                                            "VPT", "VRD", "VBO", "VGT", "VPY", "VHN", "VNI", "VSV", "VPR", "VCU"};
  return ids;
}

VDCoreUserDefaults::VDCoreUserDefaults() : validSiteIds_(knownSiteIds()), configuredSiteId_(storedSiteId()) {}

std::optional<std::string> VDCoreUserDefaults::storedSiteId() const {
  return store()->stringForKey(kVDCoreUserDefaultsSiteIdKey);
}

std::optional<std::string> VDCoreUserDefaults::configuredSiteId() const {
  std::lock_guard lock(siteMutex_);
  return configuredSiteId_;
}

std::optional<std::string> VDCoreUserDefaults::siteId() {
  std::lock_guard lock(siteMutex_);
  if (!configuredSiteId_) configuredSiteId_ = storedSiteId();
  return configuredSiteId_;
}

bool VDCoreUserDefaults::isValidSiteId(const std::optional<std::string>& siteId) const {
  if (!siteId) return false;
  for (const auto& valid : validSiteIds_)
    if (valid == *siteId) return true;
  return false;
}

void VDCoreUserDefaults::setSiteId(const std::optional<std::string>& siteId) {
  if (!isValidSiteId(siteId)) {
    platform::assertionFailure(kInvalidSiteId);
    return;
  }
  store()->set(kVDCoreUserDefaultsSiteIdKey, *siteId);
  std::optional<std::string> previous;
  {
    std::lock_guard lock(siteMutex_);
    previous = configuredSiteId_;
    configuredSiteId_ = siteId;
  }
  auto center = platform::NotificationCenter::defaultCenter();
  if (previous && !previous->empty()) {
    center->postNotificationName(VDSDKCountryChangedNotification);
  } else if (previous != siteId) {
    center->postNotificationName(VDSDKCountrySelectedNotification);
  }
}

bool VDCoreUserDefaults::adultContentEnabled() const {
  auto value = store()->stringForKey(kVDCoreUserDefaultsAdultContentKey);
  return value && *value != "N";
}

void VDCoreUserDefaults::setAdultContentEnabled(bool enabled) {
  store()->set(kVDCoreUserDefaultsAdultContentKey, enabled ? "Y" : "N");
}

platform::Ref<VDShippingDestination> VDCoreUserDefaults::shippingDestination() const {
  auto bytes = store()->dataForKey(kVDCoreUserDefaultsShippingDestinationKey);
  if (!bytes) return nullptr;
  platform::Error error;
  auto destination = platform::KeyedUnarchiver::unarchiveObjectOfClass<VDShippingDestination>(*bytes, &error);
  if (!destination) platform::log::warning("VDCoreUserDefaults", "stored shipping destination does not read");
  return destination;
}

void VDCoreUserDefaults::setShippingDestination(const platform::Ref<VDShippingDestination>& destination) {
  if (!destination) {
    platform::assertionFailure(kInvalidShippingDestination);
    return;
  }
  auto bytes = platform::KeyedArchiver::archivedData(destination);
  if (!bytes) {
    platform::log::error("VDCoreUserDefaults",
                         "cannot archive the shipping destination: " + bytes.error().localizedDescription());
    return;
  }
  store()->setData(kVDCoreUserDefaultsShippingDestinationKey, std::move(*bytes));
}

void VDCoreUserDefaults::removeShippingDestination() {
  store()->removeObject(kVDCoreUserDefaultsShippingDestinationKey);
}

std::optional<platform::Date> VDCoreUserDefaults::lastDateRequestedPermissionForNotifications(
    const std::optional<std::string>& requestType) const {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return std::nullopt;
  }
  auto dictionary = storedDictionary(kVDCoreUserDefaultsRequestPermissionDatesKey);
  if (!dictionary) return std::nullopt;
  auto it = dictionary->find(*requestType);
  if (it == dictionary->end()) return std::nullopt;
  if (auto* date = it->second.get<platform::Date>()) return *date;
  return std::nullopt;
}

void VDCoreUserDefaults::setLastDateRequestedPermissionForNotificationsForType(
    const std::optional<platform::Date>& date, const std::optional<std::string>& requestType) {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return;
  }
  if (!date) {
    platform::assertionFailure(kInvalidDate);
    return;
  }
  setEntry(kVDCoreUserDefaultsRequestPermissionDatesKey, *requestType, PropertyValue(*date));
}

void VDCoreUserDefaults::removeLastDateRequestedPermissionForNotifications(
    const std::optional<std::string>& requestType) {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return;
  }
  removeEntry(kVDCoreUserDefaultsRequestPermissionDatesKey, *requestType);
}

uint64_t VDCoreUserDefaults::retriesRequestPermissionForNotifications(
    const std::optional<std::string>& requestType) const {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return 0;
  }
  auto dictionary = storedDictionary(kVDCoreUserDefaultsRequestPermissionRetriesKey);
  if (!dictionary) return 0;
  auto it = dictionary->find(*requestType);
  if (it == dictionary->end()) return 0;
  if (auto* count = it->second.get<int64_t>()) return *count > 0 ? static_cast<uint64_t>(*count) : 0;
  if (auto* count = it->second.get<double>()) return *count > 0 ? static_cast<uint64_t>(*count) : 0;
  return 0;
}

void VDCoreUserDefaults::setRetriesRequestPermissionForNotificationsForType(
    uint64_t retries, const std::optional<std::string>& requestType) {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return;
  }
  setEntry(kVDCoreUserDefaultsRequestPermissionRetriesKey, *requestType, PropertyValue(retries));
}

void VDCoreUserDefaults::removeRetriesRequestPermissionForNotifications(const std::optional<std::string>& requestType) {
  if (!requestType) {
    platform::assertionFailure(kInvalidRequestType);
    return;
  }
  removeEntry(kVDCoreUserDefaultsRequestPermissionRetriesKey, *requestType);
}

bool VDCoreUserDefaults::hasAskedOSPermissionForNotifications() const {
  return store()->boolForKey(kVDCoreUserDefaultsAskedOSNotificationsKey);
}
void VDCoreUserDefaults::setAskedOSPermissionForNotifications(bool asked) {
  store()->set(kVDCoreUserDefaultsAskedOSNotificationsKey, asked);
}
void VDCoreUserDefaults::removeAskedOSPermissionForNotifications() {
  store()->removeObject(kVDCoreUserDefaultsAskedOSNotificationsKey);
}

bool VDCoreUserDefaults::hasAskedOSPermissionForLocation() const {
  return store()->boolForKey(kVDCoreUserDefaultsAskedOSLocationKey);
}
void VDCoreUserDefaults::setAskedOSPermissionForLocation(bool asked) {
  store()->set(kVDCoreUserDefaultsAskedOSLocationKey, asked);
}
void VDCoreUserDefaults::removeAskedOSPermissionForLocation() {
  store()->removeObject(kVDCoreUserDefaultsAskedOSLocationKey);
}

bool VDCoreUserDefaults::hasDisplayedLocationPermissionModalOnCalculator() const {
  return store()->boolForKey(kVDCoreUserDefaultsDisplayedLocationModalKey);
}
void VDCoreUserDefaults::setDisplayedLocationPermissionModalOnCalculator(bool displayed) {
  store()->set(kVDCoreUserDefaultsDisplayedLocationModalKey, displayed);
}
void VDCoreUserDefaults::removeDisplayedLocationPermissionModalOnCalculatorPreference() {
  store()->removeObject(kVDCoreUserDefaultsDisplayedLocationModalKey);
}

void VDCoreUserDefaults::synchronize() { store()->synchronize(); }
