#include "Device/Location/LocationManager.h"

#include <algorithm>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {
namespace {

// What all managers share: the live managers and the fix the phone was moved to.
struct LocationService {
  std::vector<Weak<LocationManager>> managers;
  std::optional<Location> simulatedFix;
  bool requestPending = false;

  std::vector<Ref<LocationManager>> liveManagers() {
    std::erase_if(managers, [](const Weak<LocationManager>& m) { return m.expired(); });
    std::vector<Ref<LocationManager>> live;
    for (auto& m : managers)
      if (auto strong = m.lock()) live.push_back(strong);
    return live;
  }

  std::optional<Location> currentFix() const {
    if (simulatedFix) return simulatedFix;
    auto settings = DeviceSettings::shared();
    if (!settings->location) return std::nullopt;
    Location fix;
    fix.coordinate = {settings->location->latitude, settings->location->longitude};
    fix.horizontalAccuracy = settings->location->horizontalAccuracy;
    fix.timestamp = Clock::now();
    return fix;
  }
};

LocationService& service() {
  static SharedInstance<LocationService> instance("LocationService");
  return *instance.get();
}

bool isAuthorized(LocationAuthorizationStatus status) {
  return status == LocationAuthorizationStatus::AuthorizedAlways ||
         status == LocationAuthorizationStatus::AuthorizedWhenInUse;
}

}  // namespace

Ref<LocationManager> LocationManager::create() {
  auto manager = std::make_shared<LocationManager>();
  manager->ensureRegistered();
  return manager;
}

void LocationManager::ensureRegistered() {
  if (registered_) return;
  registered_ = true;
  service().managers.push_back(weakSelf<LocationManager>());
}

void LocationManager::setDelegate(Weak<LocationManagerDelegate> delegate) {
  ensureRegistered();
  delegate_ = std::move(delegate);
}

LocationAuthorizationStatus LocationManager::authorizationStatus() { return DeviceSettings::shared()->locationStatus; }

bool LocationManager::locationServicesEnabled() { return DeviceSettings::shared()->locationServicesEnabled; }

void LocationManager::requestWhenInUseAuthorization() { requestAuthorization(false); }
void LocationManager::requestAlwaysAuthorization() { requestAuthorization(true); }

void LocationManager::requestAuthorization(bool always) {
  ensureRegistered();
  auto& svc = service();
  if (!locationServicesEnabled() || authorizationStatus() != LocationAuthorizationStatus::NotDetermined ||
      svc.requestPending)
    return;
  svc.requestPending = true;
  MainLoop::main().post([always] {
    service().requestPending = false;
    if (authorizationStatus() != LocationAuthorizationStatus::NotDetermined) return;
    auto answer = DeviceSettings::shared()->locationAnswer;
    if (always && answer == LocationAuthorizationStatus::AuthorizedWhenInUse)
      answer = LocationAuthorizationStatus::AuthorizedAlways;
    setAuthorizationStatus(answer);
  });
}

void LocationManager::setAuthorizationStatus(LocationAuthorizationStatus status) {
  auto settings = DeviceSettings::shared();
  if (settings->locationStatus == status) return;
  settings->locationStatus = status;
  for (auto& manager : service().liveManagers()) {
    MainLoop::main().post([weak = Weak<LocationManager>(manager), status] {
      if (auto m = weak.lock()) m->notifyAuthorization(status);
    });
  }
}

void LocationManager::notifyAuthorization(LocationAuthorizationStatus status) {
  if (auto d = delegate()) d->didChangeAuthorization(*this, status);
  deliver();
}

void LocationManager::startUpdatingLocation() {
  ensureRegistered();
  updating_ = true;
  MainLoop::main().post([weak = weakSelf<LocationManager>()] {
    if (auto m = weak.lock()) m->deliver();
  });
}

void LocationManager::stopUpdatingLocation() {
  updating_ = false;
  oneShot_ = false;
}

void LocationManager::requestLocation() {
  ensureRegistered();
  oneShot_ = true;
  MainLoop::main().post([weak = weakSelf<LocationManager>()] {
    if (auto m = weak.lock()) m->deliver();
  });
}

void LocationManager::deliver() {
  if (!updating_ && !oneShot_) return;
  auto status = authorizationStatus();
  if (!locationServicesEnabled() || status == LocationAuthorizationStatus::Denied ||
      status == LocationAuthorizationStatus::Restricted) {
    updating_ = false;
    oneShot_ = false;
    notifyFailure(Error(kLocationErrorDomain, LocationError::kDenied, "Location services are not allowed"));
    return;
  }
  if (!isAuthorized(status)) return;  // waits for the user's answer
  auto fix = service().currentFix();
  if (!fix) return;  // waits for a fix
  if (!oneShot_ && lastDelivered_ && distanceFilter > 0 && fix->distanceFrom(*lastDelivered_) < distanceFilter) return;
  if (oneShot_) {
    oneShot_ = false;
  }
  lastDelivered_ = fix;
  if (auto d = delegate()) d->didUpdateLocations(*this, {*fix});
}

void LocationManager::notifyFailure(const Error& error) {
  if (auto d = delegate()) d->didFailWithError(*this, error);
}

std::optional<Location> LocationManager::location() const {
  if (!locationServicesEnabled() || !isAuthorized(authorizationStatus())) return std::nullopt;
  return service().currentFix();
}

void LocationManager::simulateLocation(double latitude, double longitude, double horizontalAccuracy) {
  Location fix;
  fix.coordinate = {latitude, longitude};
  fix.horizontalAccuracy = horizontalAccuracy;
  fix.timestamp = Clock::now();
  if (!fix.coordinate.isValid()) {
    simulateFailure(Error(kLocationErrorDomain, LocationError::kLocationUnknown, "Invalid coordinate"));
    return;
  }
  auto& svc = service();
  svc.simulatedFix = fix;
  for (auto& manager : svc.liveManagers()) {
    MainLoop::main().post([weak = Weak<LocationManager>(manager)] {
      if (auto m = weak.lock()) m->deliver();
    });
  }
}

void LocationManager::simulateFailure(const Error& error) {
  for (auto& manager : service().liveManagers()) {
    MainLoop::main().post([weak = Weak<LocationManager>(manager), error] {
      if (auto m = weak.lock(); m && (m->updating_ || m->oneShot_)) m->notifyFailure(error);
    });
  }
}

VD_REGISTER_CLASS(LocationManager, Object);

}  // namespace platform
