#pragma once
// The placeholder cards of a provisional page, built from the link's query and the provisional main info
// alone: description and questions (after the seller reputation when the link has "reputation_level") for a
// marketplace item; location, seller info, description, reviews and security tips (each under its own
// condition) for the other verticals. Cards of sectionType 1 are replaced by the real card of the same id.
//
// Links of the seller's profile and the security tips point at the item site's own web host: the link's
// "permalink" is outside input and never chooses a host. Ids go into card links encoded for their place.

#include "Foundation/Json/Json.h"
#include "VDVIP/Model/VDVIPMainInfo.h"
#include "VDVIP/Model/VDVIPSection.h"

class VDVIPPreloadedCardsLoader {
 public:
  static std::vector<platform::Ref<VDVIPSection>> preloadedSectionsWithMainInfoQueryDict(
      const VDVIPMainInfo& mainInfo, const platform::json::Object& query);
  static std::vector<platform::Ref<VDVIPSection>> classifiedSectionWithMainInfoQueryDict(
      const VDVIPMainInfo& mainInfo, const platform::json::Object& query);
  static platform::Ref<VDVIPSection> descriptionSectionWithMainInfoQueryDict(const VDVIPMainInfo& mainInfo,
                                                                             const platform::json::Object& query);
  static platform::Ref<VDVIPSection> reputationSectionWithMainInfoQueryDict(const VDVIPMainInfo& mainInfo,
                                                                            const platform::json::Object& query);
  // The https web base of the item's site (see VDVIPUtils::siteWebBaseURL), or the app site's when the
  // item's is unknown.
  static std::string webBaseForItem(const VDVIPMainInfo& mainInfo);
};
