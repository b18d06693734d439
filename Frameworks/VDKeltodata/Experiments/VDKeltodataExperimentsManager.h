#pragma once
// The device's experiment assignments, in memory only: a map from experiment name to assignment, refreshed
// from the API when somebody looks one up and the map is stale (never refreshed, or older than an hour).
// A lookup never waits for the network: it answers from the map it has, or with the default experiment
// ("DEFAULT", variant "DEFAULT" with an empty configuration) when the name is unknown or not active.
//
// An answer with no assignments is a valid answer: it stays fresh for an hour like any other. A failed or
// cancelled refresh, or an answer that is not a JSON array, keeps the previous map; the next lookup retries
// (one request at a time).
//
// Safe from any thread. The map and the refresh date are replaced together on the manager's serial queue,
// ordered against the expiry check; a lookup reads one whole map, old or new.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Time/Clock.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiment.h"
#include "VDKeltodata/Experiments/VDKeltodataExperimentService.h"

// Seconds an assignment map stays fresh.
inline constexpr platform::TimeInterval kVDKeltodataExperimentsMaxAge = 3600.0;

class VDKeltodataExperimentsManager : public platform::Object {
  VD_OBJECT(VDKeltodataExperimentsManager)

 public:
  using ExperimentMap = std::map<std::string, platform::Ref<VDKeltodataExperiment>>;

  static inline const std::string kDefaultName = "DEFAULT";

  // init: empty map, the default experiment, the epoch as refresh date, the serial queue, a first service
  // (never dispatched) and the one-hour maximum age. Sends nothing.
  VDKeltodataExperimentsManager();

  // The same as checkAndTriggerApiCall.
  void start();
  // Starts a refresh when none is running and the map is stale.
  void checkAndTriggerApiCall();
  // Starts a refresh now (a new service each time).
  void triggerApiCall();
  // True when the map was never refreshed or `maxAgeInSeconds` have passed since its refresh (strictly).
  // Runs synchronously on the serial queue: never call it from a task of that queue.
  bool expired();

  // The active assignment of that name, else the default experiment; never null. May start a refresh.
  platform::Ref<VDKeltodataExperiment> getExperimentWithName(const std::optional<std::string>& name);

  // A new, not yet dispatched service whose callbacks refresh this manager (held weakly).
  platform::Ref<VDKeltodataExperimentService> createExperimentService();
  static platform::Ref<VDKeltodataExperiment> createDefaultExperiment();

  // The current map (one whole map, safe against a refresh replacing it).
  std::shared_ptr<const ExperimentMap> experimentMap() const;
  // When the current map arrived; the epoch before the first refresh.
  platform::Date lastDumpDate() const;
  platform::Ref<VDKeltodataExperimentService> experimentService() const;
  platform::TimeInterval maxAgeInSeconds() const;
  void setMaxAgeInSeconds(platform::TimeInterval seconds);
  const platform::Ref<platform::DispatchQueue>& serialQueue() const { return serialQueue_; }

 private:
  // Replaces map and refresh date on the serial queue (from the success callback).
  void storeDump(std::shared_ptr<const ExperimentMap> map);

  mutable std::mutex mutex_;
  std::shared_ptr<const ExperimentMap> experimentMap_;
  platform::Date lastDumpDate_;
  bool refreshed_ = false;  // a refresh has succeeded at least once
  platform::Ref<VDKeltodataExperimentService> experimentService_;
  platform::TimeInterval maxAgeInSeconds_ = kVDKeltodataExperimentsMaxAge;
  platform::Ref<VDKeltodataExperiment> defaultExperiment_;
  platform::Ref<platform::DispatchQueue> serialQueue_;
};
