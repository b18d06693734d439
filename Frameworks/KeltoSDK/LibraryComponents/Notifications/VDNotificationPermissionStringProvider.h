#pragma once
// The texts of the push-permission prompts: table "VDNotificationBannerLocalizable" of the framework's nested
// bundle "VDNotificationPermission", in the site's language. A missing key gives the key.

#include <string>

class VDNotificationPermissionStringProvider {
 public:
  static std::string localizedString(const std::string& key);
};
