#pragma once
// The public entry of the experiment assignments. Screens ask for the variant of a named experiment; the same
// call attaches the experiment to the track they are building, so the track reports which variant the user
// saw. The tracker makes the shared instance when it starts, so the first refresh runs at launch.
//
//   auto variant = VDKeltodataExperiments::getVariantForExperimentTrack("new_vip", builder);
//   bool on = variant->getDataForKeyOrDefault("enabled", false).as_bool();

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Experiments/VDKeltodataExperimentsManager.h"
#include "VDKeltodata/Experiments/VDKeltodataVariant.h"

class VDKeltodataTrackBuilder;

class VDKeltodataExperiments : public platform::Object {
  VD_OBJECT(VDKeltodataExperiments)

 public:
  // init: makes the manager and starts it (the first refresh starts at once).
  VDKeltodataExperiments();

  // The process-wide instance, made once on first use whatever the thread.
  static platform::Ref<VDKeltodataExperiments> sharedExperiments();

  // Class method getVariantForExperiment:track: on the shared instance.
  static platform::Ref<VDKeltodataVariant> getVariantForExperimentTrack(
      const std::optional<std::string>& name, const platform::Ref<VDKeltodataTrackBuilder>& track);
  // Instance method getVariantForExperiment:track: the experiment's variant (never null); with a track, the
  // experiment and the refresh date are attached to it; without one a line is logged.
  platform::Ref<VDKeltodataVariant> variantForExperimentTrack(const std::optional<std::string>& name,
                                                              const platform::Ref<VDKeltodataTrackBuilder>& track);

  const platform::Ref<VDKeltodataExperimentsManager>& experimentsManager() const { return experimentsManager_; }

 private:
  platform::Ref<VDKeltodataExperimentsManager> experimentsManager_;
};
