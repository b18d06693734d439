#pragma once
// The core SDK's start-up and the services it keeps running.
//
// KeltoSDKLoad() is the framework's load step: the program's entry calls it before the app's own start-up
// code, and tests call it after setting their data directory and clock. It runs the bootstrap once per
// process (a later call does nothing), in this order:
//   style sheet    the app's style sheet is installed in the UI kit (its fonts are registered as it is made)
//   networking     the REST client gets the app id and secret (settings, see VDSDKConstants.h); every
//                  request of the networking layer passes through one interceptor that sets the generic
//                  headers and then puts the signed-in user's id in place of ":userId"; the Retry-After
//                  cache is limited to 10 MiB
//   site language  VDCoreUserDefaults becomes the site-language source and the site's language is selected
//                  for localised texts (none on a fresh install)
//   user agent     the plain user agent is registered (not stored) as the default "UserAgent"
//   image cache    6,000,000 of memory cost, 40 MiB on disk
//   tracker        the first-party tracker starts with the app identity, the default interval (30 s) and the
//                  debug flag (the main bundle's "KELTODATA_DEBUG_MODE"; on when absent, so no track reaches
//                  the network), and is switched on
//   places         the places framework's failures are logged with the issue tracker
//   observers      login ended / logout keep the issue tracker's user in step; the end of launching
//   login          the login presenter answers the need-login notification from now on
//   on-demand      the on-demand images get their default base URL, the screen's density and the site's
//                  locale; once the app has finished launching their cache is refreshed when the feature
//                  "is_ondemand_enabled" is on
// initializeIssueTracker() is called later, by the app's first bootstrap.
//
// The interceptor runs on the thread that prepares a request and reads only thread-safe state; everything
// else runs on the main loop.

#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Objects/Object.h"

// The default of the image cache and of the Retry-After cache.
inline constexpr size_t kVDSDKRetryAfterCacheSizeLimit = 10485760;
inline constexpr size_t kVDSDKImageMemoryCacheCostLimit = 6000000;
inline constexpr size_t kVDSDKImageDiskCacheByteLimit = 41943040;
// The registration default that web views read their user agent from.
inline const std::string kVDSDKWebViewUserAgentKey = "UserAgent";
// Main-bundle information entries read at start-up.
inline const std::string kVDSDKCrashReporterApiKeyEntry = "CRASH_REPORTER_API_KEY";
inline const std::string kVDSDKIssueTrackerEnabledEntry = "ISSUE_TRACKER_ENABLED";

// The gatekeeper feature that switches the on-demand images' refresh and self-test on.
inline const std::string kVDSDKOnDemandFeature = "is_ondemand_enabled";

class VDSDK : public platform::Object {
  VD_OBJECT(VDSDK)

 public:
  static platform::Ref<VDSDK> sharedInstance();
  // The bootstrap, once per process (the test fixture's reset allows it again).
  static void load();

  // Bootstrap steps.
  void initializeNetworking();
  void setWebViewUserAgent();
  void initializeImageCache();
  void initializeKeltodata();
  void initializePlace();
  void observeNotifications();
  void initializeOnDemandResources();

  // Configures the crash reporter: the key (the main bundle's CRASH_REPORTER_API_KEY entry, else the
  // default key), the enabled flag when ISSUE_TRACKER_ENABLED is present, the signed-in user, and the site
  // and device ids as custom info of every report (the site id follows later site changes).
  void initializeIssueTracker();

  std::string userAgent() const;
  // The generic headers on a request the legacy REST client builds itself.
  void setGenericHeadersForRequest(platform::HttpRequest& request) const;

  void loginEndedNotification(const platform::Notification& notification);
  void logoutNotification(const platform::Notification& notification);
  void didFinishLaunchingApplication(const platform::Notification& notification);

  ~VDSDK() override;
};

// The framework's load step.
void KeltoSDKLoad();
