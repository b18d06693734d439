#pragma once
// The generic headers of every request to the marketplace API. A fresh object is made for each request and
// every value is read afresh, so the headers follow login, logout, site changes and new locations at once.
// Safe on the networking thread: everything it reads belongs to objects that are safe from any thread.
//
// setGenericHeadersForRequest sets, replacing a header of the same name:
//   Accept-Encoding     "gzip,deflate"
//   Accept-Language     the site's language, when there is one
//   User-Agent          the user agent, URL-encoded
//   X-Kelto-Session-Id  the session's device-profile id, URL-encoded, when there is one
//   X-Client-Info       the client-info record as a query string, URL-encoded as a whole
//   X-Location          "latitude:%f;longitude:%f" of the last saved location, when there is one
// A value that is not known has a placeholder ("unknown", "guest", "undefined") or leaves its header out.
// The last three say who and where the user is: they go only where the user's token may go (https to a
// marketplace host, or the exact origin of VENDARO_API_BASE; mayCarryUserDetails), never to another host.

#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

// The product name at the head of the user agent.
inline const std::string kVDSDKUserAgentProductName = "Vendaro";

class VDSDKNetworkingHeaders : public platform::Object {
  VD_OBJECT(VDSDKNetworkingHeaders)

 public:
  void setGenericHeadersForRequest(platform::HttpRequest& request) const;
  // True when `url` may get the session id, the client info and the location.
  static bool mayCarryUserDetails(const std::string& url);

  // "Vendaro-iOS/<app version> (<platform>; iOS <os version>)".
  std::string userAgent() const;
  // "device_id", "app_id", "user_id", "site_id", "density", "resolution", "connectivity", "utc_offset", in
  // this order.
  platform::json::Object clientInfoHeader() const;

  // The signed-in user's id, else "guest".
  std::string sessionUserId() const;
  std::optional<std::string> sessionDeviceProfileId() const;
  // The selected site, else "undefined".
  std::string siteId() const;
  // The main bundle's "CFBundleShortVersionString" ("" when it has none).
  std::string appVersion() const;
  // "major.minor.patch" of the system version.
  std::string osVersion() const;
  // The screen scale, "%.2f".
  std::string screenDensity() const;
  // The screen in pixels, "%.0fx%.0f".
  std::string screenResolution() const;
  // The vendor identifier, else "unknown".
  std::string deviceId() const;
  // The hardware model with each of ";/()" made "#", else "unknown".
  std::string platform() const;
  // The local time zone's offset now ("-0300"), else "unknown".
  std::string timeZoneOffset() const;
  // "latitude:%f;longitude:%f" of the last saved location, else "undefined".
  std::string location() const;
};
