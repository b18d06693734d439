#include "Vendaro/Neighbours/VDGateKeeperProxyManager.h"

#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/GateKeeper/VDCGateKeeperUserDefaults.h"

platform::Ref<VDGateKeeperProxyManager> VDGateKeeperProxyManager::sharedGateKeeperProxyManager() {
  static platform::SharedInstance<VDGateKeeperProxyManager> shared("VDGateKeeperProxyManager");
  return shared.get();
}

VDGateKeeperProxyManager::VDGateKeeperProxyManager()
    : queue_(platform::DispatchQueue::create("VDGateKeeperProxyManager")) {}

platform::json::Object VDGateKeeperProxyManager::moveFeaturesToRootDictionary(
    const platform::json::Object& dictionary) {
  platform::json::Object flat = dictionary;
  auto it = flat.find("features");
  if (it == flat.end()) return flat;
  platform::json::Value features = it->value();
  flat.erase(it);
  if (const auto* entries = features.if_object()) {
    for (const auto& entry : *entries) flat[entry.key()] = entry.value();
  }
  return flat;
}

void VDGateKeeperProxyManager::setupProfileUpdated(const platform::json::Value& profile) {
  platform::json::Object answer = profile.is_object() ? profile.get_object() : platform::json::Object{};
  queue_->async([answer = std::move(answer)] {
    platform::json::Object user = moveFeaturesToRootDictionary(vd_dictionaryByRemovingNullValues(answer));
    auto store = VDCGateKeeperUserDefaults::instance();
    store->setObjectForKey(platform::PropertyValue::fromJson(user).withoutNulls(), kGateKeeperUserDictKey);
    store->synchronize();
    platform::json::Object merged =
        store->dictionaryForKey(kGateKeeperPlatformDictKey).value_or(platform::json::Object{});
    for (const auto& entry : user) merged[entry.key()] = entry.value();
    VDCGateKeeper::sharedGateKeeper()->replaceDictionary(merged);
  });
}

void VDGateKeeperProxyManager::waitUntilIdle() {
  queue_->sync([] {});
}
