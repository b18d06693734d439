#pragma once
// The simulated phone: every value the stand-in would otherwise get from the hardware, the carrier or the
// user's answers to permission prompts, kept in one process-wide object. Values start from the defaults
// below, then from the environment; tests and the program set the members directly. The test fixture
// drops the shared object, so every test starts from the defaults (plus the environment).
//
// It lives in the UI library, the lowest one that needs it (the application object, mail and image
// picker screens); the device services of PlatformDevice read the same object.
//
// Environment (a value that does not parse is ignored with a warning in the log):
//   VENDARO_DEVICE_NAME                   deviceName                      "Test Phone"
//   VENDARO_DEVICE_MODEL                  model                           "Phone"
//   VENDARO_DEVICE_SYSTEM_NAME            systemName                      "PhoneOS"
//   VENDARO_DEVICE_SYSTEM_VERSION         systemVersion                   "16.4"
//   VENDARO_DEVICE_PLATFORM               platformString                  "x86_64"
//   VENDARO_DEVICE_SCREEN_WIDTH           screenWidth (points)            375
//   VENDARO_DEVICE_SCREEN_HEIGHT          screenHeight (points)           667
//   VENDARO_DEVICE_SCREEN_SCALE           screenScale                     2
//   VENDARO_DEVICE_STATUS_BAR_HEIGHT      statusBarHeight (points)        20
//   VENDARO_DEVICE_NAVIGATION_BAR_HEIGHT  navigationBarHeight (points)    44
//   VENDARO_DEVICE_ORIENTATION            orientation                     portrait
//   VENDARO_DEVICE_NETWORK                network: none|wifi|mobile       wifi
//   VENDARO_DEVICE_RADIO                  radioAccessTechnology           "CTRadioAccessTechnologyLTE" ("" = none)
//   VENDARO_DEVICE_CARRIER                carrierName ("" = no carrier)   "Test Carrier"
//   VENDARO_DEVICE_MCC                    mobileCountryCode               "001"
//   VENDARO_DEVICE_MNC                    mobileNetworkCode               "01"
//   VENDARO_DEVICE_ISO_COUNTRY            isoCountryCode                  "us"
//   VENDARO_DEVICE_LOCATION_SERVICES      locationServicesEnabled: 1|0    1
//   VENDARO_DEVICE_LOCATION_STATUS        locationStatus                  notDetermined
//   VENDARO_DEVICE_LOCATION_ANSWER        locationAnswer                  authorizedWhenInUse
//   VENDARO_DEVICE_LOCATION               location: "lat,lon[,accuracy]"  none
//   VENDARO_DEVICE_NOTIFICATIONS_STATUS   notificationStatus              notDetermined
//   VENDARO_DEVICE_NOTIFICATIONS_ANSWER   notificationAnswer              authorized
//   VENDARO_DEVICE_PUSH_TOKEN             pushToken (hex)                 kTestPushToken
//   VENDARO_DEVICE_PUSH_REGISTRATION      pushRegistrationFails: ok|fail  ok
//   VENDARO_DEVICE_PHOTOS_STATUS / _ANSWER     photoLibraryStatus / photoLibraryAnswer   notDetermined / authorized
//   VENDARO_DEVICE_CONTACTS_STATUS / _ANSWER   contactsStatus / contactsAnswer           notDetermined / authorized
//   VENDARO_DEVICE_CAMERA_STATUS / _ANSWER     cameraStatus / cameraAnswer               notDetermined / authorized
//   VENDARO_DEVICE_CAMERA                 cameraAvailable: 1|0            1
//   VENDARO_DEVICE_PHOTO_LIBRARY          photoLibraryAvailable: 1|0      1
//   VENDARO_DEVICE_MAIL                   canSendMail: 1|0                1
//   VENDARO_DEVICE_URL_SCHEMES            openableURLSchemes, comma list  http,https,tel,mailto,kelto,app-settings
// An "...STATUS" is the state before any prompt; the matching "...ANSWER" is what the user answers when
// the app asks while the status is still notDetermined.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Foundation/Objects/Object.h"

namespace platform {

enum class NetworkReachability { None, WiFi, Mobile };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class LocationAuthorizationStatus { NotDetermined, Restricted, Denied, AuthorizedAlways, AuthorizedWhenInUse };

enum class NotificationAuthorizationStatus { NotDetermined, Denied, Authorized, Provisional };

// Photos, contacts and camera.
enum class PrivacyAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized, Limited };

// A fixed 32-byte device token (hex) that registration answers with unless a token is set.
inline const std::string kTestPushToken = "5644544553542d50555348544f4b454e0000000000000000000000000000a1b2";

struct SimulatedLocation {
  double latitude = 0;
  double longitude = 0;
  double horizontalAccuracy = 10;  // metres
};

class DeviceSettings : public Object {
  VD_OBJECT(DeviceSettings)
 public:
  // The process-wide settings, made from the defaults and the environment on first use.
  static Ref<DeviceSettings> shared();

  // Defaults only; applyEnvironment() reads the VENDARO_DEVICE_* variables over them.
  DeviceSettings() = default;
  void applyEnvironment();

  // The device.
  std::string deviceName = "Test Phone";
  std::string model = "Phone";
  std::string systemName = "PhoneOS";
  std::string systemVersion = "16.4";
  std::string platformString = "x86_64";
  double screenWidth = 375;
  double screenHeight = 667;
  double screenScale = 2;
  // The status bar strip and the navigation bar, as screens that lay out under them compute them.
  double statusBarHeight = 20;
  double navigationBarHeight = 44;
  // The screen's bounds in points for the current orientation (width and height swap in landscape).
  double screenBoundsWidth() const;
  double screenBoundsHeight() const;
  DeviceOrientation orientation = DeviceOrientation::Portrait;

  // Network and carrier.
  NetworkReachability network = NetworkReachability::WiFi;
  std::string radioAccessTechnology = "CTRadioAccessTechnologyLTE";
  std::string carrierName = "Test Carrier";
  std::string mobileCountryCode = "001";
  std::string mobileNetworkCode = "01";
  std::string isoCountryCode = "us";

  // Location.
  bool locationServicesEnabled = true;
  LocationAuthorizationStatus locationStatus = LocationAuthorizationStatus::NotDetermined;
  LocationAuthorizationStatus locationAnswer = LocationAuthorizationStatus::AuthorizedWhenInUse;
  std::optional<SimulatedLocation> location;

  // Notifications.
  NotificationAuthorizationStatus notificationStatus = NotificationAuthorizationStatus::NotDetermined;
  NotificationAuthorizationStatus notificationAnswer = NotificationAuthorizationStatus::Authorized;
  std::string pushToken = kTestPushToken;
  bool pushRegistrationFails = false;

  // Photos, contacts, camera.
  PrivacyAuthorizationStatus photoLibraryStatus = PrivacyAuthorizationStatus::NotDetermined;
  PrivacyAuthorizationStatus photoLibraryAnswer = PrivacyAuthorizationStatus::Authorized;
  PrivacyAuthorizationStatus contactsStatus = PrivacyAuthorizationStatus::NotDetermined;
  PrivacyAuthorizationStatus contactsAnswer = PrivacyAuthorizationStatus::Authorized;
  PrivacyAuthorizationStatus cameraStatus = PrivacyAuthorizationStatus::NotDetermined;
  PrivacyAuthorizationStatus cameraAnswer = PrivacyAuthorizationStatus::Authorized;
  bool cameraAvailable = true;
  bool photoLibraryAvailable = true;
  bool canSendMail = true;

  // Schemes (lower case) that canOpenURL answers yes for.
  std::set<std::string> openableURLSchemes = {"http", "https", "tel", "mailto", "kelto", "app-settings"};
};

// Names as the environment spells them (case-insensitive on input), for the environment and the log.
std::string toString(NetworkReachability value);
std::string toString(DeviceOrientation value);
std::string toString(LocationAuthorizationStatus value);
std::string toString(NotificationAuthorizationStatus value);
std::string toString(PrivacyAuthorizationStatus value);
std::optional<NetworkReachability> parseNetworkReachability(std::string_view text);
std::optional<DeviceOrientation> parseDeviceOrientation(std::string_view text);
std::optional<LocationAuthorizationStatus> parseLocationAuthorizationStatus(std::string_view text);
std::optional<NotificationAuthorizationStatus> parseNotificationAuthorizationStatus(std::string_view text);
std::optional<PrivacyAuthorizationStatus> parsePrivacyAuthorizationStatus(std::string_view text);

}  // namespace platform
