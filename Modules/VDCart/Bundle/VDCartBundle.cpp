#include "VDCart/Bundle/VDCartBundle.h"

#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

platform::Ref<platform::Bundle> VDCartBundle::cartBundle() { return VD_LIBRARY_BUNDLE(); }

std::string VDCartBundle::localizedString(const std::string& key) {
  platform::Ref<platform::Bundle> strings;
  if (auto path = cartBundle()->pathForResource(kVDCartStringsBundle, "bundle")) {
    strings = platform::Bundle::atPath(*path);
  }
  return vd_localizedStringFromTableInBundle(key, kVDCartStringsTable, strings);
}
