#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

std::string VDLoginLocalizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, kVDLoginStringTable, kVDLoginResourceBundleName);
}
