#pragma once
// Phone calls from the item page: whether the device can place calls, and dialling directly ("tel") or with
// the system's confirmation ("telprompt"). Only what a phone number can hold is dialled: digits and "+*#,";
// a text without digits dials nothing. Main loop.

#include <string>

class VDVIPDeviceCapabilities {
 public:
  static bool vdvip_canMakeCalls();
  static void vdvip_askForCall(const std::string& phone);
  static void vdvip_callTo(const std::string& phone);
  // False when nothing was dialled (no digits, or no URL could be made).
  static bool vdvip_callWithSchemePhone(const std::string& scheme, const std::string& phone);
};
