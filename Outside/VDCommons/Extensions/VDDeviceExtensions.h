#pragma once
// The hardware model identifier of a device ("x86_64" on the stand-in unless the device settings say
// otherwise); without an argument, of the current device.

#include <string>

#include "Device/Hardware/Device.h"

std::string platformString(const platform::Device& device);
std::string platformString();
