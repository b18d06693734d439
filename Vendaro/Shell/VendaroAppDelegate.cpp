#include "Vendaro/Shell/VendaroAppDelegate.h"

#include <cstdlib>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/NotificationsPermissions/VDNotificationPermissionViewController.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Views/Window.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDNetworking/Images/VDWebImageCache.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"
#include "VDPMS/Campaign/VDPMSManager.h"
#include "VDUI/Modal/VDModal.h"
#include "Vendaro/Navigation/VDDeepLinkSectionNavigator.h"
#include "Vendaro/Neighbours/NotificationsConfig.h"
#include "Vendaro/Neighbours/NotificationsManager.h"
#include "Vendaro/Neighbours/VDFacebookHelper.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Routing/VDRouterFactory.h"
#include "Vendaro/Routing/VDSectionNavigator.h"
#include "Vendaro/Services/CheckVersionManager.h"
#include "Vendaro/Services/VDCampaignsManager.h"
#include "Vendaro/Shell/FlagHelper.h"
#include "Vendaro/User/VDUserServices.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::Application;
using platform::Ref;

VD_REGISTER_CLASS(VendaroAppDelegate, VDNotificationApplicationDelegate);

namespace {

// The push token that older releases kept under a plain user-defaults key.
const std::string kLegacyDeviceTokenKey = "deviceToken";

bool systemVersionAtLeast(int major) {
  const std::string& version = platform::DeviceSettings::shared()->systemVersion;
  return std::atoi(version.c_str()) >= major;
}

std::optional<std::string> stringValue(const platform::json::Object& object, const std::string& key) {
  auto* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return std::string(value->get_string());
}

}  // namespace

VendaroAppDelegate::VendaroAppDelegate() {
  const char* domain = std::getenv("VENDARO_ROOT_DOMAIN");
  marketplaceRootDomain_ = domain && *domain ? domain : kVDDefaultMarketplaceRootDomain;
}

VendaroAppDelegate::~VendaroAppDelegate() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

// --- Start-up -------------------------------------------------------------------------------------------------

bool VendaroAppDelegate::didFinishLaunchingWithOptions(Application& app, const platform::LaunchOptions& options) {
  firstBootstrapInitialization();
  if (systemVersionAtLeast(9)) {
    createDynamicShortcutItems(app);
    // The tab bar does not exist yet: the quick-action callback that follows the launch opens the screen.
    if (options.shortcutItem) handleShortCutItem(*options.shortcutItem);
  }
  launchApplication(app, options);
  VDKeltodata::trackEventWithPath("/application/open")->send();
  platform::UserDefaults::standard()->set(kVDLastAppOpenDateKey, platform::PropertyValue(platform::Clock::now()));
  VDNotificationApplicationDelegate::didFinishLaunchingWithOptions(app, options);
  if (!options.url) checkForRouterAvailability();
  return true;
}

void VendaroAppDelegate::firstBootstrapInitialization() {
  VDPMSManager::sharedInstance()->initialize();
  initializeTrackers();
  initializeFlagHelper();
  VDSDK::sharedInstance()->initializeIssueTracker();
  CheckVersionManager::sharedCheckInstance()->setRulesVersionHandler([](int64_t version) {
    if (version > 0)
      VDAppRatingManager::checkRulesVersionAndUpdateWithVersionNumberWithCompletitionBlock(
          static_cast<uint64_t>(version), {});
  });
}

void VendaroAppDelegate::initializeTrackers() { VDAnalyticsFacade::sharedInstance()->setEnabled(false); }

void VendaroAppDelegate::initializeFlagHelper() {
  auto flags = FlagHelper::sharedFlagHelper();
  if (!flags->changeVersionFlags().contains(kFirstOpenAppForThisVersion))
    flags->changeVersionFlags()[kFirstOpenAppForThisVersion] = false;
}

void VendaroAppDelegate::createDynamicShortcutItems(Application& app) {
  auto bundle = platform::Bundle::main();
  auto item = [&](const std::string& type, const std::string& titleKey, const std::string& icon) {
    platform::ShortcutItem shortcut;
    shortcut.type = type;
    shortcut.title = bundle->localizedString(titleKey, "");
    shortcut.subtitle = "";
    shortcut.iconName = icon;
    return shortcut;
  };
  app.setShortcutItems({item(kVDShortcutSearch, "Buscar", "search_icon_tabbar.png"),
                        item(kVDShortcutSell, "SYI_VENDER", "syi_icon_tabbar"),
                        item(kVDShortcutNotifications, "NOTIFICATIONS_CENTER_TITLE", "notifications_icon_tabbar.png"),
                        item(kVDShortcutMyAccount, "Mi Cuenta", "account_icon_tabbar.png")});
}

void VendaroAppDelegate::handleShortCutItem(const platform::ShortcutItem& item) {
  if (!tabBarController_) return;
  if (item.type == kVDShortcutSearch) {
    auto url = platform::Url::parse("kelto://search/input");
    auto screen = url ? VDRouter::router()->viewControllerForURLIsPublic(*url, false) : nullptr;
    if (!screen) return;
    auto navigation = platform::NavigationController::withRoot(screen);
    navigation->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
    tabBarController_->presentViewController(navigation, false);
    return;
  }
  int index = item.type == kVDShortcutSell            ? 2
              : item.type == kVDShortcutNotifications ? 3
              : item.type == kVDShortcutMyAccount     ? 4
                                                      : -1;
  if (index < 0) return;
  tabBarController_->dismissViewController(false);
  tabBarController_->setSelectedIndex(index);
}

void VendaroAppDelegate::launchApplication(Application& app, const platform::LaunchOptions& options) {
  setUpFreshInstallForAppIndexing(options);
  auto flags = FlagHelper::sharedFlagHelper();
  flags->configureFlagAskPermission();
  retrieveLastTokenIfNeeded();
  NotificationsManager::instance()->configureNotifications();
  VDFacebookHelper::sharedInstance()->applicationDidFinishLaunchingWithOptions(app, options);
  flags->configureTokenToDeviceManager();

  window = std::make_shared<platform::Window>();
  tabBarController_ = VDTabBarController::tabBarController();
  window->setRootViewController(tabBarController_);
  window->makeKeyAndVisible();

  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (siteId) showLocationPermissionModalIfNeeded(options);
  if (siteId && !hasToken()) showPermissionModalIfNeeded(options);
  if ((hasToken() || VDNotificationPermissionHelper::sharedInstance()->hasPermissionForNotifications()) && siteId)
    VDNotificationManager::sharedInstance()->requestPermissions();
  NotificationsConfig::instance()->updateBadge();
  if (options.toUserInfo().empty()) NotificationsManager::instance()->fetchCounters();
  VDNavigationHistoryManager::sharedNavigationHistoryInstance();
}

void VendaroAppDelegate::setUpFreshInstallForAppIndexing(const platform::LaunchOptions& options) {
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  if (defaults->siteId() || !options.url) return;
  auto query = queryDictionary(*options.url);
  auto host = options.url->host().value_or("");
  if (host == "search") {
    if (auto go = stringValue(query, "go"))
      if (auto site = VDUtil::siteIdFromDomainURL(*go)) defaults->setSiteId(site);
  } else if (host == "item") {
    auto id = stringValue(query, "id");
    if (id && id->size() >= 3 && defaults->isValidSiteId(id->substr(0, 3))) defaults->setSiteId(id->substr(0, 3));
  }
}

bool VendaroAppDelegate::comesFromURL(const platform::LaunchOptions& options) {
  return options.url ||
         (options.userActivity && options.userActivity->activityType == platform::kUserActivityTypeBrowsingWeb);
}

void VendaroAppDelegate::showPermissionModalIfNeeded(const platform::LaunchOptions& options) {
  if (comesFromURL(options)) return;
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  if (helper->hasPermissionForNotifications() || helper->ignorePermissionRequestForType(kVDPermissionRequestOnStart))
    return;
  if (mustShowSecondTimeOpenAppNotificationTutorial())
    FlagHelper::sharedFlagHelper()->setFirstOpenFlag(kSecondTimeOpenedApp, true);
  auto prompt = std::make_shared<VDNotificationPermissionViewController>(VDNotificationPermissionTypeAccept);
  prompt->setRequestType(kVDPermissionRequestOnStart);
  if (!tabBarController_ || tabBarController_->viewControllers().empty()) return;
  tabBarController_->viewControllers().front()->presentViewController(prompt, true);
}

void VendaroAppDelegate::showLocationPermissionModalIfNeeded(const platform::LaunchOptions& options) {
  if (comesFromURL(options)) return;
  auto flags = FlagHelper::sharedFlagHelper();
  bool second = flags->firstOpenFlag(kSecondTimeOpenedApp);
  bool third = flags->firstOpenFlag(kThirdTimeOpenedApp);
  bool asked = VDCoreUserDefaults::coreUserDefaults()->hasAskedOSPermissionForLocation();
  bool pushAllowed = VDNotificationPermissionHelper::sharedInstance()->hasPermissionForNotifications();
  bool rule =
      (second && !third && !asked) || (!second && pushAllowed && !mustShowSecondTimeOpenAppNotificationTutorial());
  if (!rule) return;
  if (isValidSiteId()) {
    showLocationPermissionModal();
    flags->setFirstOpenFlag(kThirdTimeOpenedApp, true);
  }
  flags->setFirstOpenFlag(kSecondTimeOpenedApp, true);
}

bool VendaroAppDelegate::isValidSiteId() const {
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId();
  return site == "VDB" || site == "VDM";
}

void VendaroAppDelegate::showLocationPermissionModal() {
  auto screen = VDLocationPermissionViewController::initWithContext(VDLocationPermissionContextHome);
  screen->setDelegate(weakSelf<VendaroAppDelegate>());
  modal_ = VDModal::showModalWithViewController(screen);
}

void VendaroAppDelegate::dismiss() {
  if (modal_) modal_->dismissModal();
}

void VendaroAppDelegate::didAcceptLocationPermission() {
  // The platform's location service asks the user when it is first used; the mark records that it was asked.
  VDCoreUserDefaults::coreUserDefaults()->setAskedOSPermissionForLocation(true);
  dismiss();
}

// --- Links ----------------------------------------------------------------------------------------------------

bool VendaroAppDelegate::openURL(Application& app, const platform::Url& url, const platform::OpenURLOptions& options) {
  return handleOpenURL(url, app, options.sourceApplication, options);
}

bool VendaroAppDelegate::handleOpenURL(const platform::Url& url, Application& app,
                                       const std::optional<std::string>& sourceApplication,
                                       const platform::OpenURLOptions& options) {
  VDCampaignsManager::sharedInstance()->handleDeepLinking(url);
  if (VDFacebookHelper::sharedInstance()->handleOpenURLApplicationSourceApplicationOptions(url, app, sourceApplication,
                                                                                           options))
    return true;
  return routeLegacy(url);
}

bool VendaroAppDelegate::routeLegacy(const platform::Url& url) {
  auto router = VDRouterFactory::sharedInstance()->createRouterForDeepLinkingURL(url);
  if (!router) return false;
  VDSectionNavigator::sharedVDSectionNavigator()->makeNavigationForRouter(router);
  return true;
}

bool VendaroAppDelegate::continueUserActivity(Application&, const platform::UserActivity& activity) {
  if (activity.activityType != platform::kUserActivityTypeBrowsingWeb || !activity.webpageURL) return true;
  const auto& web = *activity.webpageURL;
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  if (!defaults->siteId())
    if (auto site = VDUtil::siteIdFromDomainURL(web.absoluteString())) defaults->setSiteId(site);
  VDCampaignsManager::sharedInstance()->handleDeepLinking(web);
  auto host = web.host().value_or("");
  if (host == marketplaceRootDomain_ || host == "www." + marketplaceRootDomain_) return true;
  if (std::make_shared<VDDeepLinkSectionNavigator>()->makeSectionForURL(web)) return true;
  if (auto landing = genericLandingURLFor(web)) routeLegacy(*landing);
  return true;
}

std::optional<platform::Url> VendaroAppDelegate::genericLandingURLFor(const platform::Url& web) {
  // The web address travels as one query value, so that its own "&" and "=" cannot add parameters (such as
  // "authenticate") to the landing link.
  return platform::Url::parse("kelto://generic_landing?url=" +
                              platform::percentEncode(web.absoluteString(), platform::Allowed::QueryValue));
}

void VendaroAppDelegate::performActionForShortcutItem(Application&, const platform::ShortcutItem& item,
                                                      std::function<void(bool handled)> completion) {
  handleShortCutItem(item);
  if (completion) completion(true);
}

void VendaroAppDelegate::didReceiveRemoteNotification(Application& app, const boost::json::object& payload,
                                                      std::function<void(platform::BackgroundFetchResult)> completion) {
  VDCampaignsManager::sharedInstance()->handleRemoteNotification(payload);
  VDNotificationApplicationDelegate::didReceiveRemoteNotification(app, payload, std::move(completion));
}

// --- Deferred deep link ---------------------------------------------------------------------------------------

void VendaroAppDelegate::checkForRouterAvailability() {
  if (VDCoreUserDefaults::coreUserDefaults()->siteId()) {
    checkForDeferredDeeplink();
    return;
  }
  if (observingTutorial_) return;
  observingTutorial_ = true;
  auto self = weakSelf<VendaroAppDelegate>();
  platform::NotificationCenter::defaultCenter()->addObserver(shared_from_this(), kVDTutorialFinishedNotification,
                                                             [self](const platform::Notification& notification) {
                                                               if (auto strong = self.lock())
                                                                 strong->tutorialFinished(notification);
                                                             });
}

void VendaroAppDelegate::tutorialFinished(const platform::Notification&) {
  platform::NotificationCenter::defaultCenter()->removeObserver(this, kVDTutorialFinishedNotification);
  observingTutorial_ = false;
  checkForDeferredDeeplink();
}

void VendaroAppDelegate::checkForDeferredDeeplink() {
  // The social-network SDK that knows an install's deferred link is not part of this build: the setting
  // VENDARO_DEFERRED_DEEPLINK stands in for its answer (unset or empty: no link).
  ++deferredDeeplinkChecks_;
  const char* setting = std::getenv(kVDDeferredDeeplinkVariable.c_str());
  if (!setting || !*setting) return;
  auto link = platform::Url::parse(setting);
  if (!link) {
    platform::log::warning("shell", "The deferred deep link setting is not a URL");
    return;
  }
  // Routed once the launch or the site choice that asked for it has finished.
  auto self = weakSelf<VendaroAppDelegate>();
  platform::dispatchAsyncMain([self, link = *link] {
    if (auto strong = self.lock()) strong->routeLegacy(link);
  });
}

// --- Life cycle -----------------------------------------------------------------------------------------------

void VendaroAppDelegate::applicationWillResignActive(Application&) { FlagHelper::sharedFlagHelper()->save(); }

void VendaroAppDelegate::applicationDidEnterBackground(Application&) { VDAppRatingManager::synchronize(); }

void VendaroAppDelegate::applicationWillEnterForeground(Application&) {
  auto defaults = platform::UserDefaults::standard();
  auto last = defaults->dateForKey(kVDLastAppOpenDateKey);
  if (!last) return;
  float hours = static_cast<float>(platform::timeIntervalBetween(*last, platform::Clock::now()) / 3600.0);
  if (hours > 24) defaults->set(kVDLastAppOpenDateKey, platform::PropertyValue(platform::Clock::now()));
}

void VendaroAppDelegate::applicationDidBecomeActive(Application&) {
  VDBookmarksManager::sharedBookmarksInstance()->refreshFavoritesIds();
  VDNavigationHistoryManager::sharedNavigationHistoryInstance()->refreshSearches();
  CheckVersionManager::sharedCheckInstance()->checkCurrentVersion();
  VDFacebookHelper::sharedInstance()->handleDidBecomeActive();
  NotificationsManager::instance()->fetchCounters();
  if (window) window->makeKeyAndVisible();
}

void VendaroAppDelegate::applicationWillTerminate(Application&) {
  UserInfoManager::sharedApiInstance()->invalidate();
  FlagHelper::sharedFlagHelper()->save();
  if (systemVersionAtLeast(10)) clearCacheIfLimitIsExceeded();
}

void VendaroAppDelegate::clearCacheIfLimitIsExceeded() {
  // The platform keeps no shared URL response cache, so only the remote-image cache is measured; measuring reads
  // the disk, so it runs off the main loop and the memory half is emptied back on it.
  platform::DispatchQueue::global()->async([] {
    auto cache = VDWebImageCache::shared();
    if (cache->diskUsage() <= cache->diskByteLimit()) return;
    cache->clearDisk();
    platform::MainLoop::main().post([cache] { cache->clearMemory(); });
  });
}

// --- Push token hand-over -------------------------------------------------------------------------------------

void VendaroAppDelegate::retrieveLastTokenIfNeeded() {
  auto store = VDDeviceUserDefaults::deviceUserDefaults();
  if (!store->notificationsToken().empty()) return;
  auto defaults = platform::UserDefaults::standard();
  auto legacy = defaults->stringForKey(kLegacyDeviceTokenKey);
  if (!legacy) return;
  store->setNotificationsToken(*legacy);
  defaults->removeObject(kLegacyDeviceTokenKey);
}

bool VendaroAppDelegate::hasToken() {
  return !VDDeviceUserDefaults::deviceUserDefaults()->notificationsToken().empty();
}

bool VendaroAppDelegate::mustShowSecondTimeOpenAppNotificationTutorial() {
  return !FlagHelper::sharedFlagHelper()->firstOpenFlag(kSecondTimeOpenedApp) && !hasToken() &&
         !VDNotificationPermissionHelper::sharedInstance()->hasPermissionForNotifications();
}
