#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"

#include <cstdlib>

#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

std::string VDSDKAppId() { return VDNetworkingEnvironment::appId(); }

std::string VDSDKAppSecret() { return VDNetworkingEnvironment::appSecret(); }

std::string VDSDKCrashReporterApiKey() {
  if (const char* value = std::getenv(kVDSDKCrashReporterApiKeyVariable.c_str()); value && *value) return value;
  auto entry = VDSDKBundle::bundle()->objectForInfoDictionaryKey(kVDSDKCrashReporterApiKeyInfoKey);
  if (entry) {
    if (auto* text = entry->get<std::string>()) return *text;
  }
  return {};
}

std::string VDSDKMobileLocalApiUrl() { return VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile); }
