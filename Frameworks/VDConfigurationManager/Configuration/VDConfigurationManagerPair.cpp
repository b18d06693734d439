#include "VDConfigurationManager/Configuration/VDConfigurationManagerPair.h"

VD_REGISTER_CLASS(VDConfigurationManagerPair, Object);

platform::Ref<VDConfigurationReceiver> VDConfigurationManagerPair::configurationReceiver() const {
  std::lock_guard lock(mutex_);
  return configurationReceiver_;
}

void VDConfigurationManagerPair::setConfigurationReceiver(platform::Ref<VDConfigurationReceiver> receiver) {
  std::lock_guard lock(mutex_);
  configurationReceiver_ = std::move(receiver);
}

platform::Ref<VDConfigurationProvider> VDConfigurationManagerPair::configurationProvider() const {
  std::lock_guard lock(mutex_);
  return configurationProvider_;
}

void VDConfigurationManagerPair::setConfigurationProvider(platform::Ref<VDConfigurationProvider> provider) {
  std::lock_guard lock(mutex_);
  configurationProvider_ = std::move(provider);
}

void VDConfigurationManagerPair::merge() const {
  auto receiver = configurationReceiver();
  auto provider = configurationProvider();
  if (receiver && provider) receiver->configWithValues(provider->values());
}
