#include "VDCheckout/Common/Utils/VDCheckoutLocalized.h"

#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCommons/Extensions/VDBundleExtensions.h"

namespace {

// The text of `key` in string table `table` of the checkout bundle's sub-bundle `subBundle`.
std::string lookUp(const std::string& key, const std::string& subBundle, const std::string& table) {
  platform::Ref<platform::Bundle> strings;
  if (auto bundle = VDCheckoutBundle::bundle())
    if (auto path = bundle->pathForResource(subBundle, "bundle")) strings = platform::Bundle::atPath(*path);
  return vd_localizedStringFromTableInBundle(key, table, strings);
}

}  // namespace

std::string VDCheckoutCommonLocalized::localizedString(const std::string& key) {
  return lookUp(key, "VDCheckoutCommonStrings", "VDCheckoutCommonLocalizable");
}

std::string VDCheckoutLocalized::localizedString(const std::string& key) {
  return lookUp(key, "VDCheckoutStrings", "VDCheckoutLocalizable");
}
