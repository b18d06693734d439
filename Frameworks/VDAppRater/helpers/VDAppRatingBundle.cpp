#include "VDAppRater/helpers/VDAppRatingBundle.h"

#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

platform::Ref<platform::Bundle> VDAppRatingBundle::bundle() { return VD_LIBRARY_BUNDLE(); }

std::string VDAppRatingStringProvider::localizedString(const std::string& key) {
  return vd_localizedStringFromTableInBundle(key, kVDAppRaterStringsTable, VDAppRatingBundle::bundle());
}
