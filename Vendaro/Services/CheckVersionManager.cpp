#include "Vendaro/Services/CheckVersionManager.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "VDCommons/Extensions/VDApplicationExtensions.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {

const std::string kCategory = "CheckVersion";
constexpr double kSecondsPerDay = 86400;
constexpr int64_t kDaysBeforeOfferingAgain = 7;

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key); }

// A non-negative whole number of days, or nothing.
std::optional<uint64_t> daysFor(const platform::json::Object& config, std::string_view key) {
  auto days = platform::json::int64For(config, key);
  if (!days || *days < 0) return std::nullopt;
  return static_cast<uint64_t>(*days);
}

// A switch sent as a boolean or as a number.
std::optional<bool> switchFor(const platform::json::Object& answer, std::string_view key) {
  if (auto flag = platform::json::boolFor(answer, key)) return flag;
  if (auto number = platform::json::numberFor(answer, key)) return *number != 0;
  return std::nullopt;
}

}  // namespace

platform::Ref<CheckVersionManager> CheckVersionManager::sharedCheckInstance() {
  static platform::SharedInstance<CheckVersionManager> shared("CheckVersionManager", [] {
    auto manager = std::make_shared<CheckVersionManager>();
    manager->start();
    return manager;
  });
  return shared.get();
}

CheckVersionManager::~CheckVersionManager() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void CheckVersionManager::start() {
  platform::Weak<CheckVersionManager> weak = weakSelf<CheckVersionManager>();
  platform::NotificationCenter::defaultCenter()->addObserver(shared_from_this(), VDSDKCountryChangedNotification,
                                                             [weak](const platform::Notification& notification) {
                                                               if (auto self = weak.lock())
                                                                 self->countryDidChange(notification);
                                                             });
}

void CheckVersionManager::checkCurrentVersion() {
  if (versionService_) versionService_->invalidate();
  versionService_ = std::make_shared<CheckVersionService>();
  versionService_->setDelegate(self<CheckVersionManager>());
  versionService_->checkCurrentDeviceVersion();
}

void CheckVersionManager::countryDidChange(const platform::Notification&) { checkCurrentVersion(); }

void CheckVersionManager::versionCheckedWithStatus(const platform::Ref<VDResponse>& response) {
  std::optional<platform::json::Value> answer;
  if (response && response->responseBody) answer = vd_JSONValue(*response->responseBody);
  handleAnswer(answer);
}

void CheckVersionManager::handleAnswer(const std::optional<platform::json::Value>& answer) {
  const platform::json::Object* object = answer ? answer->if_object() : nullptr;
  if (!object) {
    // Not an answer: the support contact is off; the platform flags stay as they were (a broken answer must
    // not switch every feature off), and nothing else changes.
    cxEnabled_ = false;
    versionService_.reset();
    return;
  }

  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->platformServiceUpdated(*answer);

  if (const auto* config = platform::json::objectFor(*object, "notifications_config")) {
    auto helper = VDNotificationPermissionHelper::sharedInstance();
    if (auto start = daysFor(*config, "notification_permission_start_time")) helper->setStartTimeInDays(*start);
    if (auto max = daysFor(*config, "notification_permission_max_time")) helper->setMaxTimeInDays(*max);
  }
  if (auto rulesVersion = platform::json::int64For(*object, "review_rules_version")) {
    if (rulesVersionHandler_) {
      rulesVersionHandler_(*rulesVersion);
    } else {
      platform::log::info(kCategory, "Rating rules version " + std::to_string(*rulesVersion) + " has no handler");
    }
  }
  if (auto enabled = switchFor(*object, "keltodata_tracks_enabled")) {
    VDKeltodata::setTrackerEnabledOnSharedTracker(*enabled);
  }

  auto status = platform::json::stringFor(*object, "status");
  if (status == "updatable") {
    if (hasCancelledUpdateInThisVersion() && !isTimeToShowUpdateAgain()) return;
    showAlert(localized("UPDATABLE_MESSAGE"), true);
  } else if (status == "inactive") {
    showAlert(localized("INACTIVE_MESSAGE"), false);
  }

  cxEnabled_ = vd_boolForKey(*object, "cx_enabled");
  if (const auto* types = platform::json::arrayFor(*object, "cx_contact_types")) cxContactTypes_ = *types;
  versionService_.reset();
  applyAnalyticsSettings(*object);
}

void CheckVersionManager::applyAnalyticsSettings(const platform::json::Object& answer) {
  const auto* settings = platform::json::objectFor(platform::json::objectFor(answer, "analytics"), "settings");
  if (!settings) return;
  auto configs = VDSiteConfigManager::sharedInstance();
  for (const auto& entry : *settings) {
    const auto* site = entry.value().if_object();
    if (!site) continue;
    std::string siteId(entry.key());
    configs->setSampleRateForSiteId(platform::json::numberFor(*site, "sample_rate"), siteId);
    configs->setEventTrackingForSiteId(switchFor(*site, "event_tracking"), siteId);
    configs->setServerSideTrackingForSiteId(switchFor(*site, "server_side_tracking"), siteId);
  }
}

void CheckVersionManager::showAlert(const std::string& message, bool withDecline) {
  if (currentAlert_) return;
  auto alert = platform::AlertController::make(std::nullopt, message, platform::AlertStyle::Alert);
  platform::Weak<CheckVersionManager> weak = weakSelf<CheckVersionManager>();
  if (withDecline) {
    alert->addAction(platform::AlertAction::make(localized("CHECK_VERSION_CANCEL"), platform::AlertActionStyle::Default,
                                                 [weak](platform::AlertAction&) {
                                                   if (auto self = weak.lock()) {
                                                     self->currentAlert_.reset();
                                                     self->processUpgradeCancellation();
                                                   }
                                                 }));
  }
  alert->addAction(platform::AlertAction::make(localized("CHECK_VERSION_OTHER_BUTTON"),
                                               platform::AlertActionStyle::Default, [weak](platform::AlertAction&) {
                                                 if (auto self = weak.lock()) {
                                                   self->currentAlert_.reset();
                                                   self->updateButtonTapped();
                                                 }
                                               }));
  auto top = vd_topViewController(*platform::Application::shared());
  if (!top) {
    platform::log::warning(kCategory, "No screen to show the update alert on");
    return;
  }
  top->presentViewController(alert, true);
  // Kept only when it is on screen, so that a refused presentation never blocks the next alert.
  if (top->presentedViewController() == alert) currentAlert_ = alert;
}

std::string CheckVersionManager::updateCancelledKey() {
  return appVersionShort().value_or("") + kUpdateCancelledKeyFormatSuffix;
}

bool CheckVersionManager::hasCancelledUpdateInThisVersion() const {
  return platform::UserDefaults::standard()->boolForKey(updateCancelledKey());
}

bool CheckVersionManager::isTimeToShowUpdateAgain() const {
  auto declined = platform::UserDefaults::standard()->dateForKey(kUpdateCancelledDateKey);
  if (!declined) return false;
  double days = std::floor(platform::timeIntervalBetween(*declined, platform::Clock::now()) / kSecondsPerDay);
  return days >= kDaysBeforeOfferingAgain;
}

void CheckVersionManager::processUpgradeCancellation() {
  // The store writes its file on its own queue; the main loop never waits for the disk.
  auto defaults = platform::UserDefaults::standard();
  defaults->set(kUpdateCancelledDateKey, platform::Clock::now());
  defaults->set(updateCancelledKey(), true);
}

std::string CheckVersionManager::appStoreURL() {
  const char* setting = std::getenv(kAppStoreURLSetting.c_str());
  return setting && *setting ? std::string(setting) : kDefaultAppStoreURL;
}

void CheckVersionManager::updateButtonTapped() { platform::Application::shared()->openURL(appStoreURL()); }

void CheckVersionManager::errorOcurredWhileCheckingVersion(const platform::Error& error) {
  versionService_.reset();
  if (auto delegate = delegate_.lock()) delegate->errorOcurredWhileManagerCheckedVersion(error);
}
