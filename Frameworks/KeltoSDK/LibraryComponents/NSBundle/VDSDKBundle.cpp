#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

platform::Ref<platform::Bundle> VDSDKBundle::bundle() { return VD_LIBRARY_BUNDLE(); }

platform::Ref<platform::Bundle> VDSDKBundle::nestedBundleNamed(const std::string& name) {
  auto path = bundle()->pathForResource(name, "bundle");
  if (!path) return nullptr;
  return platform::Bundle::atPath(*path);
}

std::string VDSDKBundle::localizedString(const std::string& key, const std::string& table,
                                         const std::string& nestedBundleName) {
  return vd_localizedStringFromTableInBundle(key, table, nestedBundleNamed(nestedBundleName));
}

platform::PropertyValue::Dictionary VDSDKBundle::dictionaryFromPlist(const platform::Ref<platform::Bundle>& bundle,
                                                                     const std::string& name) {
  if (!bundle) return {};
  auto path = bundle->pathForResource(name, "plist");
  if (!path) return {};
  auto bytes = platform::files::readFile(*path);
  if (!bytes) {
    platform::log::warning("KeltoSDK", "cannot read " + name + ".plist: " + bytes.error().localizedDescription());
    return {};
  }
  auto value = platform::parsePlist(*bytes);
  if (!value) {
    platform::log::warning("KeltoSDK", "damaged " + name + ".plist: " + value.error().localizedDescription());
    return {};
  }
  if (auto* dictionary = value->get<platform::PropertyValue::Dictionary>()) return *dictionary;
  platform::log::warning("KeltoSDK", name + ".plist is not a dictionary");
  return {};
}
