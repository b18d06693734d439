#pragma once
// Location services. The user's answer to the permission prompt, whether location services are on and
// the position come from DeviceSettings; tests and the program move the phone with simulateLocation.
// Every delegate call arrives on the main loop, never inside the call that caused it.
//
//   auto manager = LocationManager::create();
//   manager->setDelegate(screen);                 // weak
//   manager->requestWhenInUseAuthorization();     // answered on the main loop from the settings
//   manager->startUpdatingLocation();             // didUpdateLocations once there is a fix, or
//                                                 // didFailWithError(kCLErrorDomain, kDenied)

#include <optional>
#include <vector>

#include "Device/Location/Location.h"
#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "UI/Application/DeviceSettings.h"

namespace platform {

class LocationManager;

inline constexpr double kLocationAccuracyBest = -1;
inline constexpr double kLocationAccuracyHundredMeters = 100;
inline constexpr double kLocationAccuracyKilometer = 1000;
inline constexpr double kDistanceFilterNone = -1;

class LocationManagerDelegate {
 public:
  virtual ~LocationManagerDelegate() = default;
  virtual void didChangeAuthorization(LocationManager& manager, LocationAuthorizationStatus status) {}
  virtual void didUpdateLocations(LocationManager& manager, const std::vector<Location>& locations) {}
  virtual void didFailWithError(LocationManager& manager, const Error& error) {}
};

class LocationManager : public Object {
  VD_OBJECT(LocationManager)
 public:
  static Ref<LocationManager> create();

  void setDelegate(Weak<LocationManagerDelegate> delegate);
  Ref<LocationManagerDelegate> delegate() const { return delegate_.lock(); }

  // Recorded; the stand-in gives the same fix whatever the accuracy.
  double desiredAccuracy = kLocationAccuracyBest;
  // A new fix closer than this many metres to the last one delivered is not delivered while updating.
  double distanceFilter = kDistanceFilterNone;

  static LocationAuthorizationStatus authorizationStatus();
  static bool locationServicesEnabled();

  // While the status is notDetermined (and services are on), the user answers with the configured
  // answer on the main loop; every manager's delegate hears didChangeAuthorization. Otherwise nothing
  // happens, as the system asks only once. Asking for "always" turns a when-in-use answer into always.
  void requestWhenInUseAuthorization();
  void requestAlwaysAuthorization();

  // Starts delivering fixes: the current one (if any) at once, then each new one. Denied, restricted or
  // services off: didFailWithError(kDenied) and updates stop. Not determined yet: waits for the answer.
  void startUpdatingLocation();
  void stopUpdatingLocation();
  bool isUpdatingLocation() const { return updating_; }
  // One fix, then stops (same rules as startUpdatingLocation).
  void requestLocation();

  // The device's latest fix while the app is authorised; nothing otherwise.
  std::optional<Location> location() const;

  // Moves the phone: every updating manager receives the new fix on the main loop.
  static void simulateLocation(double latitude, double longitude, double horizontalAccuracy = 10);
  // The location service fails (say, kLocationUnknown): every updating manager hears it; updates continue.
  static void simulateFailure(const Error& error);
  // The user changes the permission in the phone's settings: every manager hears it on the main loop.
  static void setAuthorizationStatus(LocationAuthorizationStatus status);

 private:
  void ensureRegistered();
  void requestAuthorization(bool always);
  void deliver();
  void notifyAuthorization(LocationAuthorizationStatus status);
  void notifyFailure(const Error& error);

  Weak<LocationManagerDelegate> delegate_;
  bool registered_ = false;
  bool updating_ = false;
  bool oneShot_ = false;
  std::optional<Location> lastDelivered_;
};

}  // namespace platform
