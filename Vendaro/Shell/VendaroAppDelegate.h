#pragma once
// The application delegate: runs the start-up steps in order, builds the window with the five-tab root, shows the
// start-up permission prompts, and is the one entrance through which the outside world asks the app to open
// something (links from other apps, universal links, home-screen quick actions, pushes). It also reacts to the
// application life cycle: flags saved, the last-open date kept, favourites and recent searches refreshed.

#include <optional>
#include <string>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "UI/Application/Application.h"
#include "VDNotifications/Notifications/VDNotificationApplicationDelegate.h"
#include "Vendaro/Services/VDLocationPermissionViewController.h"
#include "Vendaro/Shell/VDTabBarController.h"

class VDModal;

inline const std::string kVDLastAppOpenDateKey = "lastAppOpenDate";
inline const std::string kVDTutorialFinishedNotification = "TutorialFinished";
inline const std::string kVDPermissionRequestOnStart = "VDPermissionRequestOnStart";
// The four home-screen quick actions.
inline const std::string kVDShortcutSearch = "Buscar";
inline const std::string kVDShortcutSell = "Vender";
inline const std::string kVDShortcutNotifications = "Notificaciones";
inline const std::string kVDShortcutMyAccount = "Mi Cuenta";
// The marketplace's root web domain: a universal link to it (bare or with "www.") opens no screen.
inline const std::string kVDDefaultMarketplaceRootDomain = "vendaro.com";

// The setting that stands in for the deferred deep link of an install (a "kelto" link; unset: none).
inline const std::string kVDDeferredDeeplinkVariable = "VENDARO_DEFERRED_DEEPLINK";

class VendaroAppDelegate : public VDNotificationApplicationDelegate, public VDLocationPermissionDelegate {
  VD_OBJECT(VendaroAppDelegate)

 public:
  VendaroAppDelegate();
  ~VendaroAppDelegate() override;

  const platform::Ref<VDTabBarController>& tabBarController() const { return tabBarController_; }
  const platform::Ref<VDModal>& modal() const { return modal_; }

  // --- Platform callbacks ---------------------------------------------------------------------------------
  bool didFinishLaunchingWithOptions(platform::Application& app, const platform::LaunchOptions& options) override;
  bool openURL(platform::Application& app, const platform::Url& url, const platform::OpenURLOptions& options) override;
  bool continueUserActivity(platform::Application& app, const platform::UserActivity& activity) override;
  void performActionForShortcutItem(platform::Application& app, const platform::ShortcutItem& item,
                                    std::function<void(bool handled)> completion) override;
  void didReceiveRemoteNotification(platform::Application& app, const boost::json::object& payload,
                                    std::function<void(platform::BackgroundFetchResult)> completion) override;
  void applicationWillResignActive(platform::Application& app) override;
  void applicationDidEnterBackground(platform::Application& app) override;
  void applicationWillEnterForeground(platform::Application& app) override;
  void applicationDidBecomeActive(platform::Application& app) override;
  void applicationWillTerminate(platform::Application& app) override;

  // --- Start-up steps -------------------------------------------------------------------------------------
  void firstBootstrapInitialization();
  void initializeTrackers();
  void initializeFlagHelper();
  void createDynamicShortcutItems(platform::Application& app);
  void handleShortCutItem(const platform::ShortcutItem& item);
  void launchApplication(platform::Application& app, const platform::LaunchOptions& options);
  // On a fresh install opened by a link: the site id taken from the link (host "search": its "go" web address;
  // host "item": the first three characters of its "id").
  void setUpFreshInstallForAppIndexing(const platform::LaunchOptions& options);
  static bool comesFromURL(const platform::LaunchOptions& options);
  void showPermissionModalIfNeeded(const platform::LaunchOptions& options);
  void showLocationPermissionModalIfNeeded(const platform::LaunchOptions& options);
  // The stored site is one that shows the location prompt ("VDB" or "VDM").
  bool isValidSiteId() const;
  void showLocationPermissionModal();
  // "kelto://generic_landing?url=" with the web address as one encoded query value.
  static std::optional<platform::Url> genericLandingURLFor(const platform::Url& web);
  bool handleOpenURL(const platform::Url& url, platform::Application& app,
                     const std::optional<std::string>& sourceApplication, const platform::OpenURLOptions& options);
  // Empties the remote-image cache (memory and disk) when it holds more on disk than its limit.
  void clearCacheIfLimitIsExceeded();
  void checkForRouterAvailability();
  void tutorialFinished(const platform::Notification& notification);
  // Asks for the install's deferred deep link (the setting VENDARO_DEFERRED_DEEPLINK stands in for the SDK that
  // knows it) and routes it on the main loop; called at launch when a site is chosen, else after the first site
  // choice.
  void checkForDeferredDeeplink();
  // Whether the deferred deep link was asked for (once per launch without a launch URL).
  int deferredDeeplinkChecks() const { return deferredDeeplinkChecks_; }

  // Delegate answers of the location-permission screen.
  void dismiss() override;
  void didAcceptLocationPermission() override;

  const std::string& marketplaceRootDomain() const { return marketplaceRootDomain_; }
  void setMarketplaceRootDomain(std::string domain) { marketplaceRootDomain_ = std::move(domain); }

 private:
  // The legacy navigation path: router factory, then section navigator. True when a router was made.
  bool routeLegacy(const platform::Url& url);
  // The push token moved from the old user-defaults key, and whether one is stored.
  static void retrieveLastTokenIfNeeded();
  static bool hasToken();
  static bool mustShowSecondTimeOpenAppNotificationTutorial();

  platform::Ref<VDTabBarController> tabBarController_;
  platform::Ref<VDModal> modal_;
  bool observingTutorial_ = false;
  int deferredDeeplinkChecks_ = 0;
  std::string marketplaceRootDomain_;
};
