#include "VDCommons/GateKeeper/VDCGateKeeper.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"

VD_REGISTER_CLASS(VDCGateKeeper, Object);

namespace {

const std::string kStoreIdentifier = "VDCGateKeeper";
const std::string kFeaturesKey = "features";

bool isOn(const platform::json::Value& value) {
  if (auto b = value.if_bool()) return *b;
  if (auto number = platform::json::asNumber(value)) return *number != 0;
  if (auto text = value.if_string()) {
    std::string lower(text->begin(), text->end());
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower == "true" || lower == "yes" || lower == "1";
  }
  return false;
}

}  // namespace

VDCGateKeeper::VDCGateKeeper() {
  VDUserDefaults store(kStoreIdentifier);
  if (auto kept = store.dictionaryForKey(kFeaturesKey)) features_ = std::move(*kept);
}

platform::Ref<VDCGateKeeper> VDCGateKeeper::sharedGateKeeper() {
  static platform::SharedInstance<VDCGateKeeper> shared("VDCGateKeeper");
  return shared.get();
}

bool VDCGateKeeper::isFeatureEnabled(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = features_.find(name);
  return it != features_.end() && isOn(it->value());
}

std::optional<platform::json::Value> VDCGateKeeper::getConfigByKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = features_.find(key);
  if (it == features_.end()) return std::nullopt;
  return it->value();
}

platform::json::Object VDCGateKeeper::dictionary() const {
  std::lock_guard lock(mutex_);
  return features_;
}

void VDCGateKeeper::replaceDictionary(const platform::json::Object& dictionary) {
  platform::json::Object cleaned = vd_dictionaryByRemovingNullValues(dictionary);
  {
    std::lock_guard replacing(replaceMutex_);
    VDUserDefaults(kStoreIdentifier).setObjectForKey(cleaned, kFeaturesKey);
    std::lock_guard lock(mutex_);
    features_ = std::move(cleaned);
  }
  // The sender is this gatekeeper when it is shared (it always is, unless a caller made one of its own).
  auto sender = std::static_pointer_cast<platform::Object>(weak_from_this().lock());
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDCGateKeeperUpdatedNotification, sender);
}
