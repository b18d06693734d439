#pragma once
// Pairs, per module name, the object that needs a configuration with the object that supplies it, in whichever
// order they subscribe. Every subscription that leaves a module with both sides pushes the provider's current
// values to the receiver, synchronously on the subscribing thread: once when the second side arrives, and again
// whenever either side subscribes anew (a later subscription replaces the earlier object of that side).
// Subscribers are held for the rest of the run; there is no unsubscribing. A subscriber without a module name
// (or a null one) is refused and reported as a failed assertion.

#include <map>
#include <mutex>
#include <string>

#include "Foundation/Objects/Object.h"
#include "VDConfigurationManager/Configuration/VDConfigurationManagerPair.h"
#include "VDConfigurationManager/Configuration/VDConfigurationProtocols.h"

class VDConfigurationManager : public platform::Object {
  VD_OBJECT(VDConfigurationManager)

 public:
  static platform::Ref<VDConfigurationManager> sharedInstance();

  VDConfigurationManager() { setup(); }

  void suscribeConfigReceiver(const platform::Ref<VDConfigurationReceiver>& receiver);
  void suscribeConfigValueProvider(const platform::Ref<VDConfigurationProvider>& provider);

  // The pair of a module, or null when nothing of it has subscribed.
  platform::Ref<VDConfigurationManagerPair> pairForModule(const std::string& moduleName) const;

 private:
  void setup();
  // The module's pair, made and stored when missing.
  platform::Ref<VDConfigurationManagerPair> pairCreatingIfNeeded(const std::string& moduleName);

  mutable std::mutex mutex_;
  std::map<std::string, platform::Ref<VDConfigurationManagerPair>> pairConfigFromModule_;
};
