#include "VDNotifications/Devices/VDDeviceUserDefaults.h"

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Testing/Reset.h"

using platform::UserDefaults;

platform::Ref<VDDeviceUserDefaults> VDDeviceUserDefaults::deviceUserDefaults() {
  static platform::SharedInstance<VDDeviceUserDefaults> shared("VDDeviceUserDefaults");
  return shared.get();
}

VDDeviceUserDefaults::VDDeviceUserDefaults() : VDUserDefaults("VDDeviceUserDefaultsIdentifier") {}

std::string VDDeviceUserDefaults::notificationsToken() const {
  return UserDefaults::standard()->stringForKey(VDNotificationsTokenKey).value_or("");
}

void VDDeviceUserDefaults::setNotificationsToken(const std::optional<std::string>& token) {
  if (!token || token->empty()) {
    removeNotificationsToken();
    return;
  }
  UserDefaults::standard()->set(VDNotificationsTokenKey, *token);
}

void VDDeviceUserDefaults::removeNotificationsToken() {
  UserDefaults::standard()->removeObject(VDNotificationsTokenKey);
}

std::optional<platform::PropertyValue::Array> VDDeviceUserDefaults::deviceTokenTasks() const {
  auto value = UserDefaults::standard()->object(VDDeviceTokenTasksKey);
  if (!value) return std::nullopt;
  if (const auto* array = value->get<platform::PropertyValue::Array>()) return *array;
  return std::nullopt;
}

void VDDeviceUserDefaults::setDeviceTokenTasks(const platform::PropertyValue::Array& tasks) {
  UserDefaults::standard()->set(VDDeviceTokenTasksKey, platform::PropertyValue(tasks));
}

void VDDeviceUserDefaults::removeDeviceTokenTasks() { UserDefaults::standard()->removeObject(VDDeviceTokenTasksKey); }

std::optional<platform::Date> VDDeviceUserDefaults::lastDatePutDevices() const {
  return UserDefaults::standard()->dateForKey(VDLastDevicePutDateKey);
}

void VDDeviceUserDefaults::setLastDatePutDevices(platform::Date date) {
  UserDefaults::standard()->set(VDLastDevicePutDateKey, date);
}

void VDDeviceUserDefaults::removeLastDatePutDevices() {
  UserDefaults::standard()->removeObject(VDLastDevicePutDateKey);
}

VD_REGISTER_CLASS(VDDeviceUserDefaults, VDUserDefaults);
