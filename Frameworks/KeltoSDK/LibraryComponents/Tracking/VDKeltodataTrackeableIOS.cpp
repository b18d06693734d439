#include "KeltoSDK/LibraryComponents/Tracking/VDKeltodataTrackeableIOS.h"

#include "Device/Hardware/Device.h"
#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDAuthentication/Manager/VDAuthenticationManager.h"

VD_REGISTER_CLASS(VDKeltodataTrackeableIOS, Object);

std::optional<std::string> VDKeltodataTrackeableIOS::getBusiness() { return std::string("vendaro"); }

std::optional<std::string> VDKeltodataTrackeableIOS::getVersion() {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey("CFBundleShortVersionString");
  if (!value) return std::nullopt;
  if (const auto* text = value->get<std::string>()) return *text;
  return std::nullopt;
}

std::optional<std::string> VDKeltodataTrackeableIOS::getAppId() { return VDSDKAppId(); }

std::optional<std::string> VDKeltodataTrackeableIOS::getSite() {
  return VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("UNKNOWN");
}

std::optional<std::string> VDKeltodataTrackeableIOS::getUserId() {
  auto session = VDAuthenticationManager::sharedInstance()->getSession();
  return session ? session->userId() : std::nullopt;
}

std::optional<std::string> VDKeltodataTrackeableIOS::getUserNickname() {
  auto session = VDAuthenticationManager::sharedInstance()->getSession();
  return session ? session->nickname() : std::nullopt;
}

std::optional<std::string> VDKeltodataTrackeableIOS::getUniqueId() {
  // The platform's device object is made for the main loop; the tracker asks from its own queue.
  std::lock_guard lock(uniqueIdMutex_);
  return platform::Device::current()->identifierForVendor();
}
