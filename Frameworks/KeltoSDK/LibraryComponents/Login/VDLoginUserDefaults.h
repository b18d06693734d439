#pragma once
// The user name of the last login on this device (user name, e-mail address or a new account's nickname), in the
// commons store "login" under "username". Only the name is kept: never a password or a token.

#include <optional>
#include <string>

#include "VDCommons/UserDefaults/VDUserDefaults.h"

inline const std::string kVDLoginUserDefaultsIdentifier = "login";
inline const std::string kVDLoginUserDefaultsUsernameKey = "username";

class VDLoginUserDefaults : public VDUserDefaults {
  VD_OBJECT(VDLoginUserDefaults)

 public:
  VDLoginUserDefaults();
  static platform::Ref<VDLoginUserDefaults> loginUserDefaults();

  // Nothing when none is stored.
  std::optional<std::string> username() const;
  // A nil or empty name leaves the stored one unchanged.
  void setUsername(const std::optional<std::string>& username);
};
