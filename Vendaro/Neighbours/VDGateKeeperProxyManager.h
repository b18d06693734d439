#pragma once
// The least of the app shell's feature-flag proxy that the legacy user services need: the user's
// profile-setup answer becomes the user flag set (nulls removed, "features" lifted to the top level), is kept
// under "gateKeeperUserDict" of the gatekeeper's store and laid over the stored platform flags
// ("gateKeeperPlataformDict") into the feature-flag store. The work runs on the proxy's own serial queue.

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"

inline const std::string kGateKeeperPlatformDictKey = "gateKeeperPlataformDict";
inline const std::string kGateKeeperUserDictKey = "gateKeeperUserDict";

class VDGateKeeperProxyManager : public platform::Object {
  VD_OBJECT(VDGateKeeperProxyManager)

 public:
  static platform::Ref<VDGateKeeperProxyManager> sharedGateKeeperProxyManager();
  VDGateKeeperProxyManager();

  // Returns at once; the flags change on the proxy's queue.
  void setupProfileUpdated(const platform::json::Value& profile);
  // The flattening step: "features" entries replace top-level entries of the same name.
  static platform::json::Object moveFeaturesToRootDictionary(const platform::json::Object& dictionary);
  // Waits until the queued updates have run (tests, shutdown).
  void waitUntilIdle();

 private:
  platform::Ref<platform::DispatchQueue> queue_;
};
