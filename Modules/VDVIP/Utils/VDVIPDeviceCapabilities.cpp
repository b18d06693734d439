#include "VDVIP/Utils/VDVIPDeviceCapabilities.h"

#include <algorithm>

#include "Foundation/Url/Url.h"
#include "UI/Application/Application.h"

bool VDVIPDeviceCapabilities::vdvip_canMakeCalls() {
  return platform::Application::shared()->canOpenURL("telprompt://11111111111");
}

void VDVIPDeviceCapabilities::vdvip_askForCall(const std::string& phone) {
  if (!vdvip_callWithSchemePhone("telprompt", phone)) return;
}

void VDVIPDeviceCapabilities::vdvip_callTo(const std::string& phone) {
  if (!vdvip_callWithSchemePhone("tel", phone)) return;
}

bool VDVIPDeviceCapabilities::vdvip_callWithSchemePhone(const std::string& scheme, const std::string& phone) {
  std::string number;
  for (char c : phone) {
    if ((c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#' || c == ',') number += c;
  }
  if (std::none_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  std::string url = scheme + "://" + platform::percentEncode(number, platform::Allowed::Host);
  if (!platform::Url::parse(url)) return false;
  platform::Application::shared()->openURL(url);
  return true;
}
