#include "VDVIP/Model/VDVIPPreloadedCardsLoader.h"

#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPSectionModels.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;
using platform::Ref;
using Sections = std::vector<Ref<VDVIPSection>>;

namespace {

// Used when neither the item's site nor the app's is known.
constexpr const char* kFallbackWebBase = "https://www.vendaro.com.ar";

json::Object cardRecord(const std::string& id, const std::string& type, const std::string& titleKey) {
  return json::Object{{"id", id},
                      {"type", type},
                      {"title", VDVIPUtils::vipLocalizedString(titleKey)},
                      {"style", "default"},
                      {"status", "provided"}};
}

Ref<VDVIPSection> placeholder(const json::Object& record) {
  auto section = std::make_shared<VDVIPSection>(record);
  section->sectionType = VDVIPSectionTypePlaceholder;
  return section;
}

std::string encodedItemId(const VDVIPMainInfo& info) {
  return platform::percentEncode(info.itemId.value_or(""), platform::Allowed::PathSegment);
}

}  // namespace

std::string VDVIPPreloadedCardsLoader::webBaseForItem(const VDVIPMainInfo& info) {
  return VDVIPUtils::siteWebBaseURL(VDVIPUtils::siteIdOfItem(info.siteId, info.itemId)).value_or(kFallbackWebBase);
}

Sections VDVIPPreloadedCardsLoader::preloadedSectionsWithMainInfoQueryDict(const VDVIPMainInfo& info,
                                                                           const json::Object& query) {
  if (info.vertical != VDVIPVerticalCore) return classifiedSectionWithMainInfoQueryDict(info, query);
  Sections cards;
  if (vd_objectForKey(query, "reputation_level")) cards.push_back(reputationSectionWithMainInfoQueryDict(info, query));
  auto description = descriptionSectionWithMainInfoQueryDict(info, query);
  description->sectionType = VDVIPSectionTypePlaceholder;
  cards.push_back(description);
  auto questions = cardRecord("questions", "questions", "VDVIP_questions_title");
  questions["url"] =
      vdvip::itemLink(info.itemId.value_or(""), "questions", {{"seller_id", info.sellerId.value_or("")}});
  cards.push_back(placeholder(questions));
  return cards;
}

Ref<VDVIPSection> VDVIPPreloadedCardsLoader::descriptionSectionWithMainInfoQueryDict(const VDVIPMainInfo& info,
                                                                                     const json::Object& query) {
  auto record = cardRecord("description", "description", "VDVIP_description_title");
  record["url"] = vdvip::itemLink(info.itemId.value_or(""), "description");
  if (auto text = vd_stringForKey(query, "description")) {
    json::Object model{{"title", *text}};
    if (auto thumbnail = vd_stringForKey(query, "thumbnail")) model["thumbnail"] = *thumbnail;
    record["model"] = std::move(model);
  }
  return std::make_shared<VDVIPSection>(record);
}

Ref<VDVIPSection> VDVIPPreloadedCardsLoader::reputationSectionWithMainInfoQueryDict(const VDVIPMainInfo& info,
                                                                                    const json::Object& query) {
  auto record = cardRecord("reputation", "reputation", "VDVIP_reputation_title");
  record["url"] = webBaseForItem(info) + "/noindex/profile/" + encodedItemId(info);
  json::Array additional;
  auto location = vd_stringForKey(query, "location");
  if (location && !location->empty()) additional.push_back(json::Object{{"title", *location}, {"icon", "location"}});
  auto powerSeller = vd_stringForKey(query, "power_seller_status");
  if (powerSeller && !powerSeller->empty()) additional.push_back(json::Object{{"title", *powerSeller}});
  json::Object model{{"style", 2}, {"additional_info", std::move(additional)}};
  if (const auto* level = vd_objectForKey(query, "reputation_level")) model["level_id"] = *level;
  record["model"] = std::move(model);
  auto section = std::make_shared<VDVIPSection>(record);
  auto wrapper = std::dynamic_pointer_cast<VDVIPReputationWrapperModel>(section->model);
  section->model = wrapper ? wrapper->section : nullptr;
  auto inner = std::dynamic_pointer_cast<VDVIPSectionReputationModel>(section->model);
  section->sectionType = inner && inner->levelId ? VDVIPSectionTypeRegular : VDVIPSectionTypePlaceholder;
  return section;
}

Sections VDVIPPreloadedCardsLoader::classifiedSectionWithMainInfoQueryDict(const VDVIPMainInfo& info,
                                                                           const json::Object& query) {
  Sections cards;
  const std::string itemId = info.itemId.value_or("");
  const bool estate = info.vertical == VDVIPVerticalRealEstate;
  const bool services = info.vertical == VDVIPVerticalServices;
  // A location card needs a title: it is built for real estate and services only.
  if (auto geo = vd_stringForKey(query, "geo"); geo && (estate || services)) {
    auto record = cardRecord("location", "location", estate ? "VDVIP_map_estate_title" : "VDVIP_map_service_title");
    record["url"] = vdvip::itemLink(itemId, "maps", {{"markers", *geo}, {"zoom", "17"}});
    cards.push_back(placeholder(record));
  }
  cards.push_back(placeholder(cardRecord("seller_info", "seller_info", "VDVIP_seller_info_title")));
  auto description = cardRecord("description", "description", "VDVIP_description_title");
  description["url"] = vdvip::itemLink(itemId, "description");
  cards.push_back(placeholder(description));
  if (services) cards.push_back(placeholder(cardRecord("reviews", "reviews", "VDVIP_review_title")));
  if (estate || info.vertical == VDVIPVerticalMotors) {
    auto tips = cardRecord("security_tips", "no_content", "VDVIP_security_title");
    tips["url"] = webBaseForItem(info) + "/noindex/security_tips/" + encodedItemId(info);
    cards.push_back(std::make_shared<VDVIPSection>(tips));
  }
  return cards;
}
