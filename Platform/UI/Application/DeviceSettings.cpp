#include "UI/Application/DeviceSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

namespace platform {
namespace {

template <class E, size_t N>
using NameTable = std::array<std::pair<E, const char*>, N>;

constexpr NameTable<NetworkReachability, 3> kNetworkNames{{
    {NetworkReachability::None, "none"},
    {NetworkReachability::WiFi, "wifi"},
    {NetworkReachability::Mobile, "mobile"},
}};
constexpr NameTable<DeviceOrientation, 7> kOrientationNames{{
    {DeviceOrientation::Unknown, "unknown"},
    {DeviceOrientation::Portrait, "portrait"},
    {DeviceOrientation::PortraitUpsideDown, "portraitUpsideDown"},
    {DeviceOrientation::LandscapeLeft, "landscapeLeft"},
    {DeviceOrientation::LandscapeRight, "landscapeRight"},
    {DeviceOrientation::FaceUp, "faceUp"},
    {DeviceOrientation::FaceDown, "faceDown"},
}};
constexpr NameTable<LocationAuthorizationStatus, 5> kLocationNames{{
    {LocationAuthorizationStatus::NotDetermined, "notDetermined"},
    {LocationAuthorizationStatus::Restricted, "restricted"},
    {LocationAuthorizationStatus::Denied, "denied"},
    {LocationAuthorizationStatus::AuthorizedAlways, "authorizedAlways"},
    {LocationAuthorizationStatus::AuthorizedWhenInUse, "authorizedWhenInUse"},
}};
constexpr NameTable<NotificationAuthorizationStatus, 4> kNotificationNames{{
    {NotificationAuthorizationStatus::NotDetermined, "notDetermined"},
    {NotificationAuthorizationStatus::Denied, "denied"},
    {NotificationAuthorizationStatus::Authorized, "authorized"},
    {NotificationAuthorizationStatus::Provisional, "provisional"},
}};
constexpr NameTable<PrivacyAuthorizationStatus, 5> kPrivacyNames{{
    {PrivacyAuthorizationStatus::NotDetermined, "notDetermined"},
    {PrivacyAuthorizationStatus::Restricted, "restricted"},
    {PrivacyAuthorizationStatus::Denied, "denied"},
    {PrivacyAuthorizationStatus::Authorized, "authorized"},
    {PrivacyAuthorizationStatus::Limited, "limited"},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

template <class E, size_t N>
std::string nameOf(const NameTable<E, N>& table, E value) {
  for (auto& [v, name] : table)
    if (v == value) return name;
  return "unknown";
}

template <class E, size_t N>
std::optional<E> valueOf(const NameTable<E, N>& table, std::string_view text) {
  for (auto& [v, name] : table)
    if (equalsIgnoringCase(text, name)) return v;
  return std::nullopt;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<double> parseNumber(std::string_view text) {
  text = trimmed(text);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> parseFlag(std::string_view text) {
  text = trimmed(text);
  for (const char* yes : {"1", "yes", "true", "on", "ok"})
    if (equalsIgnoringCase(text, yes)) return true;
  for (const char* no : {"0", "no", "false", "off", "fail"})
    if (equalsIgnoringCase(text, no)) return false;
  return std::nullopt;
}

std::optional<SimulatedLocation> parseLocation(std::string_view text) {
  std::array<double, 3> parts{0, 0, 10};
  size_t count = 0;
  while (count < parts.size()) {
    size_t comma = text.find(',');
    auto number = parseNumber(text.substr(0, comma));
    if (!number) return std::nullopt;
    parts[count++] = *number;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    if (count == parts.size()) return std::nullopt;  // a fourth value
  }
  if (count < 2 || std::fabs(parts[0]) > 90 || std::fabs(parts[1]) > 180 || parts[2] < 0) return std::nullopt;
  return SimulatedLocation{parts[0], parts[1], parts[2]};
}

const char* environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value;
}

void warnIgnored(const char* name, const char* value) {
  log::warning("device", std::string("ignoring ") + name + "=\"" + value + "\": not a valid value");
}

// Reads one variable into `target` through `parse`; leaves the target as it is when absent or invalid.
template <class T, class Parse>
void readInto(const char* name, T& target, Parse parse) {
  const char* value = environmentValue(name);
  if (!value) return;
  if (auto parsed = parse(std::string_view(value))) {
    target = std::move(*parsed);
  } else {
    warnIgnored(name, value);
  }
}

void readString(const char* name, std::string& target) {
  if (const char* value = environmentValue(name)) target = value;
}

void readPositive(const char* name, double& target) {
  readInto(name, target, [](std::string_view t) -> std::optional<double> {
    auto n = parseNumber(t);
    if (!n || *n <= 0) return std::nullopt;
    return n;
  });
}

}  // namespace

Ref<DeviceSettings> DeviceSettings::shared() {
  static SharedInstance<DeviceSettings> instance("DeviceSettings", [] {
    auto settings = std::make_shared<DeviceSettings>();
    settings->applyEnvironment();
    return settings;
  });
  return instance.get();
}

namespace {
bool isLandscape(DeviceOrientation o) {
  return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}
}  // namespace

double DeviceSettings::screenBoundsWidth() const { return isLandscape(orientation) ? screenHeight : screenWidth; }
double DeviceSettings::screenBoundsHeight() const { return isLandscape(orientation) ? screenWidth : screenHeight; }

void DeviceSettings::applyEnvironment() {
  readString("VENDARO_DEVICE_NAME", deviceName);
  readString("VENDARO_DEVICE_MODEL", model);
  readString("VENDARO_DEVICE_SYSTEM_NAME", systemName);
  readString("VENDARO_DEVICE_SYSTEM_VERSION", systemVersion);
  readString("VENDARO_DEVICE_PLATFORM", platformString);
  readPositive("VENDARO_DEVICE_SCREEN_WIDTH", screenWidth);
  readPositive("VENDARO_DEVICE_SCREEN_HEIGHT", screenHeight);
  readPositive("VENDARO_DEVICE_SCREEN_SCALE", screenScale);
  readPositive("VENDARO_DEVICE_STATUS_BAR_HEIGHT", statusBarHeight);
  readPositive("VENDARO_DEVICE_NAVIGATION_BAR_HEIGHT", navigationBarHeight);
  readInto("VENDARO_DEVICE_ORIENTATION", orientation, parseDeviceOrientation);

  readInto("VENDARO_DEVICE_NETWORK", network, parseNetworkReachability);
  readString("VENDARO_DEVICE_RADIO", radioAccessTechnology);
  readString("VENDARO_DEVICE_CARRIER", carrierName);
  readString("VENDARO_DEVICE_MCC", mobileCountryCode);
  readString("VENDARO_DEVICE_MNC", mobileNetworkCode);
  readString("VENDARO_DEVICE_ISO_COUNTRY", isoCountryCode);

  readInto("VENDARO_DEVICE_LOCATION_SERVICES", locationServicesEnabled, parseFlag);
  readInto("VENDARO_DEVICE_LOCATION_STATUS", locationStatus, parseLocationAuthorizationStatus);
  readInto("VENDARO_DEVICE_LOCATION_ANSWER", locationAnswer, parseLocationAuthorizationStatus);
  if (const char* value = environmentValue("VENDARO_DEVICE_LOCATION")) {
    if (trimmed(value).empty()) {
      location.reset();
    } else if (auto fix = parseLocation(value)) {
      location = fix;
    } else {
      warnIgnored("VENDARO_DEVICE_LOCATION", value);
    }
  }

  readInto("VENDARO_DEVICE_NOTIFICATIONS_STATUS", notificationStatus, parseNotificationAuthorizationStatus);
  readInto("VENDARO_DEVICE_NOTIFICATIONS_ANSWER", notificationAnswer, parseNotificationAuthorizationStatus);
  readString("VENDARO_DEVICE_PUSH_TOKEN", pushToken);
  readInto("VENDARO_DEVICE_PUSH_REGISTRATION", pushRegistrationFails, [](std::string_view t) -> std::optional<bool> {
    auto ok = parseFlag(t);
    if (!ok) return std::nullopt;
    return !*ok;
  });

  readInto("VENDARO_DEVICE_PHOTOS_STATUS", photoLibraryStatus, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_PHOTOS_ANSWER", photoLibraryAnswer, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_CONTACTS_STATUS", contactsStatus, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_CONTACTS_ANSWER", contactsAnswer, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_CAMERA_STATUS", cameraStatus, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_CAMERA_ANSWER", cameraAnswer, parsePrivacyAuthorizationStatus);
  readInto("VENDARO_DEVICE_CAMERA", cameraAvailable, parseFlag);
  readInto("VENDARO_DEVICE_PHOTO_LIBRARY", photoLibraryAvailable, parseFlag);
  readInto("VENDARO_DEVICE_MAIL", canSendMail, parseFlag);

  if (const char* value = environmentValue("VENDARO_DEVICE_URL_SCHEMES")) {
    std::set<std::string> schemes;
    std::string_view rest = value;
    while (!rest.empty()) {
      size_t comma = rest.find(',');
      auto scheme = trimmed(rest.substr(0, comma));
      if (!scheme.empty()) {
        std::string lower(scheme);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        schemes.insert(std::move(lower));
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    openableURLSchemes = std::move(schemes);
  }
}

std::string toString(NetworkReachability value) { return nameOf(kNetworkNames, value); }
std::string toString(DeviceOrientation value) { return nameOf(kOrientationNames, value); }
std::string toString(LocationAuthorizationStatus value) { return nameOf(kLocationNames, value); }
std::string toString(NotificationAuthorizationStatus value) { return nameOf(kNotificationNames, value); }
std::string toString(PrivacyAuthorizationStatus value) { return nameOf(kPrivacyNames, value); }

std::optional<NetworkReachability> parseNetworkReachability(std::string_view text) {
  return valueOf(kNetworkNames, trimmed(text));
}
std::optional<DeviceOrientation> parseDeviceOrientation(std::string_view text) {
  return valueOf(kOrientationNames, trimmed(text));
}
std::optional<LocationAuthorizationStatus> parseLocationAuthorizationStatus(std::string_view text) {
  return valueOf(kLocationNames, trimmed(text));
}
std::optional<NotificationAuthorizationStatus> parseNotificationAuthorizationStatus(std::string_view text) {
  return valueOf(kNotificationNames, trimmed(text));
}
std::optional<PrivacyAuthorizationStatus> parsePrivacyAuthorizationStatus(std::string_view text) {
  return valueOf(kPrivacyNames, trimmed(text));
}

VD_REGISTER_CLASS(DeviceSettings, Object);

}  // namespace platform
