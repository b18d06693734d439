#include "KeltoSDK/LibraryComponents/IssueTracker/VDTrackingModuleMapping.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/IssueTracker/VDIssueTrackerVerticalMapping.h"

namespace {

using PrefixTable = std::vector<std::pair<std::string, std::string>>;  // prefix → module, longest prefix first

struct ModuleTable {
  std::mutex mutex;
  std::optional<PrefixTable> prefixes;
};

// Read once per run; the test fixture's reset makes the next look-up read the list again.
ModuleTable& moduleTable() {
  static ModuleTable* table = [] {
    auto* made = new ModuleTable;
    platform::registerReset("VDTrackingModuleMapping", [made] {
      std::lock_guard lock(made->mutex);
      made->prefixes.reset();
    });
    return made;
  }();
  return *table;
}

PrefixTable loadPrefixes() {
  PrefixTable table;
  auto path = platform::Bundle::main()->pathForResource(kContextPlistName, kPlistExtention);
  if (!path) return table;
  auto bytes = platform::files::readFile(*path);
  auto plist = bytes ? platform::parsePlist(*bytes) : platform::Result<platform::PropertyValue>(bytes.error());
  if (!plist) {
    platform::log::warning("VDTrackingModuleMapping",
                           "Unreadable module list: " + plist.error().localizedDescription());
    return table;
  }
  const auto* prefixes = plist->find(kPrefixKey);
  const auto* dictionary = prefixes ? prefixes->get<platform::PropertyValue::Dictionary>() : nullptr;
  if (!dictionary) return table;
  for (const auto& [prefix, module] : *dictionary) {
    if (const auto* name = module.get<std::string>()) table.emplace_back(prefix, *name);
  }
  std::stable_sort(table.begin(), table.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return table;
}

}  // namespace

std::string VDTrackingModuleMapping::getModuleFromClassName(const std::string& className) {
  auto& table = moduleTable();
  std::lock_guard lock(table.mutex);
  if (!table.prefixes) table.prefixes = loadPrefixes();
  for (const auto& [prefix, module] : *table.prefixes) {
    if (className.compare(0, prefix.size(), prefix) == 0) return module;
  }
  return kVDTrackingModuleDefault;
}

std::string VDTrackingModuleMapping::getModuleFromClassNameVdVertical(const std::string& className, int64_t vertical) {
  return getModuleFromClassName(className) + " - " + VDIssueTrackerVerticalMapping::verticalName(vertical);
}
