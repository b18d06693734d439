#pragma once
// The receiver and the provider of one module, each present or not.

#include <mutex>

#include "Foundation/Objects/Object.h"
#include "VDConfigurationManager/Configuration/VDConfigurationProtocols.h"

class VDConfigurationManagerPair : public platform::Object {
  VD_OBJECT(VDConfigurationManagerPair)

 public:
  VDConfigurationManagerPair() = default;

  platform::Ref<VDConfigurationReceiver> configurationReceiver() const;
  void setConfigurationReceiver(platform::Ref<VDConfigurationReceiver> receiver);
  platform::Ref<VDConfigurationProvider> configurationProvider() const;
  void setConfigurationProvider(platform::Ref<VDConfigurationProvider> provider);

  bool missingConfigurationReceiver() const { return configurationReceiver() == nullptr; }
  bool missingConfigurationProvider() const { return configurationProvider() == nullptr; }
  // Both sides present.
  bool complete() const { return !missingConfigurationReceiver() && !missingConfigurationProvider(); }
  // When complete, gives the receiver the provider's current values (on the calling thread); else nothing.
  void merge() const;

 private:
  mutable std::mutex mutex_;
  platform::Ref<VDConfigurationReceiver> configurationReceiver_;
  platform::Ref<VDConfigurationProvider> configurationProvider_;
};
