#pragma once
// Where the API lives and who the app is: settings read at run time, never compiled-in hosts in callers.
//
// Known API hosts, per environment:
//
//   host       production                       beta
//   Api        https://api.vendaro.com          https://api.beta.vendaro.com        REST API, sign-in token endpoint
//   Mobile     https://mobile.vendaro.com       https://mobile.beta.vendaro.com     devices, bookmarks, resources
//   FrontEnd   https://frontend.vendaro.com     https://frontend.beta.vendaro.com   news, recommendations
//   Tracking   https://events.vendaro.com       https://events.beta.vendaro.com     track uploads
//
// The stored setting (standard user defaults, key "VDNetworkingEnvironment", "production" or "beta") only
// chooses one of these tables; any other stored value reads as production. A stored value never names a host.
//
// One base replaces every host at once: setApiBaseOverride() (the program's sandbox server, tests), else the
// environment variable VENDARO_API_BASE. It must be an http or https URL with a host and no query or fragment,
// such as "http://127.0.0.1:8080"; a trailing "/" is dropped. A bad value is ignored with a warning.
//
// The app's credentials: VENDARO_APP_ID (default "1000000000000001", the numeric client id) and
// VENDARO_APP_SECRET (default "SandboxAppSecret0000000000000000"). The secret is never logged.
//
// Credentials (the user's access token, the app secret) go only where mayCarryCredentials() allows: an https
// URL whose host is one of the known hosts above, or a URL with the scheme, host and port of the override base
// when that base is https or on this machine (plain http only to a loopback address: 127.0.0.0/8, ::1,
// "localhost"). A session is used only with the API origin that issued it (VDRestClientManager.h).

#include <optional>
#include <string>
#include <string_view>

enum class VDApiHost { Api, Mobile, FrontEnd, Tracking };
enum class VDNetworkingEnvironmentKind { Production, Beta };

class VDNetworkingEnvironment {
 public:
  static inline const std::string kEnvironmentDefaultsKey = "VDNetworkingEnvironment";
  static inline const std::string kApiBaseVariable = "VENDARO_API_BASE";
  static inline const std::string kAppIdVariable = "VENDARO_APP_ID";
  static inline const std::string kAppSecretVariable = "VENDARO_APP_SECRET";
  static inline const std::string kDefaultAppId = "1000000000000001";

  // The base URL of `host` (no trailing "/"): the override base when one is set, else the selected
  // environment's host.
  static std::string baseURLString(VDApiHost host);
  // The known base of `host` in `environment`, whatever is selected or overridden.
  static std::string knownBaseURLString(VDApiHost host, VDNetworkingEnvironmentKind environment);

  // The environment chosen by the stored setting (production when unset or unknown).
  static VDNetworkingEnvironmentKind environment();
  static void setEnvironment(VDNetworkingEnvironmentKind environment);

  // The base that replaces every host, when one is set and valid.
  static std::optional<std::string> apiBaseOverride();
  // Sets (or, with nothing, clears) the programmatic override, which wins over VENDARO_API_BASE.
  // False, and nothing changed, when `base` is not a valid base. The test fixture clears it.
  static bool setApiBaseOverride(std::optional<std::string> base);

  // The app's client id and secret from the environment, or the defaults above.
  static std::string appId();
  static std::string appSecret();

  // True when the user's token or the app secret may be sent to `url` (see above).
  static bool mayCarryCredentials(std::string_view url);

  // "scheme://host:port" of `url` (the port written out, scheme and host in lower case), or nothing.
  static std::optional<std::string> originOf(std::string_view url);
  // The origin of the API host now in use (the override base, else the selected environment's API host):
  // where a sign-in now gets its token.
  static std::string apiOrigin();
  // Whether `host` names this machine: "localhost", an address in 127.0.0.0/8, or ::1.
  static bool isLoopbackHost(std::string_view host);
};
