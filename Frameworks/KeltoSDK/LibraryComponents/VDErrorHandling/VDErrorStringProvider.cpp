#include "KeltoSDK/LibraryComponents/VDErrorHandling/VDErrorStringProvider.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

std::string VDErrorStringProvider::localizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, kVDErrorLocalizableTable, kVDErrorLocalizationBundleName);
}
