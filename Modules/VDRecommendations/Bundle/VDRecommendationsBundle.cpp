#include "VDRecommendations/Bundle/VDRecommendationsBundle.h"

#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

platform::Ref<platform::Bundle> VDRecommendationsBundle::bundle() { return VD_LIBRARY_BUNDLE(); }

platform::Image VDRecommendationsBundle::imageNamed(const std::string& name) {
  if (auto found = bundle()->imageNamed(name)) return platform::Image::named(name, found->width, found->height);
  return platform::Image::named(name);
}

std::string VDRecommendationsBundle::localizedString(const std::string& key, const std::string& table) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = bundle()->pathForResource("VDRecommendationsStrings", "bundle")) {
    strings = platform::Bundle::atPath(*path);
  }
  return vd_localizedStringFromTableInBundle(key, table, strings);
}
