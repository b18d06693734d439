#include "VDVIP/Utils/VDVIPCountries.h"

#include <map>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace {

struct Table {
  std::map<std::string, std::string> names;
  int loads = 0;
};

Table& table() {
  static Table shared;
  static bool registered = [] {
    platform::registerReset("VDVIPCountries", [] { shared = Table{}; });
    return true;
  }();
  (void)registered;
  return shared;
}

std::map<std::string, std::string> readTable() {
  std::map<std::string, std::string> names;
  auto bundlePath = VDVIPUtils::vipBundle()->pathForResource("VDVIPStrings", "bundle");
  auto strings = bundlePath ? platform::Bundle::atPath(*bundlePath) : nullptr;
  auto path = strings ? strings->pathForResource("VDVipCountriesConfig", "plist") : std::nullopt;
  if (!path) return names;
  auto bytes = platform::files::readFile(*path);
  if (!bytes.ok()) return names;
  auto parsed = platform::parsePlist(*bytes);
  const auto* dictionary = parsed.ok() ? parsed->get<platform::PropertyValue::Dictionary>() : nullptr;
  if (!dictionary) return names;
  for (const auto& [siteId, name] : *dictionary) {
    if (const auto* text = name.get<std::string>()) names[siteId] = *text;
  }
  return names;
}

}  // namespace

std::optional<std::string> VDVIPCountries::countryNameBySiteId(const std::string& siteId) {
  platform::assertOnMainLoop();
  auto& shared = table();
  if (shared.names.empty()) {
    shared.names = readTable();
    ++shared.loads;
  }
  auto found = shared.names.find(siteId);
  if (found == shared.names.end()) return std::nullopt;
  return found->second;
}

int VDVIPCountries::loadCount() { return table().loads; }
