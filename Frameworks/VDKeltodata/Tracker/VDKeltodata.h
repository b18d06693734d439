#pragma once
// The first-party event tracker: one shared object per process.
//
//   VDKeltodata::trackViewWithPath("/vip")->withDataForKey(itemId, "item_id").send();
//
// A sent track comes back here: on the tracker's serial queue it is completed with the envelope, written to
// the SQLite store (the tracks handed over while the queue was busy go in one transaction) and, driven by a one-shot
// dispatch timer (the main loop's clock), handed in batches to the sender. The core SDK's start-up calls
// startWithTrackeableDispatchIntervalDebugMode, then setTrackerEnabled(true). Tracks sent while tracking is off are
// dropped. The enabled state is kept under "VDKeltodataStatus" in the standard user defaults.
//
// Dispatch cycle: a stored track starts the timer when none is pending; when it fires the sender posts one
// batch; when the answer has been handled the timer starts again unless the store is empty. While a batch is
// being sent the app holds a background task.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDKeltodata/Envelope/VDKeltodataTrackCompleter.h"
#include "VDKeltodata/Persistence/VDKeltodataDAO.h"
#include "VDKeltodata/Sender/VDKeltodataTrackSender.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDKeltodata/Tracker/VDKeltodataTrackeable.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"

class VDKeltodata : public platform::Object {
  VD_OBJECT(VDKeltodata)

 public:
  // init: off (unless "VDKeltodataStatus" holds true), the default interval, the store and the sender.
  // The store file is opened by the first operation on the serial queue, never on the caller's thread.
  VDKeltodata();
  ~VDKeltodata() override;
  // A tracker with its sender's finish callback installed (sharedTracker makes its one this way).
  static platform::Ref<VDKeltodata> create();

  // ---- Class methods (on the shared tracker) ----
  static platform::Ref<VDKeltodata> sharedTracker();
  // Sets the interval, the identity, its completer, makes the shared experiments and sets the sender's
  // debug mode. Does not switch tracking on.
  static void startWithTrackeableDispatchIntervalDebugMode(const platform::Ref<VDKeltodataTrackeable>& trackeable,
                                                           double dispatchInterval, bool debugMode);
  static platform::Ref<VDKeltodataTrackBuilder> trackViewWithPath(const std::optional<std::string>& path);
  static platform::Ref<VDKeltodataTrackBuilder> trackEventWithPath(const std::optional<std::string>& path);
  static void sendTrackToStream(const platform::Ref<VDKeltodataTrackModel>& track, const std::string& stream);
  static void dispatchNow();                    // the class method `dispatch`
  static void resetAllTracksOnSharedTracker();  // the class method `resetAllTracks`
  // The identity's unique id; nothing before the start.
  static std::optional<std::string> getUid();
  // Only when the value differs from the current one.
  static void setTrackerEnabledOnSharedTracker(bool enabled);  // the class method `setTrackerEnabled:`

  // The debug flag the core SDK starts the tracker with: the boolean "KELTODATA_DEBUG_MODE" of the bundle's
  // information; when the key is absent, the setting VENDARO_KELTODATA_DEBUG_MODE ("0"/"1"), whose default
  // is on.
  static bool debugModeSetting(const platform::Ref<platform::Bundle>& bundle);

  // ---- Instance methods ----
  void setDispatchInterval(double seconds);
  double dispatchInterval() const;
  void startTimer();
  void stopTimer();
  bool isTimerPending() const;
  void sendRequests();
  void dispatch();
  void resetAllTracks();
  void sendTrackToStreamOnTracker(const platform::Ref<VDKeltodataTrackModel>& track, const std::string& stream);
  void sendTrack(const platform::Ref<VDKeltodataTrackModel>& track) {
    sendTrackToStreamOnTracker(track, kKeltodataStream);
  }
  bool trackerEnabled() const;
  void setTrackerEnabled(bool enabled);
  void setKeltodataDAO(platform::Ref<VDKeltodataDAO> dao);

  const platform::Ref<VDKeltodataDAO>& keltodataDAO() const { return keltodataDAO_; }
  const platform::Ref<VDKeltodataTrackSender>& trackSender() const { return trackSender_; }
  platform::Ref<VDKeltodataTrackCompleter> completer() const;
  platform::Ref<VDKeltodataTrackeable> trackeable() const;
  const platform::Ref<platform::DispatchQueue>& serialQueue() const { return serialQueue_; }
  // The background task held while a batch is sent (main loop only); the invalid value when none.
  uint64_t bgTask() const { return bgTask_; }

 private:
  void startTimerLocked();
  void stopTimerLocked();
  void finishSending(bool storeEmpty);
  // The dispatch itself, on the serial queue.
  void dispatchOnQueue();
  // Completes and stores every track handed over since the last time, in one transaction (serial queue).
  void storePendingTracks();

  mutable std::mutex mutex_;  // trackerEnabled, the timer, the interval, the identity and the completer
  bool trackerEnabled_ = false;
  platform::Ref<VDKeltodataDAO> keltodataDAO_;
  platform::Ref<VDKeltodataTrackSender> trackSender_;
  platform::Ref<VDKeltodataTrackCompleter> completer_;
  platform::Ref<VDKeltodataTrackeable> trackeable_;
  platform::Ref<platform::DispatchQueue> serialQueue_;
  platform::TimerId timer_ = 0;
  uint64_t bgTask_ = 0;  // main loop only
  bool bgTaskExpired_ = false;  // the platform ended it; the id is kept until the finish callback
  double dispatchInterval_ = 0;
  // Tracks handed over and not yet stored: a burst of tracks is written as one transaction.
  std::mutex pendingMutex_;
  std::vector<std::pair<platform::Ref<VDKeltodataTrackModel>, std::string>> pendingTracks_;
};
