#include "VDOnDemandResources/Models/VDODLocaleProvider.h"

#include <algorithm>

#include "Foundation/Bundles/Languages.h"

VD_REGISTER_CLASS(VDODDefaultLocaleProvider, Object);

platform::Ref<VDODDefaultLocaleProvider> VDODDefaultLocaleProvider::provider() {
  return std::make_shared<VDODDefaultLocaleProvider>();
}

std::string VDODDefaultLocaleProvider::currentLocale() const {
  auto preferred = platform::languages::preferred();
  if (preferred.empty()) return {};
  std::string identifier = platform::languages::normalizedTag(preferred.front());
  std::replace(identifier.begin(), identifier.end(), '-', '_');
  return identifier;
}
