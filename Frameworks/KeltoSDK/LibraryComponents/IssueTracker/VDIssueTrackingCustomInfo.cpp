#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackingCustomInfo.h"

#include <mutex>
#include <vector>

#include "Device/Hardware/Device.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

void VDIssueTrackingCustomInfo::addAlwaysToGlobalTabKeyWithValue(const std::string& key,
                                                                 const std::optional<std::string>& value) {
  VDIssueTracker::addAlwaysTabWithKeyAndValue(kVDIssueTrackingGlobalTab, key, value);
}

void VDIssueTrackingCustomInfo::updateSiteId() {
  addAlwaysToGlobalTabKeyWithValue(kVDIssueTrackingSiteIdKey, VDCoreUserDefaults::coreUserDefaults()->siteId());
}

void VDIssueTrackingCustomInfo::updateDeviceId() {
  addAlwaysToGlobalTabKeyWithValue(kVDIssueTrackingDeviceIdKey, platform::Device::current()->identifierForVendor());
}

void VDIssueTrackingCustomInfo::startCountrySelectedUpdate() {
  static std::mutex mutex;
  static std::vector<platform::Ref<platform::Object>> tokens;
  std::lock_guard lock(mutex);
  auto center = platform::NotificationCenter::defaultCenter();
  for (const auto& token : tokens) center->removeObserver(token.get());
  tokens.clear();
  for (const auto& name : {VDSDKCountryChangedNotification, VDSDKCountrySelectedNotification}) {
    tokens.push_back(center->addObserverForName(name, nullptr, [](const platform::Notification&) { updateSiteId(); }));
  }
}
