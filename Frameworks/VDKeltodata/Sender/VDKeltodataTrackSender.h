#pragma once
// Moves pending tracks from the store to the tracking endpoint, one batch at a time.
//
// A send cycle (sendTracks, on the tracker's serial queue) prunes the store (tracks older than 30 days; the
// 50 oldest rows when the file is over its size limit, reported as a "/keltodata/shrink_database" event),
// then, unless a batch is still unanswered, takes up to 20 of the oldest tracks of one kind - the default
// stream, or every other stream - and posts them (the kinds alternate while both have tracks). The answer is
// handled on the serial queue:
//   success      the delivered tracks are deleted. When the answer reports failures ("failed_record_count"
//                of 1 or more), the failed tracks are those its "records" list marks with an "error_code"
//                when that list has one entry per track of the batch, else the last ones of the batch; each
//                failed track has one more failed attempt counted and stays pending.
//   failure      (or cancellation) every track of the batch has one more failed attempt counted.
// A track whose failed attempts reach kVDMaxSenderRetries (20) is deleted unsent. After each answer the
// finish callback gets true when the store is empty, false otherwise (and after a failure).

#include <any>
#include <functional>
#include <mutex>

#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/OperationQueue.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderService.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceFactory.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderStatistics.h"

class VDKeltodataTrackSender : public platform::Object {
  VD_OBJECT(VDKeltodataTrackSender)

 public:
  using FinishSendingBlock = std::function<void(bool storeEmpty)>;

  // initWithDAO:andQueue:
  VDKeltodataTrackSender(platform::Ref<VDKeltodataDAO> dao, platform::Ref<platform::DispatchQueue> serialQueue);
  ~VDKeltodataTrackSender() override;

  // One send cycle; on the serial queue only.
  void sendTracks();
  void checkDBSize();
  // One more failed attempt for each track of the list; a track at the limit is deleted.
  void incrementRetriesForTracksWithDAO(const VDKeltodataTrackPool& tracks, const platform::Ref<VDKeltodataDAO>& dao);
  platform::Ref<VDKeltodataTrackSenderService> createTrackSenderServiceIsCustomStreamTrack(
      const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);
  void doSendTrackFromPoolIsCustomStreamTrack(const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack);

  const platform::Ref<VDKeltodataDAO>& keltodataDAO() const { return keltodataDAO_; }
  void setKeltodataDAO(platform::Ref<VDKeltodataDAO> dao);
  void setFinishSendingBlock(FinishSendingBlock block) { finishSendingBlock_ = std::move(block); }
  const platform::Ref<VDKeltodataTrackSenderStatistics>& trackSenderStatistics() const {
    return trackSenderStatistics_;
  }
  const VDKeltodataTrackPool& currentPool() const { return currentPool_; }
  // A batch has been queued and its answer not yet handled.
  bool isBatchInFlight() const { return inFlight_; }
  int64_t maxRequestsToQueue() const { return maxRequestsToQueue_; }

 private:
  void handleSuccess(const std::any& answer);
  void handleFailure(const VDNetworkingOperationError& error);
  void finishBatch(bool storeEmpty);

  platform::Ref<VDKeltodataDAO> keltodataDAO_;
  FinishSendingBlock finishSendingBlock_;
  platform::Ref<VDKeltodataTrackSenderServiceFactory> trackServiceFactory_;
  VDKeltodataTrackPool currentPool_;
  platform::Ref<platform::OperationQueue> serviceQueue_;
  platform::Ref<platform::DispatchQueue> serialQueue_;
  platform::Ref<VDKeltodataTrackSenderStatistics> trackSenderStatistics_;
  platform::Date sendingStart_;
  int64_t maxRequestsToQueue_;
  bool inFlight_ = false;
  std::mutex serviceMutex_;
  platform::Weak<VDKeltodataTrackSenderService> currentService_;
};
