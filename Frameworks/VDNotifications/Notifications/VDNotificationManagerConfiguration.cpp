#include "VDNotifications/Notifications/VDNotificationManagerConfiguration.h"

#include <cstdio>
#include <cstdlib>

#include "Device/Hardware/Device.h"
#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Time/Calendar.h"
#include "Foundation/Time/Clock.h"
#include "VDCommons/Extensions/VDDeviceExtensions.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"

std::optional<std::string> VDNotificationManagerDefaultDatasource::getPlatform() {
  std::string text = platformString();
  for (char& c : text) {
    if (c == ';' || c == '/' || c == '(' || c == ')') c = '#';
  }
  return text.empty() ? VDUnknownValue : text;
}

std::optional<std::string> VDNotificationManagerDefaultDatasource::getAppVersion() {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (!value) return std::nullopt;
  if (const auto* text = value->get<std::string>()) return *text;
  return std::nullopt;
}

std::optional<std::string> VDNotificationManagerDefaultDatasource::getOsVersion() {
  const std::string version = platform::Device::current()->systemVersion();
  long parts[3] = {0, 0, 0};
  const char* cursor = version.c_str();
  for (int i = 0; i < 3 && *cursor; ++i) {
    char* end = nullptr;
    parts[i] = std::strtol(cursor, &end, 10);
    if (end == cursor) break;
    cursor = end;
    if (*cursor != '.') break;
    ++cursor;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%ld.%ld.%ld", parts[0], parts[1], parts[2]);
  return std::string(buffer);
}

std::optional<std::string> VDNotificationManagerDefaultDatasource::getTimezoneOffset() {
  std::optional<platform::Calendar> calendar;
  if (const char* zone = std::getenv("TZ"); zone && *zone) calendar = platform::Calendar::inTimeZone(zone);
  if (!calendar) calendar = platform::Calendar::utc();
  int seconds = calendar->secondsFromGMT(platform::Clock::now());
  char sign = seconds < 0 ? '-' : '+';
  if (seconds < 0) seconds = -seconds;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%c%02d%02d", sign, seconds / 3600, (seconds % 3600) / 60);
  return std::string(buffer);
}

VDNotificationManagerConfiguration::VDNotificationManagerConfiguration()
    : defaultNotification_(VDNotificationDefaultPayload::staticClassName()),
      defaultDatasource_(std::make_shared<VDNotificationManagerDefaultDatasource>()) {}

void VDNotificationManagerConfiguration::registerNotificationForTypeWithClass(const std::string& type,
                                                                              const std::string& className) {
  if (type.empty()) {
    platform::assertionFailure("type must be non nil");
    return;
  }
  notificationByType_[type] = className;
}

void VDNotificationManagerConfiguration::registerNotificationActionForTypeWithClass(const std::string& type,
                                                                                    const std::string& className) {
  if (type.empty()) {
    platform::assertionFailure("type must be non nil");
    return;
  }
  notificationActionByType_[type] = className;
}

std::shared_ptr<VDNotificationManagerDatasource> VDNotificationManagerConfiguration::datasource() const {
  if (!datasourceSet_) return defaultDatasource_;
  return datasource_.lock();
}

VD_REGISTER_CLASS(VDNotificationManagerConfiguration, Object);
