#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

VD_REGISTER_CLASS(VDKeltodataExperiments, Object);

VDKeltodataExperiments::VDKeltodataExperiments()
    : experimentsManager_(std::make_shared<VDKeltodataExperimentsManager>()) {
  experimentsManager_->start();
}

platform::Ref<VDKeltodataExperiments> VDKeltodataExperiments::sharedExperiments() {
  static platform::SharedInstance<VDKeltodataExperiments> shared("VDKeltodataExperiments");
  return shared.get();
}

platform::Ref<VDKeltodataVariant> VDKeltodataExperiments::getVariantForExperimentTrack(
    const std::optional<std::string>& name, const platform::Ref<VDKeltodataTrackBuilder>& track) {
  return sharedExperiments()->variantForExperimentTrack(name, track);
}

platform::Ref<VDKeltodataVariant> VDKeltodataExperiments::variantForExperimentTrack(
    const std::optional<std::string>& name, const platform::Ref<VDKeltodataTrackBuilder>& track) {
  auto experiment = experimentsManager_->getExperimentWithName(name);
  if (track) {
    track->addExperimentLastDump(experiment, experimentsManager_->lastDumpDate());
  } else {
    platform::log::info("VDKeltodataExperiments",
                        "Call to getExperiment without specifying a track to add experiment to");
  }
  return experiment->variant();
}
