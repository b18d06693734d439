#pragma once
// The short subtitle of a favourite composed on the device from its vertical, buying mode, sold quantity and
// attributes (the list itself shows the server's "extraInfo"):
//
//   "CORE"  the auction word, or "<bids> sold"
//   "MOT"   "<year> | <km grouped with '.'> Km", or the year alone; on site VDV the first year only
//   "RES"   "<area> m² | <rooms> amb | <operation or type>" (nothing without area and rooms)
//
// Attributes match by the ending of their id (ids carry a site prefix). Class operations only.

#include <optional>
#include <string>
#include <vector>

#include "VDMyBookmarks/Models/VDMyBookmarksItem.h"

class VDMyBookmarksItemUtils {
 public:
  static std::optional<std::string> extraInfoForItem(const VDMyBookmarksItem& item);
  static std::string extraInfoForCoreItem(const VDMyBookmarksItem& item);
  static std::optional<std::string> extraInfoForMotorItem(const VDMyBookmarksItem& item);
  static std::optional<std::string> extraInfoForEstateItem(const VDMyBookmarksItem& item);
  static std::optional<std::vector<std::string>> commonAttributesOfEstateItem(const VDMyBookmarksItem& item);
  static std::optional<std::string> attributeValueForAttributeIdSuffixOfItem(const std::string& suffix,
                                                                            const VDMyBookmarksItem& item);
};
