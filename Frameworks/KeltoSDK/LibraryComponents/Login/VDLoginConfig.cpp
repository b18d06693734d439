#include "KeltoSDK/LibraryComponents/Login/VDLoginConfig.h"

#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDLoginConfig, Object);

VDLoginConfig::VDLoginConfig(const platform::json::Object& dictionary)
    : recoveryPasswordUrl_(vd_stringForKey(dictionary, "recovery_password_url")) {
  const auto* flag = vd_objectForKey(dictionary, "facebook_registration");
  facebookRegistration_ = flag && flag->is_bool() && flag->get_bool();
}

platform::Ref<VDLoginConfig> VDLoginConfig::configForSite(const std::optional<std::string>& siteId) {
  if (!siteId) return nullptr;
  auto sites = VDSDKBundle::dictionaryFromPlist(VDSDKBundle::nestedBundleNamed(kVDLoginResourceBundleName),
                                                kVDLoginConfigResource);
  auto it = sites.find(*siteId);
  if (it == sites.end()) return nullptr;
  auto json = it->second.toJson();
  if (!json.is_object()) return nullptr;
  return std::make_shared<VDLoginConfig>(json.as_object());
}
