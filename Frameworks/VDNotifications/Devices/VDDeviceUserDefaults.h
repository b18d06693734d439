#pragma once
// The push framework's persistent registration state: the last push token handed to the framework, the
// registration tasks still pending, and the moment of the last successful device registration. The values
// live in the standard user defaults under fixed keys, so every reader sees a write at once (the store writes
// each change to disk shortly after, on its own background queue, so no caller waits for the disk); safe from any
// thread.

#include <optional>
#include <string>

#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Time/Clock.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"

inline const std::string VDNotificationsTokenKey = "VDNotificationsTokenKey";
inline const std::string VDDeviceTokenTasksKey = "VDDeviceTokenTasks";
inline const std::string VDLastDevicePutDateKey = "VDLastDevicePutDate";

class VDDeviceUserDefaults : public VDUserDefaults {
  VD_OBJECT(VDDeviceUserDefaults)

 public:
  static platform::Ref<VDDeviceUserDefaults> deviceUserDefaults();
  VDDeviceUserDefaults();

  // The stored token; "" when none is stored.
  std::string notificationsToken() const;
  // Stores a non-empty token; an empty or absent one removes the stored token.
  void setNotificationsToken(const std::optional<std::string>& token);
  void removeNotificationsToken();

  // The stored task records (dictionaries, see VDDeviceTokenTask), unchanged; nothing when none are stored.
  std::optional<platform::PropertyValue::Array> deviceTokenTasks() const;
  void setDeviceTokenTasks(const platform::PropertyValue::Array& tasks);
  void removeDeviceTokenTasks();

  std::optional<platform::Date> lastDatePutDevices() const;
  void setLastDatePutDevices(platform::Date date);
  void removeLastDatePutDevices();
};
