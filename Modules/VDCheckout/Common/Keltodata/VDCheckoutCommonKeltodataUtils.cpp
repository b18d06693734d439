#include "VDCheckout/Common/Keltodata/VDCheckoutCommonKeltodataUtils.h"

#include <map>

#include "VDCheckout/Common/Utils/VDCheckoutBundle.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

std::optional<std::string> VDCheckoutCommonKeltodataUtils::keltodataFilePathForFlow(const std::string& flow) {
  static const std::map<std::string, std::string> kTables = {
      {"cho", "choKeltodataPaths"},
      {"cart", "cartKeltodataPaths"},
  };
  auto it = kTables.find(flow);
  if (it == kTables.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> VDCheckoutCommonKeltodataUtils::getTrackPathForKey(const std::optional<std::string>& key) {
  if (!key) return std::nullopt;
  auto table = keltodataFilePathForFlow(key->substr(0, key->find('_')));
  if (!table) return std::nullopt;
  auto paths = VDCheckoutBundle::dictionaryFromPlist(*table);
  if (!paths) return std::nullopt;
  return vd_stringForKey(*paths, *key);
}
