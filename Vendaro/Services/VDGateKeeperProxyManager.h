#pragma once
// The feature-flag proxy: remote flags reach the app from two answers, the version check (the platform
// source) and the user's profile setup (the user source). The proxy keeps the latest flag set of each,
// persists both in the gatekeeper's own store ("gateKeeperPlataformDict", "gateKeeperUserDict") and hands
// their merge to VDCGateKeeper, which every feature asks. User flags win over platform flags of the same
// name; a logout drops the user flags.
//
// A flag set is made from an answer by removing null values and lifting the entries of "features" to the
// top level (they replace top-level entries of the same name); every other top-level entry stays. An answer
// that is not an object gives an empty set.
//
// Updates and the logout run in submission order on the proxy's own serial queue; callers return at once.
// The program's start-up calls load() before any feature asks, so that the flags of the last run are in the
// store from the start.

#include <optional>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"

inline const std::string kGateKeeperPlatformDictKey = "gateKeeperPlataformDict";
inline const std::string kGateKeeperUserDictKey = "gateKeeperUserDict";

class VDGateKeeperProxyManager : public platform::Object {
  VD_OBJECT(VDGateKeeperProxyManager)

 public:
  // The shared proxy, made once: it observes the logout, loads both persisted sets and fills the store.
  static platform::Ref<VDGateKeeperProxyManager> sharedGateKeeperProxyManager();
  // The load step of the program's start-up: makes the shared proxy.
  static void load();

  VDGateKeeperProxyManager();
  ~VDGateKeeperProxyManager() override;

  // The version-check answer (any JSON value; not an object means an empty set).
  void platformServiceUpdated(const platform::json::Value& answer);
  // The "/users/me/profile/setup" answer.
  void setupProfileUpdated(const platform::json::Value& profile);
  // Drops the user set and its persisted copy; the store keeps the platform set alone.
  void userLogout();

  // The flattening step: "features" entries replace top-level entries of the same name.
  static platform::json::Object moveFeaturesToRootDictionary(const platform::json::Object& dictionary);

  // Reads both sets from the persistence (a missing key gives an empty set). Call on the proxy's queue or
  // before any update is queued.
  void loadFromPreferences();
  // Writes the set under the key, or removes the key for nothing, then synchronises the store.
  static void updateToPreferencesForKey(const std::optional<platform::json::Object>& set, const std::string& key);
  // Replaces the gatekeeper's content with the platform set and the user set laid over it.
  void updateKeeper();

  // Copies of the current sets (read on the proxy's queue).
  platform::json::Object platformDictionary() const;
  std::optional<platform::json::Object> setupProfileDictionary() const;

  // Waits until the queued updates have run (tests, shutdown). Never call it from the proxy's queue.
  void waitUntilIdle();

 private:
  void start();
  void apply(const platform::json::Value& answer, bool isPlatform);

  platform::Ref<platform::DispatchQueue> queue_;
  platform::json::Object platformDictionary_;
  std::optional<platform::json::Object> setupProfileDictionary_;
};
