#include "KeltoSDK/LibraryComponents/Networking/VDSDKNetworkingHeaders.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "Device/Hardware/Device.h"
#include "Device/Hardware/Screen.h"
#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Time/DateFormatter.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDeviceExtensions.h"
#include "VDCommons/Location/VDLocationManager.h"
#include "VDKeltodata/Tracks/VDKeltodataUtils.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Extensions/VDNetworkingStringEncoding.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace {

std::string format(const char* pattern, double a) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, a);
  return buffer;
}

std::string format(const char* pattern, double a, double b) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, a, b);
  return buffer;
}

// The device reads its vendor identifier file on first use; keep two requests from doing it at once.
std::mutex& deviceIdMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

bool VDSDKNetworkingHeaders::mayCarryUserDetails(const std::string& url) {
  return VDNetworkingEnvironment::mayCarryCredentials(url) || VDURLAuthorizationManager::isURLStringAuthorized(url);
}

void VDSDKNetworkingHeaders::setGenericHeadersForRequest(platform::HttpRequest& request) const {
  request.setHeader("Accept-Encoding", "gzip,deflate");
  auto language = VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite();
  if (language && !language->empty()) request.setHeader("Accept-Language", *language);
  if (auto agent = vdNetworking_URLEncodedString(userAgent()); !agent.empty()) request.setHeader("User-Agent", agent);
  // Who the user is and where they are go only where the token may go.
  if (!mayCarryUserDetails(request.url)) return;
  if (auto profile = vdNetworking_URLEncodedString(sessionDeviceProfileId().value_or("")); !profile.empty())
    request.setHeader("X-Kelto-Session-Id", profile);
  if (auto info = vdNetworking_URLEncodedString(vdNetworking_queryString(clientInfoHeader())); !info.empty())
    request.setHeader("X-Client-Info", info);
  if (auto where = location(); where != VDSDKUndefinedValue) request.setHeader("X-Location", where);
}

std::string VDSDKNetworkingHeaders::userAgent() const {
  return kVDSDKUserAgentProductName + "-iOS/" + appVersion() + " (" + platform() + "; iOS " + osVersion() + ")";
}

platform::json::Object VDSDKNetworkingHeaders::clientInfoHeader() const {
  platform::json::Object info;
  info["device_id"] = deviceId();
  info["app_id"] = VDSDKAppId();
  info["user_id"] = sessionUserId();
  info["site_id"] = siteId();
  info["density"] = screenDensity();
  info["resolution"] = screenResolution();
  info["connectivity"] = VDSDKUnknownValue;
  info["utc_offset"] = timeZoneOffset();
  return info;
}

std::string VDSDKNetworkingHeaders::sessionUserId() const {
  auto userId = VDRestClientManager::sharedInstance()->authenticatedUserId();
  return userId && !userId->empty() ? *userId : VDSDKGuestValue;
}

std::optional<std::string> VDSDKNetworkingHeaders::sessionDeviceProfileId() const {
  auto session = VDRestClientManager::sharedInstance()->session();
  if (!session) return std::nullopt;
  return session->deviceProfileId();
}

std::string VDSDKNetworkingHeaders::siteId() const {
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId();
  return site && !site->empty() ? *site : VDSDKUndefinedValue;
}

std::string VDSDKNetworkingHeaders::appVersion() const {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (value) {
    if (auto* text = value->get<std::string>()) return *text;
  }
  return {};
}

std::string VDSDKNetworkingHeaders::osVersion() const {
  long parts[3] = {0, 0, 0};
  std::string version = platform::Device::current()->systemVersion();
  size_t start = 0;
  for (int i = 0; i < 3 && start <= version.size(); ++i) {
    size_t end = version.find('.', start);
    std::string piece = version.substr(start, end == std::string::npos ? std::string::npos : end - start);
    try {
      parts[i] = piece.empty() ? 0 : std::stol(piece);
    } catch (const std::exception&) {
      parts[i] = 0;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

std::string VDSDKNetworkingHeaders::screenDensity() const { return format("%.2f", platform::Screen::main()->scale()); }

std::string VDSDKNetworkingHeaders::screenResolution() const {
  auto screen = platform::Screen::main();
  auto bounds = screen->bounds();
  double scale = screen->scale();
  return format("%.0fx%.0f", bounds.size.width * scale, bounds.size.height * scale);
}

std::string VDSDKNetworkingHeaders::deviceId() const {
  std::string identifier;
  {
    std::lock_guard lock(deviceIdMutex());
    identifier = platform::Device::current()->identifierForVendor();
  }
  return identifier.empty() ? VDSDKUnknownValue : identifier;
}

std::string VDSDKNetworkingHeaders::platform() const {
  std::string model = platformString();
  for (char& c : model)
    if (c == ';' || c == '/' || c == '(' || c == ')') c = '#';
  return model.empty() ? VDSDKUnknownValue : model;
}

std::string VDSDKNetworkingHeaders::timeZoneOffset() const {
  platform::DateFormatter formatter("Z", "en_US_POSIX", VDKeltodataUtils::deviceTimeZone());
  std::string offset = formatter.stringFromDate(platform::Clock::now());
  return offset.empty() ? VDSDKUnknownValue : offset;
}

std::string VDSDKNetworkingHeaders::location() const {
  auto saved = VDLocationManager::sharedInstance()->obtainSavedLocation();
  if (!saved) return VDSDKUndefinedValue;
  return format("latitude:%f;longitude:%f", saved->latitude(), saved->longitude());
}
