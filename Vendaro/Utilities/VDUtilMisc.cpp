// Reputation time, text fitting, bundle lists, picture addresses and app facts of VDUtil.

#include <cmath>
#include <limits>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Files/Files.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDKConstants.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "UI/Application/DeviceSettings.h"
#include "VDCommons/Extensions/VDStringExtensions.h"
#include "Vendaro/User/VDUser.h"
#include "Vendaro/Utilities/VDUtil.h"

namespace {

std::string localized(const std::string& key) { return platform::Bundle::main()->localizedString(key, "", ""); }

std::optional<std::string> infoString(const std::string& key) {
  auto value = platform::Bundle::main()->objectForInfoDictionaryKey(key);
  if (value && value->get<std::string>()) return *value->get<std::string>();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> VDUtil::getLocalizedUserTimeInSite(const VDUser& user) {
  if (!user.registration_date) return std::nullopt;
  auto s =
      static_cast<int64_t>(std::floor(platform::timeIntervalBetween(*user.registration_date, platform::Clock::now())));
  int64_t m = s / 60, h = m / 60, d = h / 24, mo = d / 30, y = mo / 12;
  struct Unit {
    int64_t count;
    const char* many;
    const char* one;
  };
  const Unit units[] = {{y, "REPUTACION_Years", "REPUTACION_OneYear"},
                        {mo, "REPUTACION_Month", "REPUTACION_OneMonth"},
                        {d, "REPUTACION_Day", "REPUTACION_OneDay"},
                        {h, "REPUTACION_Hours", "REPUTACION_OneHour"},
                        {m, "REPUTACION_Minutes", "REPUTACION_OneMinute"}};
  for (const auto& unit : units) {
    if (unit.count > 1) return std::to_string(unit.count) + " " + localized(unit.many);
    if (unit.count == 1) return "1 " + localized(unit.one);
  }
  if (s > 1) return std::to_string(s) + " " + localized("REPUTACION_Seconds");
  return std::to_string(s) + " " + localized("REPUTACION_OneSecond");
}

double VDUtil::fontSizeForTextInFrameWithMaximumFontSizeWithMinFontSize(const std::string& text,
                                                                        const platform::Rect& frame, int64_t maximum,
                                                                        int64_t minimum) {
  auto size = static_cast<double>(maximum);
  platform::Font font = platform::Font::system(size);
  while (size > static_cast<double>(minimum)) {
    font = platform::Font::system(size);
    platform::Size bounds{frame.size.width, static_cast<double>(std::numeric_limits<float>::max())};
    if (vd_boundingRectSizeWithSizeAndFont(text, bounds, font).height <= frame.size.height) break;
    size -= 1;
  }
  return font.size;
}

platform::Font VDUtil::fontBody() { return platform::Font::system(17); }

void VDUtil::setAccessibilityIdOfView(const std::string& accessibilityId, const platform::Ref<platform::Object>& view) {
  VDTestHelper::setAccessibilityIdForView(accessibilityId, view);
}

std::optional<VDUtil::Dictionary> VDUtil::variationsAttributeMap() { return loadPList("VariationAttributesMap"); }

std::optional<VDUtil::Array> VDUtil::getArgentinaProvinces() {
  auto path = platform::Bundle::main()->pathForResource("ProvincesArgentina", "plist");
  if (!path) return std::nullopt;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) return std::nullopt;
  auto list = platform::parsePlist(*bytes);
  if (!list) return std::nullopt;
  if (auto* array = list->get<Array>()) return std::move(*array);
  return std::nullopt;
}

std::vector<std::string> VDUtil::getArgentinaProvincesNames() {
  std::vector<std::string> names;
  for (const auto& province : getArgentinaProvinces().value_or(Array{})) {
    const auto* name = province.find("name");
    if (name && name->get<std::string>()) names.push_back(*name->get<std::string>());
  }
  return names;
}

std::string VDUtil::getHighQualityImageUrl(const platform::json::Object& item) {
  const auto* pictures = platform::json::arrayFor(item, "pictures");
  if (!pictures || pictures->empty()) return std::string();
  return platform::json::stringFor((*pictures)[0], "url").value_or(std::string());
}

std::optional<std::string> VDUtil::getImageUrlFromDictionary(const platform::json::Object& urlsBySize) {
  double scale = platform::DeviceSettings::shared()->screenScale;
  const char* key = scale == 1 ? "100x" : (scale == 2 ? "200x" : "300x");
  return platform::json::stringFor(urlsBySize, key);
}

std::string VDUtil::getAppId() { return VDSDKAppId(); }

std::string VDUtil::getClientSecret() { return VDSDKAppSecret(); }

std::optional<std::string> VDUtil::getBundleVersion() { return infoString("CFBundleVersion"); }

std::optional<std::string> VDUtil::getBundleShortVersion() { return infoString("CFBundleShortVersionString"); }
