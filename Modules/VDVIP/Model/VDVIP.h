#pragma once
// The in-memory item page: the item's main info, the ordered cards (sections), the tracking info, the
// onboarding modal, the news, and what only a page opened from a link carries (its query, source and the
// billboard position tapped). Made provisional from a link's query (vipWithQueryDictionary), then complete
// from the page answer (VDVIP(record)); deferred cards are swapped in later (completeVIPWithSections).
// The page screen owns it; main loop.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDVIP/Model/VDVIPMainInfo.h"
#include "VDVIP/Model/VDVIPSection.h"
#include "VDVIP/Model/VDVIPTrackingInfo.h"
#include "VDVIP/Utils/VDVIPNews.h"

using VDVIPSections = std::vector<platform::Ref<VDVIPSection>>;

class VDVIP : public platform::Object {
  VD_OBJECT(VDVIP)

 public:
  VDVIP() : mainInfo(std::make_shared<VDVIPMainInfo>()) {}
  // The complete page from the decoded page answer.
  explicit VDVIP(platform::json::ObjectView answer);
  // The provisional page from a link's query (string values; other kinds are read as absent).
  static platform::Ref<VDVIP> vipWithQueryDictionary(const platform::json::Object& query);

  // Drops the deferred cards, then appends one card per element of `records` (nothing for a missing or
  // empty answer); answers the cards added.
  VDVIPSections completeVIPWithSections(const platform::json::Array* records);
  void removeDeferredSections();
  std::optional<VDVIPSections> sectionsToPreload(const platform::json::Object& query) const;

  platform::Ref<VDVIPSection> questionSection() const;
  bool hasQuestionSection() const { return questionSection() != nullptr; }
  platform::Ref<VDVIPSection> reviewSection() const;

  platform::Ref<VDVIPMainInfo> mainInfo;
  std::optional<VDVIPSections> sections;
  platform::Ref<VDVIPTrackingInfo> trackingInfo;
  std::optional<std::string> urlString;
  std::optional<std::string> source;
  std::optional<platform::json::Value> billboardClickedPosition;
  platform::Ref<VDVIPModal> onBoarding;
  platform::Ref<VDVIPNews> vipNews;
};
