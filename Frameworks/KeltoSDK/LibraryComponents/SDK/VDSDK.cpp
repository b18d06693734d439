#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"

#include <mutex>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackingCustomInfo.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginPresenter.h"
#include "KeltoSDK/LibraryComponents/Networking/VDSDKNetworkingHeaders.h"
#include "KeltoSDK/LibraryComponents/Networking/VDSDKURLPlaceholderReplacer.h"
#include "KeltoSDK/LibraryComponents/OnDemandResources/VDSDKLocaleProvider.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "KeltoSDK/LibraryComponents/Tracking/VDKeltodataTrackeableIOS.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VDStyleSheet/VDStyleSheet.h"
#include "UI/Application/Application.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"
#include "VDCommons/GateKeeper/VDCGateKeeper.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDKeltodata/Tracker/VDKeltodataConstants.h"
#include "VDNetworking/Images/VDWebImageCacheManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Transport/VDNetworkingRetryAfterHandler.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"
#include "VDOnDemandResources/Models/VDODDensity.h"
#include "VDOnDemandResources/RemoteResources/VDODConstants.h"
#include "VDOnDemandResources/RemoteResources/VDODRemoteResources.h"
#include "VDPlace/Place/VDPlace.h"
#include "VDUI/StyleSheet/VDStyleSheetManager.h"

namespace {

struct LoadState {
  std::mutex mutex;
  bool loaded = false;
};

LoadState& loadState() {
  static LoadState* state = [] {
    auto* made = new LoadState();
    platform::registerReset("KeltoSDKLoad", [made] {
      std::lock_guard lock(made->mutex);
      made->loaded = false;
    });
    return made;
  }();
  return *state;
}

// The boolean of an information entry that build settings may give as a boolean, a number or a text.
std::optional<bool> infoBool(const std::string& key) {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey(key);
  if (!value) return std::nullopt;
  if (auto* flag = value->get<bool>()) return *flag;
  if (auto* number = value->get<int64_t>()) return *number != 0;
  if (auto* real = value->get<double>()) return *real != 0;
  if (auto* text = value->get<std::string>()) {
    // "YES" / "true" (any case) or a number other than 0, as a build setting writes it.
    std::string lowered = platform::text::lowercased(*text);
    if (lowered == "yes" || lowered == "true") return true;
    bool digits = !lowered.empty() && lowered.find_first_not_of("0123456789") == std::string::npos;
    return digits && lowered.find_first_not_of('0') != std::string::npos;
  }
  return false;
}

}  // namespace

platform::Ref<VDSDK> VDSDK::sharedInstance() {
  static platform::SharedInstance<VDSDK> shared("VDSDK");
  return shared.get();
}

void VDSDK::load() {
  auto& state = loadState();
  {
    std::lock_guard lock(state.mutex);
    if (state.loaded) return;
    state.loaded = true;
  }
  // The app's style sheet comes first: every screen's fonts and colours draw from it.
  VDStyleSheetManager::setStyleSheet(std::make_shared<VDStyleSheet>());
  auto sdk = sharedInstance();
  sdk->initializeNetworking();
  VDSiteInternationalization::initializeWithDatasource(VDCoreUserDefaults::coreUserDefaults());
  vd_setLanguage(VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite().value_or(""));
  sdk->setWebViewUserAgent();
  sdk->initializeImageCache();
  sdk->initializeKeltodata();
  sdk->initializePlace();
  sdk->observeNotifications();
  // The login answers the networking layer's need-login notification from now on.
  VDLoginPresenter::load();
  sdk->initializeOnDemandResources();
}

void KeltoSDKLoad() { VDSDK::load(); }

VDSDK::~VDSDK() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDSDK::initializeNetworking() {
  VDRestClientManager::initializeWithAppIdAndAppSecret(VDSDKAppId(), VDSDKAppSecret());
  VDNetworkingSessionManager::sharedInstance()->addInterceptor([](platform::HttpRequest& request) {
    VDSDKNetworkingHeaders().setGenericHeadersForRequest(request);
    VDSDKURLPlaceholderReplacer().replacePlaceholdersForRequest(request);
  });
  VDNetworkingRetryAfterHandler::sharedInstance()->setCacheSizeLimit(kVDSDKRetryAfterCacheSizeLimit);
}

void VDSDK::setWebViewUserAgent() {
  platform::UserDefaults::standard()->registerDefaults(
      platform::PropertyValue::Dictionary{{kVDSDKWebViewUserAgentKey, platform::PropertyValue(userAgent())}});
}

void VDSDK::initializeImageCache() {
  VDWebImageCacheManager manager;
  manager.setMemoryCacheCostLimit(kVDSDKImageMemoryCacheCostLimit);
  manager.setDiskCacheByteLimit(kVDSDKImageDiskCacheByteLimit);
}

void VDSDK::initializeKeltodata() {
  auto identity = std::make_shared<VDKeltodataTrackeableIOS>();
  // The information entry "KELTODATA_DEBUG_MODE"; without it debug mode (no tracks reach the network).
  bool debugMode = VDKeltodata::debugModeSetting(platform::Bundle::main());
  VDKeltodata::startWithTrackeableDispatchIntervalDebugMode(identity, kVDKeltodataDefaultDispatchInterval, debugMode);
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
}

void VDSDK::initializePlace() {
  VDPlace::sharedInstance()->setPlaceErrorHandler([](const platform::Error& error) {
    VDIssueTracker::logException(VDException{error.domain, error.localizedDescription(), error.userInfo});
  });
}

void VDSDK::observeNotifications() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto self = weakSelf<VDSDK>();
  center->addObserver(shared_from_this(), VDRestClientLoginEndedNotification,
                      [self](const platform::Notification& notification) {
                        if (auto sdk = self.lock()) sdk->loginEndedNotification(notification);
                      });
  center->addObserver(shared_from_this(), VDRestClientDidUserLogoutNotification,
                      [self](const platform::Notification& notification) {
                        if (auto sdk = self.lock()) sdk->logoutNotification(notification);
                      });
  center->addObserver(shared_from_this(), platform::kApplicationDidFinishLaunchingNotification,
                      [self](const platform::Notification& notification) {
                        if (auto sdk = self.lock()) sdk->didFinishLaunchingApplication(notification);
                      });
}

void VDSDK::initializeOnDemandResources() {
  VDODRemoteResources::initializeWithBaseURLDensityProviderLocaleProvider(
      VDODDefaultBaseURL(), VDODDefaultDensityProvider::provider(), VDSDKLocaleProvider::provider());
}

void VDSDK::didFinishLaunchingApplication(const platform::Notification&) {
  if (VDCGateKeeper::sharedGateKeeper()->isFeatureEnabled(kVDSDKOnDemandFeature)) {
    VDODRemoteResources::sharedInstance()->cleanCache();
  }
}

void VDSDK::initializeIssueTracker() {
  auto key = platform::Bundle::main()->objectForInfoDictionaryKey(kVDSDKCrashReporterApiKeyEntry);
  const std::string* entry = key ? key->get<std::string>() : nullptr;
  VDIssueTracker::setCrashReporterApiKey(entry ? *entry : VDSDKCrashReporterApiKey());
  if (auto enabled = infoBool(kVDSDKIssueTrackerEnabledEntry)) VDIssueTracker::setEnabled(*enabled);
  VDIssueTracker::setUserIdentifier(VDRestClientManager::sharedInstance()->authenticatedUserId());
  VDIssueTrackingCustomInfo::updateSiteId();
  VDIssueTrackingCustomInfo::updateDeviceId();
  VDIssueTrackingCustomInfo::startCountrySelectedUpdate();
}

std::string VDSDK::userAgent() const { return VDSDKNetworkingHeaders().userAgent(); }

void VDSDK::setGenericHeadersForRequest(platform::HttpRequest& request) const {
  VDSDKNetworkingHeaders().setGenericHeadersForRequest(request);
}

void VDSDK::loginEndedNotification(const platform::Notification&) {
  VDIssueTracker::setUserIdentifier(VDRestClientManager::sharedInstance()->authenticatedUserId());
}

void VDSDK::logoutNotification(const platform::Notification&) { VDIssueTracker::setUserIdentifier(std::nullopt); }
