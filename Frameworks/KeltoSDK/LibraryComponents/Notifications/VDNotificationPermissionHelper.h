#pragma once
// The one policy of every place that invites the user to allow push notifications. Each place names itself
// with a request type; per type the core user defaults keep the date of the user's last decision and a retry
// count, so that pauses between two invitations grow from 14 to 56 days:
//
//   auto helper = VDNotificationPermissionHelper::sharedInstance();
//   if (!helper->hasPermissionForNotifications() && !helper->ignorePermissionRequestForType("MY_PLACE")) show();
//
// The prompts (VDNotificationPermissionViewController, the banner's default delegate) record each decision
// here. A missing request type is a caller's mistake: logged as a failed check, nothing stored, and the place
// is told not to ask.
//
// Asking the operating system goes through the push framework's manager (requestPermissions); tests may put
// their own requester in its place with setOSPermissionRequester.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "Foundation/Time/DateFormatter.h"

inline const std::string VDNotificationPermissionAcceptEvent = "NOTIFICATION_PERMISSION_ACCEPT";
inline const std::string VDNotificationPermissionCancelEvent = "NOTIFICATION_PERMISSION_CANCEL";
inline const std::string VDNotificationPermissionUnderstoodEvent = "NOTIFICATION_PERMISSION_UNDERSTOOD";
inline const std::string VDNotificationPermissionChangePreferenceEvent = "NOTIFICATION_PERMISSION_CHANGE_PREFERENCE";

inline constexpr uint64_t DefaultStartTimeInDays = 14;
inline constexpr uint64_t DefaultMaxTimeInDays = 56;

class VDNotificationPermissionHelper : public platform::Object {
  VD_OBJECT(VDNotificationPermissionHelper)

 public:
  static platform::Ref<VDNotificationPermissionHelper> sharedInstance();
  VDNotificationPermissionHelper() = default;

  uint64_t startTimeInDays() const { return startTimeInDays_; }
  void setStartTimeInDays(uint64_t days) { startTimeInDays_ = days; }
  uint64_t maxTimeInDays() const { return maxTimeInDays_; }
  void setMaxTimeInDays(uint64_t days) { maxTimeInDays_ = days; }

  // The phone's current notification settings allow alerts, badges or sounds (read each time).
  bool hasPermissionForNotifications() const;
  bool hasPermissionToBadgeApp() const;
  // Whether the app has shown the operating system's permission dialog (core user defaults).
  bool hasAskedOSPermissionForNotifications() const;

  // YES while the place of `requestType` must not ask yet.
  bool ignorePermissionRequestForType(const std::optional<std::string>& requestType) const;
  // fromDate + min(startTimeInDays × retryCount, maxTimeInDays) days.
  platform::Date nextPermissionRequestFromDate(uint64_t retryCount, platform::Date fromDate) const;
  void updateLastRequestedDate(const std::optional<std::string>& requestType);
  void updateNextRetry(const std::optional<std::string>& requestType);
  // Stores a retry count of 1 (one, not zero).
  void resetRetries(const std::optional<std::string>& requestType);

  // The record of a decision, made before the decision's bookkeeping: "type" (the source), "retries",
  // "current_device_date", "has_permission" and, when there is one, "last_date". It is kept as the last record
  // and logged; no tracker receives it. Nothing without an event name or request type.
  std::optional<platform::json::Object> trackWithEventNameRequestTypeSourceType(
      const std::optional<std::string>& eventName, const std::optional<std::string>& requestType,
      const std::string& sourceType);
  const std::optional<platform::json::Object>& lastTrackedRecord() const { return lastTrackedRecord_; }
  const std::optional<std::string>& lastTrackedEventName() const { return lastTrackedEventName_; }

  // GMT, "en_US_POSIX", "yyyy-MM-dd HH:mm:ss".
  static platform::DateFormatter getDateFormatter();

  // Asking the operating system (the push framework's requestPermissions).
  void setOSPermissionRequester(std::function<void()> requester) { osPermissionRequester_ = std::move(requester); }
  void requestOSPermissions();
  // Opens the app's page of the phone's settings.
  static void openOSSettings();

 private:
  uint64_t startTimeInDays_ = DefaultStartTimeInDays;
  uint64_t maxTimeInDays_ = DefaultMaxTimeInDays;
  std::optional<platform::json::Object> lastTrackedRecord_;
  std::optional<std::string> lastTrackedEventName_;
  std::function<void()> osPermissionRequester_;
};
