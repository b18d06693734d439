#include <gtest/gtest.h>

#include "Device/Location/LocationManager.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"

using namespace platform;

namespace {

struct RecordingLocationDelegate : LocationManagerDelegate {
  std::vector<std::string> events;
  std::vector<Location> fixes;
  std::vector<Error> errors;
  void didChangeAuthorization(LocationManager&, LocationAuthorizationStatus status) override {
    events.push_back("auth:" + toString(status));
  }
  void didUpdateLocations(LocationManager&, const std::vector<Location>& locations) override {
    events.push_back("update");
    fixes.insert(fixes.end(), locations.begin(), locations.end());
  }
  void didFailWithError(LocationManager&, const Error& error) override {
    events.push_back("fail:" + std::to_string(error.code));
    errors.push_back(error);
  }
};

class LocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = LocationManager::create();
    manager->setDelegate(delegate);
  }
  void run() { MainLoop::main().runUntilIdle(); }
  Ref<RecordingLocationDelegate> delegate = std::make_shared<RecordingLocationDelegate>();
  Ref<LocationManager> manager;
};

}  // namespace

TEST_F(LocationTest, PermissionIsAskedOnceAndAnsweredOnTheMainLoop) {
  manager->requestWhenInUseAuthorization();
  manager->requestWhenInUseAuthorization();
  EXPECT_EQ(LocationManager::authorizationStatus(), LocationAuthorizationStatus::NotDetermined);
  EXPECT_TRUE(delegate->events.empty());
  run();
  EXPECT_EQ(LocationManager::authorizationStatus(), LocationAuthorizationStatus::AuthorizedWhenInUse);
  EXPECT_EQ(delegate->events, std::vector<std::string>{"auth:authorizedWhenInUse"});

  DeviceSettings::shared()->locationAnswer = LocationAuthorizationStatus::Denied;
  manager->requestAlwaysAuthorization();
  run();
  EXPECT_EQ(LocationManager::authorizationStatus(), LocationAuthorizationStatus::AuthorizedWhenInUse)
      << "the system does not ask twice";
}

TEST_F(LocationTest, AskingForAlwaysUpgradesAWhenInUseAnswerAndEveryManagerHears) {
  auto other = LocationManager::create();
  auto otherDelegate = std::make_shared<RecordingLocationDelegate>();
  other->setDelegate(otherDelegate);
  manager->requestAlwaysAuthorization();
  run();
  EXPECT_EQ(LocationManager::authorizationStatus(), LocationAuthorizationStatus::AuthorizedAlways);
  EXPECT_EQ(otherDelegate->events, std::vector<std::string>{"auth:authorizedAlways"});
}

TEST_F(LocationTest, UpdatesWaitForTheAnswerThenFollowThePhone) {
  DeviceSettings::shared()->location = SimulatedLocation{48.8566, 2.3522, 15};
  manager->startUpdatingLocation();
  run();
  EXPECT_TRUE(delegate->fixes.empty()) << "no fix before the user has answered";
  EXPECT_FALSE(manager->location());

  manager->requestWhenInUseAuthorization();
  run();
  ASSERT_EQ(delegate->events, (std::vector<std::string>{"auth:authorizedWhenInUse", "update"}));
  EXPECT_DOUBLE_EQ(delegate->fixes[0].coordinate.latitude, 48.8566);
  EXPECT_DOUBLE_EQ(delegate->fixes[0].horizontalAccuracy, 15);
  EXPECT_EQ(delegate->fixes[0].timestamp, platform::testing::kStartDate);

  LocationManager::simulateLocation(51.5074, -0.1278, 5);
  run();
  ASSERT_EQ(delegate->fixes.size(), 2u);
  EXPECT_DOUBLE_EQ(delegate->fixes[1].coordinate.longitude, -0.1278);
  EXPECT_DOUBLE_EQ(manager->location()->coordinate.latitude, 51.5074);

  manager->stopUpdatingLocation();
  LocationManager::simulateLocation(40.0, -3.7);
  run();
  EXPECT_EQ(delegate->fixes.size(), 2u);
}

TEST_F(LocationTest, DeniedRestrictedOrServicesOffFailAndStop) {
  struct Case {
    LocationAuthorizationStatus status;
    bool servicesEnabled;
  } cases[] = {{LocationAuthorizationStatus::Denied, true},
               {LocationAuthorizationStatus::Restricted, true},
               {LocationAuthorizationStatus::AuthorizedWhenInUse, false}};
  for (auto& c : cases) {
    auto settings = DeviceSettings::shared();
    settings->locationStatus = c.status;
    settings->locationServicesEnabled = c.servicesEnabled;
    settings->location = SimulatedLocation{1, 2, 3};
    delegate->errors.clear();
    delegate->fixes.clear();
    manager->startUpdatingLocation();
    run();
    ASSERT_EQ(delegate->errors.size(), 1u) << toString(c.status);
    EXPECT_TRUE(delegate->errors[0].is(kLocationErrorDomain, LocationError::kDenied));
    EXPECT_TRUE(delegate->fixes.empty());
    EXPECT_FALSE(manager->isUpdatingLocation());
    EXPECT_FALSE(manager->location());
  }
}

TEST_F(LocationTest, RevokingPermissionWhileUpdatingFails) {
  DeviceSettings::shared()->locationStatus = LocationAuthorizationStatus::AuthorizedWhenInUse;
  manager->startUpdatingLocation();
  run();
  LocationManager::setAuthorizationStatus(LocationAuthorizationStatus::Denied);
  run();
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"auth:denied", "fail:1"}));
}

TEST_F(LocationTest, DistanceFilterOneShotAndBadFixes) {
  DeviceSettings::shared()->locationStatus = LocationAuthorizationStatus::AuthorizedAlways;
  manager->distanceFilter = 100;
  manager->startUpdatingLocation();
  LocationManager::simulateLocation(52.0, 13.0);
  run();
  LocationManager::simulateLocation(52.0003, 13.0);  // about 33 m
  run();
  EXPECT_EQ(delegate->fixes.size(), 1u);
  LocationManager::simulateLocation(52.002, 13.0);  // about 220 m
  run();
  EXPECT_EQ(delegate->fixes.size(), 2u);

  manager->stopUpdatingLocation();
  manager->requestLocation();
  run();
  LocationManager::simulateLocation(53.0, 13.0);
  run();
  EXPECT_EQ(delegate->fixes.size(), 3u) << "one fix for a one-shot request";

  manager->startUpdatingLocation();
  run();
  delegate->events.clear();
  LocationManager::simulateLocation(95.0, 13.0);
  LocationManager::simulateFailure(Error(kLocationErrorDomain, LocationError::kLocationUnknown));
  run();
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"fail:0", "fail:0"}));
  EXPECT_TRUE(manager->isUpdatingLocation());
}

TEST_F(LocationTest, AManagerThatIsGoneIsSkipped) {
  DeviceSettings::shared()->locationStatus = LocationAuthorizationStatus::AuthorizedAlways;
  manager->startUpdatingLocation();
  LocationManager::simulateLocation(1, 1);
  manager.reset();
  run();
  EXPECT_TRUE(delegate->fixes.empty());
}

TEST(Location, DistanceBetweenKnownPlaces) {
  LocationCoordinate paris{48.8566, 2.3522}, london{51.5074, -0.1278};
  EXPECT_NEAR(distanceBetween(paris, london), 343500, 1500);
  EXPECT_DOUBLE_EQ(distanceBetween(paris, paris), 0);
  EXPECT_NEAR(distanceBetween({0, 179.9}, {0, -179.9}), 22239, 50) << "across the date line";
  EXPECT_FALSE((LocationCoordinate{91, 0}.isValid()));
}
