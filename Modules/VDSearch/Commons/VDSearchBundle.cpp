#include "VDSearch/Commons/VDSearchBundle.h"

#include "VDCommons/Extensions/VDBundleExtensions.h"

VD_REGISTER_LIBRARY_BUNDLE();

namespace {

platform::Ref<platform::Bundle> resourceBundle(const std::string& name) {
  auto path = vd_searchBundle()->pathForResource(name, "bundle");
  return path ? platform::Bundle::atPath(*path) : nullptr;
}

}  // namespace

platform::Ref<platform::Bundle> vd_searchBundle() { return VD_LIBRARY_BUNDLE(); }

platform::Ref<platform::Bundle> vd_searchCoreBundle() { return resourceBundle(kVDSearchCoreBundle); }

std::string VDSearchLocalizedString(const std::string& key) {
  return vd_localizedStringFromTableInBundle(key, kVDSearchStringsTable, vd_searchCoreBundle());
}

std::string VDSearchSuggestionsLocalizedString(const std::string& key) {
  return vd_localizedStringFromTableInBundle(key, kVDSearchSuggestionsStringsTable,
                                             resourceBundle(kVDSearchSuggestionBundle));
}
