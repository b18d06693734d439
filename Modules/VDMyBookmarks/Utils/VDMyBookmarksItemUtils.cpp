#include "VDMyBookmarks/Utils/VDMyBookmarksItemUtils.h"

#include <cstdlib>

#include "Foundation/Text/NumberFormatter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDMyBookmarks/Utils/VDMyBookmarksSupport.h"

namespace {

bool endsWith(const std::optional<std::string>& text, const std::string& suffix) {
  return text && text->size() >= suffix.size() &&
         text->compare(text->size() - suffix.size(), suffix.size(), suffix) == 0;
}

long long leadingInteger(const std::optional<std::string>& text) {
  return text ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

// The value of the last attribute whose id ends with `suffix`.
std::optional<std::string> lastValue(const VDMyBookmarksItem& item, const std::string& suffix) {
  std::optional<std::string> value;
  for (const auto& attribute : item.attributes)
    if (endsWith(attribute->attributeId, suffix)) value = attribute->valueName;
  return value;
}

std::string siteId() { return VDCoreUserDefaults::coreUserDefaults()->siteId().value_or(""); }

}  // namespace

std::optional<std::string> VDMyBookmarksItemUtils::extraInfoForItem(const VDMyBookmarksItem& item) {
  switch (item.vertical) {
    case 1: return extraInfoForCoreItem(item);
    case 3: return extraInfoForMotorItem(item);
    case 4: return extraInfoForEstateItem(item);
    default: return std::nullopt;
  }
}

std::string VDMyBookmarksItemUtils::extraInfoForCoreItem(const VDMyBookmarksItem& item) {
  if (item.buyingMode == 0) return VDMyBookmarksStringProvider::localizedString("Subasta");
  long long sold = leadingInteger(item.bids);
  std::string word = VDMyBookmarksStringProvider::localizedString(sold <= 1 ? "ItemUtilsVendido" : "ItemUtilsVendidos");
  return item.bids.value_or("0") + " " + word;
}

std::optional<std::string> VDMyBookmarksItemUtils::extraInfoForMotorItem(const VDMyBookmarksItem& item) {
  if (siteId() == "VDV") return attributeValueForAttributeIdSuffixOfItem("YEAR", item);
  auto year = lastValue(item, "YEAR");
  auto kilometres = lastValue(item, "KMTS");
  if (!year) return std::nullopt;
  if (!kilometres) return *year;
  platform::NumberFormatter formatter(platform::NumberStyle::Decimal, "en_US");
  formatter.setUsesGroupingSeparator(true);
  formatter.setGroupingSeparator(".");
  formatter.setGroupingSize(3);
  formatter.setMaximumFractionDigits(0);
  return *year + " | " + formatter.stringFromInteger(leadingInteger(kilometres)) + " Km";
}

std::optional<std::vector<std::string>> VDMyBookmarksItemUtils::commonAttributesOfEstateItem(
    const VDMyBookmarksItem& item) {
  std::string site = siteId();
  std::string rooms = (site == "VDB" || site == "VDU") ? "DORMQTYB" : "AMBQTY";
  std::string third = site == "VDB" ? "TIPO" : "OPERACION";
  auto area = lastValue(item, "MTRS");
  auto roomCount = lastValue(item, rooms);
  auto thirdPart = lastValue(item, third);
  if (!area || !roomCount) return std::nullopt;
  std::vector<std::string> parts{std::to_string(static_cast<int32_t>(leadingInteger(area))) + " m²",
                                 *roomCount + " amb"};
  if (thirdPart) parts.push_back(*thirdPart);
  return parts;
}

std::optional<std::string> VDMyBookmarksItemUtils::extraInfoForEstateItem(const VDMyBookmarksItem& item) {
  auto parts = commonAttributesOfEstateItem(item);
  if (!parts || parts->empty()) return std::nullopt;
  std::string text;
  for (const auto& part : *parts) text += (text.empty() ? "" : " | ") + part;
  return text;
}

std::optional<std::string> VDMyBookmarksItemUtils::attributeValueForAttributeIdSuffixOfItem(
    const std::string& suffix, const VDMyBookmarksItem& item) {
  for (const auto& attribute : item.attributes)
    if (endsWith(attribute->attributeId, suffix)) return attribute->valueName;
  return std::nullopt;
}
