#include "VDKeltodata/Sender/VDKeltodataTrackSender.h"

#include <limits>
#include <set>

#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodataTrackSender, Object);

namespace {
const char* const kCategory = "keltodata";
}  // namespace

VDKeltodataTrackSender::VDKeltodataTrackSender(platform::Ref<VDKeltodataDAO> dao,
                                               platform::Ref<platform::DispatchQueue> serialQueue)
    : keltodataDAO_(std::move(dao)),
      trackServiceFactory_(VDKeltodataTrackSenderServiceFactory::sharedFactory()),
      serviceQueue_(std::make_shared<platform::OperationQueue>("keltodata-sender", 1)),
      serialQueue_(std::move(serialQueue)),
      trackSenderStatistics_(std::make_shared<VDKeltodataTrackSenderStatistics>(keltodataDAO_)),
      maxRequestsToQueue_(kVDKeltodataDefaultMaxRequestsToQueue) {
  currentPool_.reserve(static_cast<size_t>(maxRequestsToQueue_));
}

VDKeltodataTrackSender::~VDKeltodataTrackSender() {
  serviceQueue_->cancelAllOperations();
  platform::Ref<VDKeltodataTrackSenderService> service;
  {
    std::lock_guard lock(serviceMutex_);
    service = currentService_.lock();
  }
  if (service) service->cancel();
}

void VDKeltodataTrackSender::setKeltodataDAO(platform::Ref<VDKeltodataDAO> dao) {
  keltodataDAO_ = dao;
  trackSenderStatistics_->setKeltodataDAO(std::move(dao));
}

void VDKeltodataTrackSender::sendTracks() {
  platform::assertOnQueue(*serialQueue_);
  if (!keltodataDAO_) return;
  checkDBSize();
  if (inFlight_) return;
  auto limit = static_cast<uint64_t>(maxRequestsToQueue_);
  std::optional<platform::Error> readError;
  platform::Error error;
  auto defaults = keltodataDAO_->getTracksForPoolOrderedAscendingWithLimitFromStreamWithError(true, limit,
                                                                                              kKeltodataStream, &error);
  if (!error.domain.empty()) readError = error;
  error = {};
  auto others = keltodataDAO_->getStreamTracksForPoolOrderedAscendingWithLimitWithOutStreamWithError(
      true, limit, kKeltodataStream, &error);
  if (!error.domain.empty()) readError = error;
  if (readError) {
    // Nothing is sent from a store that cannot be read; the next dispatch tries again.
    platform::log::error(kCategory, "Could not read the pending tracks: " + readError->localizedDescription());
    if (defaults.empty() && others.empty()) return;
  }
  bool custom;
  if (!defaults.empty() && !others.empty()) {
    custom = trackSenderStatistics_->sendCounter() % 2 != 0;
  } else {
    custom = defaults.empty();
  }
  currentPool_ = custom ? std::move(others) : std::move(defaults);
  if (currentPool_.empty()) return;
  sendingStart_ = platform::Clock::now();
  doSendTrackFromPoolIsCustomStreamTrack(currentPool_, custom);
}

void VDKeltodataTrackSender::checkDBSize() {
  keltodataDAO_->deleteTracksOlderThan(platform::dateByAdding(platform::Clock::now(), -kVDKeltodataMaxTrackAge));
  auto previous = keltodataDAO_->shrinkTracks(static_cast<uint64_t>(kVDKeltodataDefaultTracksAmountToShrink));
  if (previous > 0) {
    VDKeltodata::trackEventWithPath("/keltodata/shrink_database")
        ->withIntegerForKey(kVDKeltodataDefaultTracksAmountToShrink, "delete_records")
        .withIntegerForKey(previous, "previous_size")
        .withNumberForKey(boost::json::value(keltodataDAO_->getStorageSize()), "current_size")
        .send();
  }
}

platform::Ref<VDKeltodataTrackSenderService> VDKeltodataTrackSender::createTrackSenderServiceIsCustomStreamTrack(
    const VDKeltodataTrackPool& tracks, bool isCustomStreamTrack) {
  auto service = trackServiceFactory_->createServiceWithTracks(tracks, isCustomStreamTrack);
  auto weak = weakSelf<VDKeltodataTrackSender>();
  auto queue = serialQueue_;
  service->setSuccessBlock([weak, queue](const auto&, const std::any& answer) {
    if (weak.expired()) return;
    queue->async([weak, answer] {
      if (auto sender = weak.lock()) sender->handleSuccess(answer);
    });
  });
  auto failure = [weak, queue](const auto&, const VDNetworkingOperationError& error) {
    if (weak.expired()) return;
    queue->async([weak, error] {
      if (auto sender = weak.lock()) sender->handleFailure(error);
    });
  };
  service->setFailureBlock(failure);
  service->setCanceledBlock(failure);
  return service;
}

void VDKeltodataTrackSender::doSendTrackFromPoolIsCustomStreamTrack(const VDKeltodataTrackPool& tracks,
                                                                    bool isCustomStreamTrack) {
  auto service = createTrackSenderServiceIsCustomStreamTrack(tracks, isCustomStreamTrack);
  inFlight_ = true;
  {
    std::lock_guard lock(serviceMutex_);
    currentService_ = service;
  }
  serviceQueue_->addOperation([service] { service->start(); });
}

void VDKeltodataTrackSender::handleSuccess(const std::any& answer) {
  platform::assertOnQueue(*serialQueue_);
  if (!inFlight_) return;
  const auto* value = std::any_cast<platform::json::Value>(&answer);
  size_t batch = currentPool_.size();
  std::set<size_t> failed;
  int64_t reported = value ? platform::json::int64For(*value, "failed_record_count").value_or(0) : 0;
  if (reported >= 1) {
    auto records = platform::json::arrayFor(*value, "records");
    if (records && records->size() == batch) {
      // One entry per track, in batch order: the entries holding an error name the failed tracks.
      for (size_t i = 0; i < batch; ++i) {
        const auto* error = platform::json::valueFor((*records)[i], "error_code");
        if (error && !error->is_null()) failed.insert(i);
      }
    } else {
      auto count = static_cast<size_t>(std::min<int64_t>(reported, static_cast<int64_t>(batch)));
      for (size_t i = batch - count; i < batch; ++i) failed.insert(i);
    }
  }
  trackSenderStatistics_->incrementSuccesSendStarted(static_cast<int64_t>(batch - failed.size()), sendingStart_);
  VDKeltodataTrackPool failedTracks;
  std::vector<int64_t> delivered;
  for (size_t i = 0; i < batch; ++i) {
    if (failed.count(i)) {
      failedTracks.push_back(currentPool_[i]);
    } else {
      delivered.push_back(currentPool_[i]->databaseId);
    }
  }
  if (!keltodataDAO_->deleteTracksWithIds(delivered)) {
    // They stay stored and go out again with the next batch: the server may see them twice, none is lost.
    platform::log::error(kCategory, "Could not delete " + std::to_string(delivered.size()) + " delivered tracks");
  }
  if (!failedTracks.empty()) incrementRetriesForTracksWithDAO(failedTracks, keltodataDAO_);
  currentPool_.clear();
  finishBatch(keltodataDAO_->getTrackCount() == 0);
}

void VDKeltodataTrackSender::handleFailure(const VDNetworkingOperationError& error) {
  platform::assertOnQueue(*serialQueue_);
  if (!inFlight_) return;
  trackSenderStatistics_->incrementErrorSendStarted(error.localizedDescription(), sendingStart_);
  incrementRetriesForTracksWithDAO(currentPool_, keltodataDAO_);
  currentPool_ = {};
  currentPool_.reserve(static_cast<size_t>(maxRequestsToQueue_));
  finishBatch(false);
}

void VDKeltodataTrackSender::finishBatch(bool storeEmpty) {
  inFlight_ = false;
  {
    std::lock_guard lock(serviceMutex_);
    currentService_.reset();
  }
  if (finishSendingBlock_) finishSendingBlock_(storeEmpty);
}

void VDKeltodataTrackSender::incrementRetriesForTracksWithDAO(const VDKeltodataTrackPool& tracks,
                                                              const platform::Ref<VDKeltodataDAO>& dao) {
  if (!dao) return;
  for (const auto& track : tracks) {
    auto id = std::to_string(track->databaseId);
    if (!dao->incrementRetries(track->databaseId)) {
      platform::log::error(kCategory, "Could not count a retry of track " + id);
    }
    if (track->retry + 1 >= kVDMaxSenderRetries && !dao->deleteTrack(track->databaseId)) {
      platform::log::error(kCategory, "Could not drop track " + id + " after its last retry");
    }
  }
}
