#include "KeltoSDK/LibraryComponents/Notifications/VDNotificationPermissionStringProvider.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

std::string VDNotificationPermissionStringProvider::localizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, "VDNotificationBannerLocalizable", "VDNotificationPermission");
}
