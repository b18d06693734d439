#include "VDConfigurationManager/Configuration/VDConfigurationManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDConfigurationManager, Object);

platform::Ref<VDConfigurationManager> VDConfigurationManager::sharedInstance() {
  static platform::SharedInstance<VDConfigurationManager> instance("VDConfigurationManager");
  return instance.get();
}

void VDConfigurationManager::setup() {
  std::lock_guard lock(mutex_);
  pairConfigFromModule_.clear();
}

platform::Ref<VDConfigurationManagerPair> VDConfigurationManager::pairForModule(const std::string& moduleName) const {
  std::lock_guard lock(mutex_);
  auto found = pairConfigFromModule_.find(moduleName);
  return found == pairConfigFromModule_.end() ? nullptr : found->second;
}

platform::Ref<VDConfigurationManagerPair> VDConfigurationManager::pairCreatingIfNeeded(const std::string& moduleName) {
  std::lock_guard lock(mutex_);
  auto& pair = pairConfigFromModule_[moduleName];
  if (!pair) pair = std::make_shared<VDConfigurationManagerPair>();
  return pair;
}

void VDConfigurationManager::suscribeConfigReceiver(const platform::Ref<VDConfigurationReceiver>& receiver) {
  auto moduleName = receiver ? receiver->configureModuleName() : std::nullopt;
  if (!moduleName) {
    platform::assertionFailure("A configuration receiver without a module name cannot subscribe.");
    return;
  }
  auto pair = pairCreatingIfNeeded(*moduleName);
  pair->setConfigurationReceiver(receiver);
  pair->merge();
}

void VDConfigurationManager::suscribeConfigValueProvider(const platform::Ref<VDConfigurationProvider>& provider) {
  auto moduleName = provider ? provider->configureModuleName() : std::nullopt;
  if (!moduleName) {
    platform::assertionFailure("A configuration provider without a module name cannot subscribe.");
    return;
  }
  auto pair = pairCreatingIfNeeded(*moduleName);
  pair->setConfigurationProvider(provider);
  pair->merge();
}
