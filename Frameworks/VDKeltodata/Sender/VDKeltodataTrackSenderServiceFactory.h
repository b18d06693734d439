#pragma once
// Makes the request for one batch: the debug sender while debug mode is on (set once by the tracker's
// start), else the upload request.

#include <atomic>

#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"

class VDKeltodataTrackSenderServiceFactory : public platform::Object {
  VD_OBJECT(VDKeltodataTrackSenderServiceFactory)

 public:
  VDKeltodataTrackSenderServiceFactory() = default;
  static platform::Ref<VDKeltodataTrackSenderServiceFactory> sharedFactory();

  bool debugMode() const { return debugMode_; }
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }

  platform::Ref<VDKeltodataTrackSenderService> createServiceWithTracks(const VDKeltodataTrackPool& tracks,
                                                                       bool isCustomStreamTrack) const;
  // The class method of the same name: the shared factory's.
  static platform::Ref<VDKeltodataTrackSenderService> createServiceWithTracksOnSharedFactory(
      const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);

 private:
  std::atomic<bool> debugMode_{false};
};
