#include "Device/Hardware/Device.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <random>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"

namespace platform {
namespace {

files::Path identifierFile() { return files::libraryDirectory() / "Device" / "identifierForVendor"; }

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string makeUUIDString() {
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 8) {
    uint64_t r = engine();
    for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<uint8_t>(r >> (8 * j));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

bool isUUIDString(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

Ref<Device> Device::current() {
  static SharedInstance<Device> instance("Device");
  return instance.get();
}

std::string Device::name() const { return DeviceSettings::shared()->deviceName; }
std::string Device::model() const { return DeviceSettings::shared()->model; }
std::string Device::systemName() const { return DeviceSettings::shared()->systemName; }
std::string Device::systemVersion() const { return DeviceSettings::shared()->systemVersion; }
std::string Device::platformString() const { return DeviceSettings::shared()->platformString; }

std::string Device::identifierForVendor() {
  std::lock_guard lock(identifierMutex_);
  if (identifierForVendor_) return *identifierForVendor_;
  auto path = identifierFile();
  if (auto stored = files::readFile(path); stored.ok()) {
    std::string_view text = stored.value();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (isUUIDString(text)) {
      identifierForVendor_ = upper(text);
      return *identifierForVendor_;
    }
    log::warning("device", "replacing an unreadable vendor identifier file");
  }
  identifierForVendor_ = makeUUIDString();
  if (auto written = files::writeAtomically(path, *identifierForVendor_); !written.ok()) {
    // Still usable for this run; the next run makes a new one.
    log::error("device", "cannot store the vendor identifier: " + written.error().localizedDescription());
  }
  return *identifierForVendor_;
}

DeviceOrientation Device::orientation() const { return DeviceSettings::shared()->orientation; }

void Device::setOrientation(DeviceOrientation orientation) {
  auto settings = DeviceSettings::shared();
  if (settings->orientation == orientation) return;
  settings->orientation = orientation;
  NotificationCenter::defaultCenter()->postNotificationName(kDeviceOrientationDidChangeNotification, self<Object>(),
                                                            {{"orientation", toString(orientation)}});
}

bool Device::isPortrait(DeviceOrientation o) {
  return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
}

bool Device::isLandscape(DeviceOrientation o) {
  return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

VD_REGISTER_ABSTRACT_CLASS(Device, Object);

}  // namespace platform
