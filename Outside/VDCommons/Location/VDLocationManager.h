#pragma once
// The last location the app saved, kept across launches, for callers that want a position without asking
// the location service (request headers, for instance).
//
// saveLocation() keeps a coordinate (latitude within ±90, longitude within ±180, both finite; anything else
// is refused) with the time it was saved, in VDUserDefaults("VDLocationManager") under "savedLocation" as
// {"latitude": double, "longitude": double, "timestamp": seconds since 1970}. obtainSavedLocation() reads
// it back each time: nothing when none was saved or what is kept does not have that shape.

#include <optional>

#include "Device/Location/Location.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

class VDLocation : public platform::Object {
  VD_OBJECT(VDLocation)

 public:
  VDLocation(double latitude, double longitude, platform::Date timestamp)
      : latitude_(latitude), longitude_(longitude), timestamp_(timestamp) {}

  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  platform::Date timestamp() const { return timestamp_; }

 private:
  double latitude_;
  double longitude_;
  platform::Date timestamp_;
};

class VDLocationManager : public platform::Object {
  VD_OBJECT(VDLocationManager)

 public:
  static platform::Ref<VDLocationManager> sharedInstance();

  platform::Ref<VDLocation> obtainSavedLocation() const;
  // False (nothing saved) for a coordinate that is not valid.
  bool saveLocation(double latitude, double longitude);
  bool saveLocation(const platform::Location& location);
  void clearSavedLocation();
};
