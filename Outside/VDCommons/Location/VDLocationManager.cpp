#include "VDCommons/Location/VDLocationManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"

VD_REGISTER_ABSTRACT_CLASS(VDLocation, Object);
VD_REGISTER_CLASS(VDLocationManager, Object);

namespace {
const std::string kStoreIdentifier = "VDLocationManager";
const std::string kSavedLocationKey = "savedLocation";
}  // namespace

platform::Ref<VDLocationManager> VDLocationManager::sharedInstance() {
  static platform::SharedInstance<VDLocationManager> shared("VDLocationManager");
  return shared.get();
}

platform::Ref<VDLocation> VDLocationManager::obtainSavedLocation() const {
  auto kept = VDUserDefaults(kStoreIdentifier).dictionaryForKey(kSavedLocationKey);
  if (!kept) return nullptr;
  auto latitude = vd_numberForKey(*kept, "latitude");
  auto longitude = vd_numberForKey(*kept, "longitude");
  if (!latitude || !longitude || !platform::LocationCoordinate{*latitude, *longitude}.isValid()) return nullptr;
  auto seconds = vd_numberForKey(*kept, "timestamp");
  return std::make_shared<VDLocation>(*latitude, *longitude,
                                      platform::dateFromTimeIntervalSince1970(seconds.value_or(0)));
}

bool VDLocationManager::saveLocation(double latitude, double longitude) {
  if (!platform::LocationCoordinate{latitude, longitude}.isValid()) {
    platform::log::warning("VDLocationManager", "Not a valid coordinate; nothing saved");
    return false;
  }
  platform::json::Object kept{{"latitude", latitude},
                              {"longitude", longitude},
                              {"timestamp", platform::timeIntervalSince1970(platform::Clock::now())}};
  VDUserDefaults(kStoreIdentifier).setObjectForKey(kept, kSavedLocationKey);
  return true;
}

bool VDLocationManager::saveLocation(const platform::Location& location) {
  return saveLocation(location.coordinate.latitude, location.coordinate.longitude);
}

void VDLocationManager::clearSavedLocation() { VDUserDefaults(kStoreIdentifier).removeObjectForKey(kSavedLocationKey); }
