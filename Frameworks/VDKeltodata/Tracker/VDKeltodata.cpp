#include "VDKeltodata/Tracker/VDKeltodata.h"

#include <cstdlib>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"
#include "VDKeltodata/Persistence/VDKeltodataDAOSQLite.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSenderServiceFactory.h"

VD_REGISTER_ABSTRACT_CLASS(VDKeltodata, Object);

namespace {
const char* const kCategory = "keltodata";
}

VDKeltodata::VDKeltodata() {
  serialQueue_ = platform::DispatchQueue::create("com.vendaro.keltodata-tracker");
  setDispatchInterval(kVDKeltodataDefaultDispatchInterval);
  keltodataDAO_ = std::make_shared<VDKeltodataDAOSQLite>(kKeltodataDAOName);
  trackSender_ = std::make_shared<VDKeltodataTrackSender>(keltodataDAO_, serialQueue_);
  bgTask_ = platform::kInvalidBackgroundTask;
  auto defaults = platform::UserDefaults::standard();
  trackerEnabled_ = defaults->object(kVDKeltodataStatusKey).has_value() && defaults->boolForKey(kVDKeltodataStatusKey);
}

VDKeltodata::~VDKeltodata() {
  if (timer_) platform::MainLoop::main().cancelTimer(timer_);
}

platform::Ref<VDKeltodata> VDKeltodata::create() {
  auto tracker = std::make_shared<VDKeltodata>();
  platform::Weak<VDKeltodata> weak = tracker;
  tracker->trackSender_->setFinishSendingBlock([weak](bool storeEmpty) {
    if (auto self = weak.lock()) self->finishSending(storeEmpty);
  });
  return tracker;
}

platform::Ref<VDKeltodata> VDKeltodata::sharedTracker() {
  static platform::SharedInstance<VDKeltodata> instance("VDKeltodata", [] { return create(); });
  return instance.get();
}

// ---- Class methods ----

void VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(const platform::Ref<VDKeltodataTrackeable>& trackeable,
                                                               double dispatchInterval, bool debugMode) {
  auto tracker = sharedTracker();
  tracker->setDispatchInterval(dispatchInterval);
  {
    std::lock_guard lock(tracker->mutex_);
    tracker->trackeable_ = trackeable;
    tracker->completer_ = std::make_shared<VDKeltodataTrackCompleter>(trackeable);
  }
  VDKeltodataExperiments::sharedExperiments();
  VDKeltodataTrackSenderServiceFactory::sharedFactory()->setDebugMode(debugMode);
}

platform::Ref<VDKeltodataTrackBuilder> VDKeltodata::trackViewWithPath(const std::optional<std::string>& path) {
  return std::make_shared<VDKeltodataTrackBuilder>(path, "view");
}

platform::Ref<VDKeltodataTrackBuilder> VDKeltodata::trackEventWithPath(const std::optional<std::string>& path) {
  return std::make_shared<VDKeltodataTrackBuilder>(path, "event");
}

void VDKeltodata::sendTrackToStream(const platform::Ref<VDKeltodataTrackModel>& track, const std::string& stream) {
  auto tracker = sharedTracker();
  if (tracker->trackerEnabled()) tracker->sendTrackToStreamOnTracker(track, stream);
}

void VDKeltodata::dispatchNow() {
  auto tracker = sharedTracker();
  if (tracker->trackerEnabled()) tracker->dispatch();
}

void VDKeltodata::resetAllTracksOnSharedTracker() { sharedTracker()->resetAllTracks(); }

std::optional<std::string> VDKeltodata::getUid() {
  auto identity = sharedTracker()->trackeable();
  if (!identity) return std::nullopt;
  return identity->getUniqueId();
}

void VDKeltodata::setTrackerEnabledOnSharedTracker(bool enabled) {
  auto tracker = sharedTracker();
  if (tracker->trackerEnabled() != enabled) tracker->setTrackerEnabled(enabled);
}

bool VDKeltodata::debugModeSetting(const platform::Ref<platform::Bundle>& bundle) {
  if (bundle) {
    if (auto value = bundle->objectForInfoDictionaryKey("KELTODATA_DEBUG_MODE")) {
      if (auto flag = value->get<bool>()) return *flag;
      if (auto number = value->get<int64_t>()) return *number != 0;
      if (auto text = value->get<std::string>()) return *text == "YES" || *text == "true" || *text == "1";
    }
  }
  const char* setting = std::getenv("VENDARO_KELTODATA_DEBUG_MODE");
  return !setting || std::string(setting) != "0";
}

// ---- Instance methods ----

platform::Ref<VDKeltodataTrackCompleter> VDKeltodata::completer() const {
  std::lock_guard lock(mutex_);
  return completer_;
}

platform::Ref<VDKeltodataTrackeable> VDKeltodata::trackeable() const {
  std::lock_guard lock(mutex_);
  return trackeable_;
}

double VDKeltodata::dispatchInterval() const {
  std::lock_guard lock(mutex_);
  return dispatchInterval_;
}

void VDKeltodata::setDispatchInterval(double seconds) {
  double interval =
      (seconds < kVDKeltodataDispatchIntervalMinimum && seconds != 0) ? kVDKeltodataDispatchIntervalMinimum : seconds;
  std::lock_guard lock(mutex_);
  double previous = dispatchInterval_;
  dispatchInterval_ = interval;
  if (previous > 0 && interval == 0) {
    stopTimerLocked();
  } else if (previous == 0 && interval > 0) {
    startTimerLocked();
  }
}

bool VDKeltodata::isTimerPending() const {
  std::lock_guard lock(mutex_);
  return timer_ != 0 && platform::MainLoop::main().isTimerScheduled(timer_);
}

void VDKeltodata::startTimer() {
  std::lock_guard lock(mutex_);
  startTimerLocked();
}

void VDKeltodata::stopTimer() {
  std::lock_guard lock(mutex_);
  stopTimerLocked();
}

void VDKeltodata::startTimerLocked() {
  if (timer_ != 0 && platform::MainLoop::main().isTimerScheduled(timer_)) return;
  timer_ = 0;
  if (dispatchInterval_ <= 0 || !trackerEnabled_) return;
  platform::Weak<VDKeltodata> weak = std::static_pointer_cast<VDKeltodata>(weak_from_this().lock());
  auto queue = serialQueue_;
  timer_ = platform::MainLoop::main().postAfter(dispatchInterval_, [weak, queue] {
    queue->async([weak] {
      if (auto self = weak.lock()) self->sendRequests();
    });
  });
}

void VDKeltodata::stopTimerLocked() {
  if (timer_ != 0) platform::MainLoop::main().cancelTimer(timer_);
  timer_ = 0;
}

void VDKeltodata::sendRequests() {
  stopTimer();
  // The timer's action already runs on the serial queue: the dispatch goes on from here.
  if (trackerEnabled()) dispatchOnQueue();
}

void VDKeltodata::dispatch() {
  if (!trackerEnabled()) return;
  auto self = this->self<VDKeltodata>();
  serialQueue_->async([self] { self->dispatchOnQueue(); });
}

void VDKeltodata::dispatchOnQueue() {
  stopTimer();
  platform::Weak<VDKeltodata> weak = self<VDKeltodata>();
  // The application object lives on the main loop: the background task is begun and ended there, in order.
  platform::dispatchAsyncMain([weak] {
    auto tracker = weak.lock();
    if (!tracker || tracker->bgTask_ != platform::kInvalidBackgroundTask) return;
    tracker->bgTaskExpired_ = false;
    tracker->bgTask_ = platform::Application::shared()->beginBackgroundTask("keltodata-dispatch", [weak] {
      auto expiring = weak.lock();
      if (expiring && expiring->bgTask_ != platform::kInvalidBackgroundTask && !expiring->bgTaskExpired_) {
        platform::Application::shared()->endBackgroundTask(expiring->bgTask_);
        expiring->bgTaskExpired_ = true;
      }
    });
  });
  trackSender_->sendTracks();
}

void VDKeltodata::finishSending(bool storeEmpty) {
  if (storeEmpty) {
    stopTimer();
  } else {
    startTimer();
  }
  platform::Weak<VDKeltodata> weak = self<VDKeltodata>();
  platform::dispatchAsyncMain([weak] {
    auto tracker = weak.lock();
    if (!tracker || tracker->bgTask_ == platform::kInvalidBackgroundTask) return;
    if (!tracker->bgTaskExpired_) platform::Application::shared()->endBackgroundTask(tracker->bgTask_);
    tracker->bgTask_ = platform::kInvalidBackgroundTask;
    tracker->bgTaskExpired_ = false;
  });
}

void VDKeltodata::sendTrackToStreamOnTracker(const platform::Ref<VDKeltodataTrackModel>& track,
                                             const std::string& stream) {
  if (!trackerEnabled() || !track) return;
  if (stream.empty()) {
    platform::log::warning(kCategory, "Won't send a tracks without stream_name");
    return;
  }
  bool first;
  {
    std::lock_guard lock(pendingMutex_);
    first = pendingTracks_.empty();
    pendingTracks_.emplace_back(track, stream);
  }
  if (!first) return;  // the store task already queued takes this track too
  auto self = this->self<VDKeltodata>();
  serialQueue_->async([self] { self->storePendingTracks(); });
}

void VDKeltodata::storePendingTracks() {
  std::vector<std::pair<platform::Ref<VDKeltodataTrackModel>, std::string>> tracks;
  {
    std::lock_guard lock(pendingMutex_);
    tracks.swap(pendingTracks_);
  }
  if (tracks.empty()) return;
  auto completer = this->completer();
  std::vector<VDKeltodataDAO::PendingInsert> inserts;
  inserts.reserve(tracks.size());
  for (auto& [track, stream] : tracks) {
    if (completer) completer->completeInforForTrack(*track);
    inserts.push_back({track, track->userTime, stream});
  }
  keltodataDAO_->insertTracks(inserts);
  startTimer();
}

void VDKeltodata::resetAllTracks() {
  auto dao = keltodataDAO_;
  serialQueue_->barrierAsync([dao] { dao->deleteTracks(); });
}

bool VDKeltodata::trackerEnabled() const {
  std::lock_guard lock(mutex_);
  return trackerEnabled_;
}

void VDKeltodata::setTrackerEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  trackerEnabled_ = enabled;
  if (enabled) {
    startTimerLocked();
  } else {
    stopTimerLocked();
  }
  // The defaults write their file on their own queue; the main loop only records the value.
  platform::dispatchAsyncMain([enabled] { platform::UserDefaults::standard()->set(kVDKeltodataStatusKey, enabled); });
}

void VDKeltodata::setKeltodataDAO(platform::Ref<VDKeltodataDAO> dao) {
  keltodataDAO_ = dao;
  trackSender_->setKeltodataDAO(std::move(dao));
}
