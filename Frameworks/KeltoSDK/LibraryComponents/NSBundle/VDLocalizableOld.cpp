#include "KeltoSDK/LibraryComponents/NSBundle/VDLocalizableOld.h"

#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"

void VDLocalizableOld::setLanguage() {
  vd_setLanguage(VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite().value_or(""));
}

platform::Ref<platform::Bundle> VDLocalizableOld::vd_localizableBundleWithName(const std::string& name) {
  auto path = platform::Bundle::main()->pathForResource(name, "bundle");
  if (!path) return nullptr;
  auto bundle = platform::Bundle::atPath(*path);
  if (!bundle) return nullptr;
  auto language = VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite().value_or("");
  std::string prefix = language.substr(0, language.find('-'));
  if (prefix.empty()) return bundle;
  if (auto lproj = bundle->pathForResource(prefix, "lproj")) {
    if (auto localized = platform::Bundle::atPath(*lproj)) return localized;
  }
  return bundle;
}
