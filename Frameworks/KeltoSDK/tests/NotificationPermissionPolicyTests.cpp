#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionHelper.h"
#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionStringProvider.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNotifications/Notifications/VDNotificationManager.h"
#include "VDNotifications/Notifications/VDNotificationManagerConfiguration.h"
#include "Testing/Fixture.h"
#include "UI/Application/DeviceSettings.h"

using platform::Clock;
using platform::dateByAdding;

namespace {

constexpr double kDay = 86400;
const std::string kType = "MY_LISTINGS_BANNER";

// The user refuses (or accepts) on a prompt of `type` now, as the prompts record it.
void refuse(const std::string& type) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  helper->updateLastRequestedDate(type);
  helper->updateNextRetry(type);
}
void accept(const std::string& type) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  helper->updateLastRequestedDate(type);
  helper->resetRetries(type);
}
// Days until the place of `type` may ask again (checked one second before and at the moment).
double pauseInDays(const std::string& type) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  auto next = helper->nextPermissionRequestFromDate(defaults->retriesRequestPermissionForNotifications(type),
                                                    *defaults->lastDateRequestedPermissionForNotifications(type));
  return platform::timeIntervalBetween(Clock::now(), next) / kDay;
}

}  // namespace

TEST(NotificationPermissionPolicy, PausesGrowWithEachRefusalUpToTheCap) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  EXPECT_FALSE(helper->ignorePermissionRequestForType(kType));
  std::vector<double> pauses;
  for (int i = 0; i < 5; ++i) {
    refuse(kType);
    pauses.push_back(pauseInDays(kType));
  }
  EXPECT_EQ(pauses, (std::vector<double>{14, 28, 42, 56, 56}));

  accept(kType);
  EXPECT_EQ(VDCoreUserDefaults::coreUserDefaults()->retriesRequestPermissionForNotifications(kType), 1u);
  EXPECT_EQ(pauseInDays(kType), 14);
  refuse(kType);
  EXPECT_EQ(pauseInDays(kType), 28);

  helper->setMaxTimeInDays(7);
  EXPECT_EQ(pauseInDays(kType), 7);
}

TEST(NotificationPermissionPolicy, SkipsOnlyWhileStrictlyBeforeTheNextAllowedDate) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  auto start = Clock::now();
  refuse(kType);
  EXPECT_TRUE(helper->ignorePermissionRequestForType(kType));
  EXPECT_FALSE(helper->ignorePermissionRequestForType("QUESTIONS_ASKED"));  // another place is not delayed
  Clock::setVirtualNow(dateByAdding(start, 14 * kDay - 1));
  EXPECT_TRUE(helper->ignorePermissionRequestForType(kType));
  Clock::setVirtualNow(dateByAdding(start, 14 * kDay));
  EXPECT_FALSE(helper->ignorePermissionRequestForType(kType));

  // A date with no retry stored: no pause. Retries with no date: never decided, never skipped.
  auto defaults = VDCoreUserDefaults::coreUserDefaults();
  defaults->setLastDateRequestedPermissionForNotificationsForType(Clock::now(), std::string("ZERO"));
  EXPECT_FALSE(helper->ignorePermissionRequestForType("ZERO"));
  defaults->setRetriesRequestPermissionForNotificationsForType(9, std::string("NEVER"));
  EXPECT_FALSE(helper->ignorePermissionRequestForType("NEVER"));
}

TEST(NotificationPermissionPolicy, AMissingRequestTypeIsRefusedAndStoresNothing) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  EXPECT_TRUE(helper->ignorePermissionRequestForType(std::nullopt));
  helper->resetRetries(std::nullopt);
  EXPECT_FALSE(helper->trackWithEventNameRequestTypeSourceType(VDNotificationPermissionAcceptEvent, std::nullopt, "X"));
  EXPECT_FALSE(helper->trackWithEventNameRequestTypeSourceType(std::nullopt, kType, "X"));
  auto failed = platform::failedAssertions();
  EXPECT_NE(std::find(failed.begin(), failed.end(), "permissionRequestType must be non nil"), failed.end());
  EXPECT_NE(std::find(failed.begin(), failed.end(), "requestType must be non nil"), failed.end());
  EXPECT_NE(std::find(failed.begin(), failed.end(), "eventName must be non nil"), failed.end());
}

TEST(NotificationPermissionPolicy, PermissionFollowsThePhoneSettingsAndTheRecordShowsTheStateBefore) {
  auto helper = VDNotificationPermissionHelper::sharedInstance();
  auto settings = platform::DeviceSettings::shared();
  settings->notificationStatus = platform::NotificationAuthorizationStatus::Denied;
  EXPECT_FALSE(helper->hasPermissionForNotifications());
  EXPECT_FALSE(helper->hasPermissionToBadgeApp());
  settings->notificationStatus = platform::NotificationAuthorizationStatus::Authorized;
  EXPECT_TRUE(helper->hasPermissionForNotifications());
  EXPECT_TRUE(helper->hasPermissionToBadgeApp());

  auto first = helper->trackWithEventNameRequestTypeSourceType(VDNotificationPermissionCancelEvent, kType,
                                                               "NOTIFICATION_BANNER");
  ASSERT_TRUE(first);
  EXPECT_EQ(platform::json::stringify(*first),
            R"({"type":"NOTIFICATION_BANNER","retries":0,"current_device_date":"2026-01-15 12:00:00",)"
            R"("has_permission":"true"})");
  refuse(kType);
  auto second = helper->trackWithEventNameRequestTypeSourceType(VDNotificationPermissionCancelEvent, kType, "S");
  EXPECT_EQ(second->at("retries").as_uint64(), 1u);
  EXPECT_EQ(second->at("last_date").as_string(), "2026-01-15 12:00:00");
  EXPECT_EQ(helper->lastTrackedEventName(), VDNotificationPermissionCancelEvent);
}

TEST(NotificationPermissionPolicy, PromptTextsComeFromTheFrameworkTable) {
  EXPECT_EQ(VDNotificationPermissionStringProvider::localizedString("NOTIFICATIONS_PERMISSION_CANCEL_BUTTON_TEXT"),
            "Not now");
  EXPECT_EQ(VDNotificationPermissionStringProvider::localizedString("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

namespace {
struct RecordingPushSetUp : VDNotificationManagerDelegate {
  int registrations = 0;
  void registerNotifications() override { ++registrations; }
};
}  // namespace

TEST(NotificationPermissionPolicy, AskingTheSystemGoesThroughThePushManager) {
  auto setUp = std::make_shared<RecordingPushSetUp>();
  auto configuration = std::make_shared<VDNotificationManagerConfiguration>();
  configuration->setDelegate(setUp);
  VDNotificationManager::sharedInstance()->configure(configuration);

  VDNotificationPermissionHelper::sharedInstance()->requestOSPermissions();
  EXPECT_EQ(setUp->registrations, 1);
}
