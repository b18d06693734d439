#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDLoginUserDefaults, VDUserDefaults);

VDLoginUserDefaults::VDLoginUserDefaults() : VDUserDefaults(kVDLoginUserDefaultsIdentifier) {}

platform::Ref<VDLoginUserDefaults> VDLoginUserDefaults::loginUserDefaults() {
  static platform::SharedInstance<VDLoginUserDefaults> shared("VDLoginUserDefaults");
  return shared.get();
}

std::optional<std::string> VDLoginUserDefaults::username() const {
  return stringForKey(kVDLoginUserDefaultsUsernameKey);
}

void VDLoginUserDefaults::setUsername(const std::optional<std::string>& username) {
  if (!username || username->empty()) return;
  setObjectForKey(*username, kVDLoginUserDefaultsUsernameKey);
}
