#include "VDCommons/Extensions/VDDeviceExtensions.h"

std::string platformString(const platform::Device& device) { return device.platformString(); }

std::string platformString() {
  auto device = platform::Device::current();
  return device ? platformString(*device) : std::string();
}
