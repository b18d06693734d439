#pragma once
// The phone the app runs on: its names and system version (from DeviceSettings), the vendor identifier,
// and the orientation.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Objects/Object.h"
#include "UI/Application/DeviceSettings.h"

namespace platform {

// Posted on the default centre (object: the Device) when setOrientation changes the orientation.
inline const std::string kDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

enum class UserInterfaceIdiom { Phone, Pad };

class Device : public Object {
  VD_OBJECT(Device)
 public:
  static Ref<Device> current();

  std::string name() const;
  std::string model() const;
  std::string localizedModel() const { return model(); }
  std::string systemName() const;
  std::string systemVersion() const;
  // The hardware model identifier ("x86_64" on the stand-in by default).
  std::string platformString() const;
  UserInterfaceIdiom userInterfaceIdiom() const { return UserInterfaceIdiom::Phone; }

  // An upper-case random (version 4) UUID, made once and kept in a file under the data directory: the
  // same after a restart, a new one after the data directory is wiped. Read (and, the first time,
  // written) on the first call; a file that does not hold a UUID is replaced.
  std::string identifierForVendor();

  DeviceOrientation orientation() const;
  // Sets the simulated orientation; posts kDeviceOrientationDidChangeNotification when it changes.
  void setOrientation(DeviceOrientation orientation);
  static bool isPortrait(DeviceOrientation o);
  static bool isLandscape(DeviceOrientation o);

 private:
  std::mutex identifierMutex_;  // the identifier is read from request-preparing threads too
  std::optional<std::string> identifierForVendor_;
};

// A new random UUID (RFC 4122 version 4) in upper case: "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
std::string makeUUIDString();
// True for the 8-4-4-4-12 hexadecimal form (either case).
bool isUUIDString(std::string_view text);

}  // namespace platform
