#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>

#include "Device/Hardware/Device.h"
#include "Device/Hardware/Screen.h"
#include "Device/Network/NetworkStatus.h"
#include "Device/Privacy/PrivacyAuthorization.h"
#include "Device/Telephony/Telephony.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Testing/Fixture.h"

using namespace platform;

namespace {

// Sets environment variables for one test and removes them afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (auto& [name, value] : values) {
      ::setenv(name, value, 1);
      names_.push_back(name);
    }
  }
  ~ScopedEnvironment() {
    for (auto* name : names_) ::unsetenv(name);
  }

 private:
  std::vector<const char*> names_;
};

// Records the notifications of one name posted on the default centre.
struct NotificationRecorder {
  std::vector<Notification> received;
  Ref<Object> token;
  explicit NotificationRecorder(const std::string& name) {
    token = NotificationCenter::defaultCenter()->addObserverForName(
        name, nullptr, [this](const Notification& n) { received.push_back(n); });
  }
  ~NotificationRecorder() { NotificationCenter::defaultCenter()->removeObserver(token.get()); }
};

}  // namespace

TEST(DeviceSettings, EnvironmentOverridesDefaultsAndBadValuesAreIgnored) {
  ScopedEnvironment env{{"VENDARO_DEVICE_SYSTEM_VERSION", "17.2"},
                        {"VENDARO_DEVICE_SCREEN_WIDTH", "414"},
                        {"VENDARO_DEVICE_SCREEN_HEIGHT", "-3"},
                        {"VENDARO_DEVICE_SCREEN_SCALE", "3x"},
                        {"VENDARO_DEVICE_NETWORK", "Mobile"},
                        {"VENDARO_DEVICE_LOCATION_STATUS", "denied"},
                        {"VENDARO_DEVICE_LOCATION_ANSWER", "sometimes"},
                        {"VENDARO_DEVICE_LOCATION", "52.52, 13.405, 25"},
                        {"VENDARO_DEVICE_MAIL", "0"},
                        {"VENDARO_DEVICE_PUSH_REGISTRATION", "fail"},
                        {"VENDARO_DEVICE_URL_SCHEMES", "HTTPS, kelto,,"}};
  DeviceSettings settings;
  settings.applyEnvironment();
  EXPECT_EQ(settings.systemVersion, "17.2");
  EXPECT_EQ(settings.screenWidth, 414);
  EXPECT_EQ(settings.screenHeight, 667) << "a negative height is ignored";
  EXPECT_EQ(settings.screenScale, 2) << "a number with trailing text is ignored";
  EXPECT_EQ(settings.network, NetworkReachability::Mobile);
  EXPECT_EQ(settings.locationStatus, LocationAuthorizationStatus::Denied);
  EXPECT_EQ(settings.locationAnswer, LocationAuthorizationStatus::AuthorizedWhenInUse);
  ASSERT_TRUE(settings.location);
  EXPECT_DOUBLE_EQ(settings.location->latitude, 52.52);
  EXPECT_DOUBLE_EQ(settings.location->longitude, 13.405);
  EXPECT_DOUBLE_EQ(settings.location->horizontalAccuracy, 25);
  EXPECT_FALSE(settings.canSendMail);
  EXPECT_TRUE(settings.pushRegistrationFails);
  EXPECT_EQ(settings.openableURLSchemes, (std::set<std::string>{"https", "kelto"}));
  EXPECT_TRUE(log::containsText("VENDARO_DEVICE_SCREEN_SCALE"));
  EXPECT_TRUE(log::containsText("VENDARO_DEVICE_LOCATION_ANSWER"));
}

TEST(DeviceSettings, LocationTextMustBeTwoOrThreeNumbersInRange) {
  for (const char* bad : {"91,0", "0,181", "1", "1,2,3,4", "a,b", "1,2,-5", "nan,1"}) {
    ScopedEnvironment env{{"VENDARO_DEVICE_LOCATION", bad}};
    DeviceSettings settings;
    settings.applyEnvironment();
    EXPECT_FALSE(settings.location) << bad;
  }
}

TEST(DeviceSettings, SharedObjectIsFreshInEveryTestAndEnumNamesRoundTrip) {
  DeviceSettings::shared()->deviceName = "Changed";
  resetAll();
  EXPECT_EQ(DeviceSettings::shared()->deviceName, "Test Phone");
  for (auto s : {LocationAuthorizationStatus::NotDetermined, LocationAuthorizationStatus::Restricted,
                 LocationAuthorizationStatus::Denied, LocationAuthorizationStatus::AuthorizedAlways,
                 LocationAuthorizationStatus::AuthorizedWhenInUse})
    EXPECT_EQ(parseLocationAuthorizationStatus(toString(s)), s);
  EXPECT_EQ(parseDeviceOrientation("LANDSCAPELEFT"), DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(parseNetworkReachability("ethernet"));
}

TEST(Device, NamesComeFromTheSettings) {
  auto settings = DeviceSettings::shared();
  settings->platformString = "Phone14,2";
  auto device = Device::current();
  EXPECT_EQ(device->model(), "Phone");
  EXPECT_EQ(device->systemName(), "PhoneOS");
  EXPECT_EQ(device->platformString(), "Phone14,2");
  EXPECT_EQ(device->userInterfaceIdiom(), UserInterfaceIdiom::Phone);
}

TEST(Device, IdentifierForVendorIsAnUpperCaseV4UUIDStableAcrossRestarts) {
  std::string first = Device::current()->identifierForVendor();
  static const std::regex kForm("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
  EXPECT_TRUE(std::regex_match(first, kForm)) << first;
  EXPECT_EQ(Device::current()->identifierForVendor(), first);

  resetAll();  // a restart: every in-memory object is gone, the data directory stays
  EXPECT_EQ(Device::current()->identifierForVendor(), first);

  std::filesystem::remove_all(files::dataDirectory());
  resetAll();
  std::string second = Device::current()->identifierForVendor();
  EXPECT_NE(second, first);
  EXPECT_TRUE(std::regex_match(second, kForm));
}

TEST(Device, StoredIdentifierIsReadUpperCasedAndAGarbledOneIsReplaced) {
  auto path = files::libraryDirectory() / "Device" / "identifierForVendor";
  ASSERT_TRUE(files::writeAtomically(path, "e621e1f8-c36c-495a-93fc-0c247a3e6e5f\n").ok());
  EXPECT_EQ(Device::current()->identifierForVendor(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

  ASSERT_TRUE(files::writeAtomically(path, "../../etc/passwd").ok());
  resetAll();
  std::string replaced = Device::current()->identifierForVendor();
  EXPECT_TRUE(isUUIDString(replaced));
  EXPECT_EQ(files::readFile(path).value(), replaced);
}

TEST(Device, UUIDFormCheck) {
  EXPECT_TRUE(isUUIDString(makeUUIDString()));
  EXPECT_NE(makeUUIDString(), makeUUIDString());
  for (const char* bad : {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
                          "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC_0C247A3E6E5F"})
    EXPECT_FALSE(isUUIDString(bad)) << bad;
}

TEST(Device, OrientationChangePostsOnceAndTurnsTheScreen) {
  NotificationRecorder recorder(kDeviceOrientationDidChangeNotification);
  auto device = Device::current();
  EXPECT_EQ(Screen::main()->bounds(), Rect(0, 0, 375, 667));
  device->setOrientation(DeviceOrientation::Portrait);
  EXPECT_TRUE(recorder.received.empty()) << "no change, no notification";

  device->setOrientation(DeviceOrientation::LandscapeLeft);
  ASSERT_EQ(recorder.received.size(), 1u);
  EXPECT_EQ(recorder.received[0].object, device);
  EXPECT_EQ(recorder.received[0].userInfo.at("orientation"), "landscapeLeft");
  EXPECT_EQ(Screen::main()->bounds(), Rect(0, 0, 667, 375));
  EXPECT_EQ(Screen::main()->nativeBounds(), Rect(0, 0, 750, 1334));
  EXPECT_EQ(Screen::main()->scale(), 2);
}

TEST(Telephony, CarrierAndRadioComeFromSettings) {
  auto telephony = Telephony::shared();
  ASSERT_TRUE(telephony->carrier());
  EXPECT_EQ(telephony->carrier()->mobileCountryCode, "001");
  EXPECT_EQ(telephony->currentRadioAccessTechnology(), kRadioAccessTechnologyLTE);

  DeviceSettings::shared()->carrierName = "";
  EXPECT_FALSE(telephony->carrier());

  NotificationRecorder recorder(kRadioAccessTechnologyDidChangeNotification);
  telephony->setRadioAccessTechnology(kRadioAccessTechnologyLTE);
  telephony->setRadioAccessTechnology("");
  EXPECT_FALSE(telephony->currentRadioAccessTechnology());
  telephony->setRadioAccessTechnology(kRadioAccessTechnologyNR);
  EXPECT_EQ(recorder.received.size(), 2u);
}

TEST(Telephony, GenerationOfEachTechnology) {
  struct Case {
    const std::string& technology;
    const char* generation;
  } cases[] = {{kRadioAccessTechnologyEdge, "2G"},
               {kRadioAccessTechnologyHSDPA, "3G"},
               {kRadioAccessTechnologyeHRPD, "3G"},
               {kRadioAccessTechnologyLTE, "4G"},
               {kRadioAccessTechnologyNRNSA, "5G"}};
  for (auto& c : cases) EXPECT_EQ(Telephony::generation(c.technology), c.generation) << c.technology;
  EXPECT_EQ(Telephony::generation("CTRadioAccessTechnologyPigeon"), "");
}

TEST(NetworkStatus, SwitchingTheNetworkTellsObservers) {
  NotificationRecorder recorder(kNetworkReachabilityDidChangeNotification);
  EXPECT_EQ(NetworkStatus::current(), NetworkReachability::WiFi);
  NetworkStatus::setStatus(NetworkReachability::WiFi);
  EXPECT_TRUE(recorder.received.empty());

  NetworkStatus::setStatus(NetworkReachability::None);
  EXPECT_FALSE(NetworkStatus::isReachable());
  NetworkStatus::setStatus(NetworkReachability::Mobile);
  EXPECT_TRUE(NetworkStatus::isReachableViaMobile());
  ASSERT_EQ(recorder.received.size(), 2u);
  EXPECT_EQ(recorder.received[0].userInfo.at(kNetworkReachabilityStatusKey), "none");
  EXPECT_EQ(recorder.received[1].userInfo.at(kNetworkReachabilityStatusKey), "mobile");
}

TEST(PrivacyAuthorization, FirstRequestTakesTheAnswerLaterOnesKeepIt) {
  auto settings = DeviceSettings::shared();
  settings->photoLibraryAnswer = PrivacyAuthorizationStatus::Limited;
  std::vector<PrivacyAuthorizationStatus> answers;
  PhotoLibraryAuthorization::requestAuthorization([&](PrivacyAuthorizationStatus s) { answers.push_back(s); });
  EXPECT_TRUE(answers.empty()) << "answered on the main loop, not inside the call";
  MainLoop::main().runUntilIdle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], PrivacyAuthorizationStatus::Limited);

  settings->photoLibraryAnswer = PrivacyAuthorizationStatus::Denied;
  PhotoLibraryAuthorization::requestAuthorization([&](PrivacyAuthorizationStatus s) { answers.push_back(s); });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(answers.back(), PrivacyAuthorizationStatus::Limited);
  EXPECT_EQ(PhotoLibraryAuthorization::status(), PrivacyAuthorizationStatus::Limited);
}

TEST(PrivacyAuthorization, DeniedContactsAndCameraAnswerNo) {
  auto settings = DeviceSettings::shared();
  settings->contactsAnswer = PrivacyAuthorizationStatus::Denied;
  settings->cameraStatus = PrivacyAuthorizationStatus::Restricted;
  std::optional<bool> contactsGranted, cameraGranted;
  std::optional<Error> contactsError;
  ContactsAuthorization::requestAccess([&](bool granted, std::optional<Error> error) {
    contactsGranted = granted;
    contactsError = error;
  });
  CameraAuthorization::requestAccess([&](bool granted) { cameraGranted = granted; });
  MainLoop::main().runUntilIdle();
  EXPECT_EQ(contactsGranted, false);
  ASSERT_TRUE(contactsError);
  EXPECT_TRUE(contactsError->is(kPrivacyErrorDomain, PrivacyError::kAccessDenied));
  EXPECT_EQ(cameraGranted, false);
  EXPECT_EQ(CameraAuthorization::status(), PrivacyAuthorizationStatus::Restricted);
}
