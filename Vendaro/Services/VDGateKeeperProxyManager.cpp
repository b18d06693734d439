#include "Vendaro/Services/VDGateKeeperProxyManager.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/GateKeeper/VDCGateKeeperUserDefaults.h"
#include "VDNetworking/Session/VDRestClientManager.h"

platform::Ref<VDGateKeeperProxyManager> VDGateKeeperProxyManager::sharedGateKeeperProxyManager() {
  static platform::SharedInstance<VDGateKeeperProxyManager> shared("VDGateKeeperProxyManager", [] {
    auto proxy = std::make_shared<VDGateKeeperProxyManager>();
    proxy->start();
    return proxy;
  });
  return shared.get();
}

void VDGateKeeperProxyManager::load() { sharedGateKeeperProxyManager(); }

VDGateKeeperProxyManager::VDGateKeeperProxyManager()
    : queue_(platform::DispatchQueue::create("com.vendaro.gatekeeper-proxy")) {}

VDGateKeeperProxyManager::~VDGateKeeperProxyManager() {
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDGateKeeperProxyManager::start() {
  platform::Weak<VDGateKeeperProxyManager> weak = weakSelf<VDGateKeeperProxyManager>();
  platform::NotificationCenter::defaultCenter()->addObserver(shared_from_this(), VDRestClientDidUserLogoutNotification,
                                                             [weak](const platform::Notification&) {
                                                               if (auto self = weak.lock()) self->userLogout();
                                                             });
  loadFromPreferences();
  updateKeeper();
}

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

void VDGateKeeperProxyManager::platformServiceUpdated(const platform::json::Value& answer) { apply(answer, true); }

void VDGateKeeperProxyManager::setupProfileUpdated(const platform::json::Value& profile) { apply(profile, false); }

void VDGateKeeperProxyManager::apply(const platform::json::Value& answer, bool isPlatform) {
  platform::json::Object object = answer.is_object() ? answer.get_object() : platform::json::Object{};
  auto self = this->self<VDGateKeeperProxyManager>();
  queue_->async([self, isPlatform, object = std::move(object)] {
    platform::json::Object set = moveFeaturesToRootDictionary(vd_dictionaryByRemovingNullValues(object));
    // A null inside "features" is removed as well.
    set = vd_dictionaryByRemovingNullValues(set);
    if (isPlatform) {
      self->platformDictionary_ = set;
      updateToPreferencesForKey(set, kGateKeeperPlatformDictKey);
    } else {
      self->setupProfileDictionary_ = set;
      updateToPreferencesForKey(set, kGateKeeperUserDictKey);
    }
    self->updateKeeper();
  });
}

void VDGateKeeperProxyManager::userLogout() {
  auto self = this->self<VDGateKeeperProxyManager>();
  queue_->async([self] {
    self->setupProfileDictionary_.reset();
    updateToPreferencesForKey(std::nullopt, kGateKeeperUserDictKey);
    self->updateKeeper();
  });
}

void VDGateKeeperProxyManager::loadFromPreferences() {
  auto store = VDCGateKeeperUserDefaults::instance();
  platformDictionary_ = store->dictionaryForKey(kGateKeeperPlatformDictKey).value_or(platform::json::Object{});
  setupProfileDictionary_ = store->dictionaryForKey(kGateKeeperUserDictKey).value_or(platform::json::Object{});
}

void VDGateKeeperProxyManager::updateToPreferencesForKey(const std::optional<platform::json::Object>& set,
                                                         const std::string& key) {
  auto store = VDCGateKeeperUserDefaults::instance();
  if (set) {
    store->setObjectForKey(*set, key);
  } else {
    store->removeObjectForKey(key);
  }
  store->synchronize();
}

void VDGateKeeperProxyManager::updateKeeper() {
  platform::json::Object merged = platformDictionary_;
  if (setupProfileDictionary_) {
    for (const auto& entry : *setupProfileDictionary_) merged[entry.key()] = entry.value();
  }
  VDCGateKeeper::sharedGateKeeper()->replaceDictionary(merged);
}

platform::json::Object VDGateKeeperProxyManager::platformDictionary() const {
  if (queue_->isCurrent()) return platformDictionary_;
  platform::json::Object copy;
  queue_->sync([&] { copy = platformDictionary_; });
  return copy;
}

std::optional<platform::json::Object> VDGateKeeperProxyManager::setupProfileDictionary() const {
  if (queue_->isCurrent()) return setupProfileDictionary_;
  std::optional<platform::json::Object> copy;
  queue_->sync([&] { copy = setupProfileDictionary_; });
  return copy;
}

void VDGateKeeperProxyManager::waitUntilIdle() {
  queue_->sync([] {});
}
