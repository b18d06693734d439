#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceFactory.h"

#include "Foundation/Testing/Reset.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceMock.h"

VD_REGISTER_CLASS(VDKeltodataTrackSenderServiceFactory, Object);

platform::Ref<VDKeltodataTrackSenderServiceFactory> VDKeltodataTrackSenderServiceFactory::sharedFactory() {
  static platform::SharedInstance<VDKeltodataTrackSenderServiceFactory> instance(
      "VDKeltodataTrackSenderServiceFactory");
  return instance.get();
}

platform::Ref<VDKeltodataTrackSenderService> VDKeltodataTrackSenderServiceFactory::createServiceWithTracks(
    const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack) const {
  if (debugMode_) return std::make_shared<VDKeltodataTrackSenderServiceMock>(tracks, isCustomStreamTrack);
  return std::make_shared<VDKeltodataTrackSenderService>(tracks, isCustomStreamTrack);
}

platform::Ref<VDKeltodataTrackSenderService>
VDKeltodataTrackSenderServiceFactory::createServiceWithTracksOnSharedFactory(const VDKeltodataTrackPool& tracks,
                                                                             bool isCustomStreamTrack) {
  return sharedFactory()->createServiceWithTracks(tracks, isCustomStreamTrack);
}
