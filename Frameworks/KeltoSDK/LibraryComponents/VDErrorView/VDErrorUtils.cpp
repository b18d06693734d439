#include "KeltoSDK/LibraryComponents/VDErrorView/VDErrorUtils.h"

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

VDErrorType VDErrorUtils::errorTypeFromCode(int64_t code) {
  if (code >= 400 && code < 500) return VDErrorTypeService;
  if (code == -1001) return VDErrorTypeTimeout;
  return VDErrorTypeOther;
}

std::string VDErrorUtils::localizedString(const std::string& key) {
  return VDSDKBundle::localizedString(key, kVDGenericErrorLocalizableTable, kVDGenericErrorLocalizationBundleName);
}
