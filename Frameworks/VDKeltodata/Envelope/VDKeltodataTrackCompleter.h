#pragma once
// Completes a track just before it is stored: the completion moment, a new lower-case UUID, and the device,
// application and user envelope, read fresh for every track from the app identity and the device. Runs on
// the tracker's work queue.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "VDKeltodata/Tracker/VDKeltodataTrackeable.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackModel.h"

class VDKeltodataTrackCompleter : public platform::Object {
  VD_OBJECT(VDKeltodataTrackCompleter)

 public:
  // initWithTrackeable:
  explicit VDKeltodataTrackCompleter(platform::Ref<VDKeltodataTrackeable> trackeable);

  const platform::Ref<VDKeltodataTrackeable>& trackeable() const { return trackeable_; }

  // completeInforForTrack: writes every key of the envelope, replacing what was there.
  void completeInforForTrack(VDKeltodataTrackModel& track) const;

  // "WIFI", "2G" ... "LTE", "MOBILEDATA" or "NONE".
  static std::string getConnectivityType();
  // The value of a radio technology name, nothing for one the table does not know.
  static std::optional<std::string> reachableViaWWANWithRadioAccess(const std::string& technology);
  // 0 portrait, 1 landscape right, 2 upside down, 4 landscape left, 5 anything else.
  static int getOrientation();
  // The advertising identifier (upper-case UUID; all zeros while the user limits ad tracking).
  static std::optional<std::string> getAdvertiserId();
  static bool isAdvertisingEnabled();
  static std::optional<std::string> getDeviceId();
  // "CFBundleShortVersionString" of the main bundle.
  static std::optional<std::string> getAppVersion();

 private:
  platform::Ref<VDKeltodataTrackeable> trackeable_;
};

// The advertising identifier of this stand-in phone: a random UUID made once and kept under the data
// directory; the setting VENDARO_ADVERTISING_TRACKING=0 (the user limits ad tracking) gives the zero UUID.
class VDAdvertisingIdentifier {
 public:
  static std::string advertisingIdentifier();
  static bool isAdvertisingTrackingEnabled();
};
