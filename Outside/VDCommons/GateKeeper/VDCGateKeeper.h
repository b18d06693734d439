#pragma once
// Remote feature flags and configurations: a flat dictionary from name to value that the app replaces
// whole whenever it learns new flags, and that every feature reads.
//
// Enabled: a flag is on when its value is true, a number other than 0, or a string that reads "true", "yes"
// or "1" (any case). A missing name, a null and every other value (objects, arrays, other strings) are off.
// Configurations: getConfigByKey answers the value stored under the key (usually an object), or nothing.
//
// replaceDictionary() swaps the whole content at once (null values are dropped, at every depth), keeps it
// under the data directory so that the next run starts with it, and then posts
// VDCGateKeeperUpdatedNotification (object: the gatekeeper) on the default centre, on the calling thread.
// The content is kept in the store VDUserDefaults("VDCGateKeeper") under the key "features"; it is read
// when the shared gatekeeper is made. Safe from any thread.

#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string VDCGateKeeperUpdatedNotification = "VDCGateKeeperUpdatedNotification";

class VDCGateKeeper : public platform::Object {
  VD_OBJECT(VDCGateKeeper)

 public:
  static platform::Ref<VDCGateKeeper> sharedGateKeeper();

  bool isFeatureEnabled(const std::string& name) const;
  // The value under `key`, or nothing when it is missing.
  std::optional<platform::json::Value> getConfigByKey(const std::string& key) const;
  // A copy of the whole content.
  platform::json::Object dictionary() const;

  void replaceDictionary(const platform::json::Object& dictionary);

  // Reads the content kept by the last run.
  VDCGateKeeper();

 private:
  // Held by replaceDictionary only, so that the kept copy and the content change in the same order.
  std::mutex replaceMutex_;
  mutable std::mutex mutex_;
  platform::json::Object features_;
};
