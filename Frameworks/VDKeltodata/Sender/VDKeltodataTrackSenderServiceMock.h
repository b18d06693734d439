#pragma once
// The debug sender: in debug mode a batch never reaches the tracking endpoint. Started, it counts as finished
// at once; then, on the main loop, it logs each track it reports as delivered ("Keltodata Track: ..."),
// checks each against the server's track catalog (one validation request per track, outcome only logged),
// and answers the sender with a made-up answer in which f of the n tracks failed: f is drawn uniformly in
// 0 ... n/4 - 1 (0 below 8 tracks), and the failures are the last f tracks of the batch.

#include <atomic>
#include <cstdint>

#include "Foundation/Json/Json.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"

class VDKeltodataTrackValidationService;

class VDKeltodataTrackSenderServiceMock : public VDKeltodataTrackSenderService {
  VD_OBJECT(VDKeltodataTrackSenderServiceMock)

 public:
  VDKeltodataTrackSenderServiceMock(const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);

  const VDKeltodataTrackPool& tracks() const { return tracks_; }
  uint64_t level() const { return level_; }
  bool isFinished() const { return operationFinished_; }

  // Replaces the upload (see above).
  void start() override;

  // {"failed_record_count": f, "records": f error records, "configuration": {...}}.
  static platform::json::Object createResponseMockWithSuccessAndFailures(int64_t successes, int64_t failures);
  // One validation request for the track, queued on the shared service manager.
  void validateTrack(const platform::Ref<VDKeltodataTrackInPool>& track);
  platform::Ref<VDKeltodataTrackValidationService> createValidationService(
      const platform::Ref<VDKeltodataTrackInPool>& track);

  // f for a batch of n tracks.
  static int64_t drawFailures(int64_t n);

 private:
  void simulate();

  VDKeltodataTrackPool tracks_;
  uint64_t level_ = 2;
  std::atomic<bool> operationFinished_{false};
};
