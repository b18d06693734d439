#include "KeltoSDK/LibraryComponents/OnDemandResources/VDSDKLocaleProvider.h"

#include <algorithm>

#include "Foundation/Bundles/Bundle.h"
#include "KeltoSDK/LibraryComponents/SiteInternationalization/VDSiteInternationalization.h"

platform::Ref<VDSDKLocaleProvider> VDSDKLocaleProvider::provider() { return std::make_shared<VDSDKLocaleProvider>(); }

std::string VDSDKLocaleProvider::currentLocale() const {
  auto language = VDSiteInternationalization::sharedSiteInternationalization()->getLanguageBasedOnSite();
  if (!language) {
    auto preferred = platform::Bundle::preferredLanguages();
    language = preferred.empty() ? std::string() : preferred.front();
  }
  std::string identifier = *language;
  std::replace(identifier.begin(), identifier.end(), '-', '_');
  return identifier;
}
