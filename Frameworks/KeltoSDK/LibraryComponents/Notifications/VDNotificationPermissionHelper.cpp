#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"

#include "Device/Notifications/UserNotificationCenter.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"

using platform::Date;

namespace {

constexpr uint64_t kSecondsPerDay = 86400;

bool hasType(const std::optional<std::string>& requestType) { return requestType && !requestType->empty(); }

unsigned grantedOptions() {
  auto status = platform::UserNotificationCenter::current()->authorizationStatus();
  if (status != platform::NotificationAuthorizationStatus::Authorized &&
      status != platform::NotificationAuthorizationStatus::Provisional) {
    return 0;
  }
  // An authorised app gets what it asks for: alerts, badges and sounds.
  return platform::NotificationAuthorizationOption::kAlert | platform::NotificationAuthorizationOption::kBadge |
         platform::NotificationAuthorizationOption::kSound;
}

}  // namespace

platform::Ref<VDNotificationPermissionHelper> VDNotificationPermissionHelper::sharedInstance() {
  static platform::SharedInstance<VDNotificationPermissionHelper> shared("VDNotificationPermissionHelper");
  return shared.get();
}

bool VDNotificationPermissionHelper::hasPermissionForNotifications() const { return grantedOptions() != 0; }

bool VDNotificationPermissionHelper::hasPermissionToBadgeApp() const {
  return (grantedOptions() & platform::NotificationAuthorizationOption::kBadge) != 0;
}

bool VDNotificationPermissionHelper::hasAskedOSPermissionForNotifications() const {
  return VDCoreUserDefaults::coreUserDefaults()->hasAskedOSPermissionForNotifications();
}

bool VDNotificationPermissionHelper::ignorePermissionRequestForType(
    const std::optional<std::string>& requestType) const {
  if (!hasType(requestType)) {
    platform::assertionFailure("permissionRequestType must be non nil");
    return true;
  }
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  auto last = defaults->lastDateRequestedPermissionForNotifications(requestType);
  if (!last) return false;
  uint64_t retries = defaults->retriesRequestPermissionForNotifications(requestType);
  return platform::Clock::now() < nextPermissionRequestFromDate(retries, *last);
}

Date VDNotificationPermissionHelper::nextPermissionRequestFromDate(uint64_t retryCount, Date fromDate) const {
  uint64_t cap = maxTimeInDays_ * kSecondsPerDay;
  // Multiplying first could overflow for absurd counts; the cap is reached long before.
  uint64_t pause = (startTimeInDays_ != 0 && retryCount > cap / (startTimeInDays_ * kSecondsPerDay))
                       ? cap
                       : startTimeInDays_ * retryCount * kSecondsPerDay;
  if (pause > cap) pause = cap;
  return platform::dateByAdding(fromDate, static_cast<platform::TimeInterval>(pause));
}

void VDNotificationPermissionHelper::updateLastRequestedDate(const std::optional<std::string>& requestType) {
  VDCoreUserDefaults::coreUserDefaults()->setLastDateRequestedPermissionForNotificationsForType(platform::Clock::now(),
                                                                                                requestType);
}

void VDNotificationPermissionHelper::updateNextRetry(const std::optional<std::string>& requestType) {
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  defaults->setRetriesRequestPermissionForNotificationsForType(
      defaults->retriesRequestPermissionForNotifications(requestType) + 1, requestType);
}

void VDNotificationPermissionHelper::resetRetries(const std::optional<std::string>& requestType) {
  if (!hasType(requestType)) {
    platform::assertionFailure("permissionRequestType must be non nil");
    return;
  }
  VDCoreUserDefaults::coreUserDefaults()->setRetriesRequestPermissionForNotificationsForType(1, requestType);
}

platform::DateFormatter VDNotificationPermissionHelper::getDateFormatter() {
  return platform::DateFormatter("yyyy-MM-dd HH:mm:ss", "en_US_POSIX", "GMT");
}

std::optional<platform::json::Object> VDNotificationPermissionHelper::trackWithEventNameRequestTypeSourceType(
    const std::optional<std::string>& eventName, const std::optional<std::string>& requestType,
    const std::string& sourceType) {
  if (!eventName || eventName->empty()) {
    platform::assertionFailure("eventName must be non nil");
    return std::nullopt;
  }
  if (!hasType(requestType)) {
    platform::assertionFailure("requestType must be non nil");
    return std::nullopt;
  }
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  auto formatter = getDateFormatter();
  platform::json::Object record;
  record["type"] = sourceType;
  record["retries"] = defaults->retriesRequestPermissionForNotifications(requestType);
  record["current_device_date"] = formatter.stringFromDate(platform::Clock::now());
  record["has_permission"] = hasPermissionForNotifications() ? "true" : "false";
  if (auto last = defaults->lastDateRequestedPermissionForNotifications(requestType)) {
    record["last_date"] = formatter.stringFromDate(*last);
  }
  platform::log::debug("notifications", *eventName + " " + platform::json::stringify(record));
  lastTrackedEventName_ = eventName;
  lastTrackedRecord_ = record;
  return record;
}

void VDNotificationPermissionHelper::requestOSPermissions() {
  if (osPermissionRequester_) {
    osPermissionRequester_();
  } else {
    VDNotificationManager::sharedInstance()->requestPermissions();
  }
}

void VDNotificationPermissionHelper::openOSSettings() {
  platform::Application::shared()->openURL(platform::kOpenSettingsURLString);
}
