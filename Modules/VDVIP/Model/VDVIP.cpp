#include "VDVIP/Model/VDVIP.h"

#include <algorithm>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPPreloadedCardsLoader.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIP, Object);

namespace {

// The query rendered back as a query string, every name and value encoded for its place.
std::string queryString(const json::Object& query) {
  std::string text;
  for (const auto& entry : query) {
    auto value = json::asStringLike(entry.value());
    if (!value) continue;
    if (!text.empty()) text += "&";
    text += platform::percentEncode(entry.key(), platform::Allowed::QueryName) + "=" +
            platform::percentEncode(*value, platform::Allowed::QueryValue);
  }
  return text;
}

// The price record of the link: each key only when its text is present and not empty.
json::Object priceRecordFromQuery(const json::Object& query) {
  static const std::pair<const char*, const char*> kNumbers[] = {{"price", "amount"},
                                                                 {"original_price", "original_price"},
                                                                 {"discount_rate", "discount_rate"},
                                                                 {"reservation_price", "reservation_amount"}};
  static const std::pair<const char*, const char*> kTexts[] = {{"currency_id", "currency_id"},
                                                               {"reservation_currency_id", "reservation_currency_id"}};
  json::Object record;
  for (const auto& [from, to] : kNumbers) {
    auto text = vd_stringForKey(query, from);
    if (!text || text->empty()) continue;
    // Kept as the exact decimal text; the price reads it as a number.
    if (platform::Decimal::fromString(*text)) record[to] = *text;
  }
  for (const auto& [from, to] : kTexts) {
    auto text = vd_stringForKey(query, from);
    if (text && !text->empty()) record[to] = *text;
  }
  return record;
}

}  // namespace

VDVIP::VDVIP(json::ObjectView answer)
    : mainInfo(std::make_shared<VDVIPMainInfo>(vd_dictionaryForKey(answer, "main_info"))),
      onBoarding(VDVIPModal::modelWithDictionary(vd_objectForKey(answer, "onboarding"))) {
  if (const auto* list = vd_arrayForKey(answer, "sections")) {
    sections.emplace();
    for (const auto& record : *list) sections->push_back(std::make_shared<VDVIPSection>(record));
  }
  if (const auto* tracking = vd_dictionaryForKey(answer, "tracking_info")) {
    trackingInfo = std::make_shared<VDVIPTrackingInfo>(*tracking);
  }
  if (const auto* news = vd_dictionaryForKey(answer, "news")) vipNews = std::make_shared<VDVIPNews>(*news);
}

Ref<VDVIP> VDVIP::vipWithQueryDictionary(const json::Object& query) {
  auto page = std::make_shared<VDVIP>();
  auto& info = *page->mainInfo;
  info.itemId = vd_stringForKey(query, "id");
  page->source = vd_stringForKey(query, "source");
  // "phones" is deliberately not read: a number that came with a link is never offered for dialling.
  info.itemTitle = vd_stringForKey(query, "title");
  info.reviewsRating = json::numberLike(query, "reviews_average").value_or(0);
  info.priceContextMessage = vd_stringForKey(query, "price_context_message");
  info.setVerticalWithString(vd_stringForKey(query, "vertical"));
  info.mainPicture = vd_stringForKey(query, "picture");
  info.sellerId = vd_stringForKey(query, "seller_id");
  info.setPrice(std::make_shared<VDVIPPrice>(priceRecordFromQuery(query)));
  auto primary = vd_stringForKey(query, "primary_attribute");
  if (primary && !primary->empty()) {
    info.primaryAttributes = std::make_shared<VDVIPClassifiedAttribute>(
        json::Object{{VDVIPClassifiedAttribute::dictionaryLabelKey, *primary}});
  }
  if (auto attributes = vd_stringForKey(query, "attributes")) {
    auto records = VDVIPVariationUtils::attributesSelectedFromString(*attributes);
    if (!records.empty()) info.attributesToSelect = std::move(records);
  }
  info.variationId = vd_stringForKey(query, "variation_id");
  if (auto count = vd_stringForKey(query, "attributes_count"))
    info.numberOfVariations = std::strtoll(count->c_str(), nullptr, 10);
  info.setBuyingModeString(vd_stringForKey(query, "buying_mode"));
  info.setStatusWithString(vd_stringForKey(query, "status"));
  page->urlString = queryString(query);
  info.itemUrl = vd_stringForKey(query, "permalink");
  page->sections = page->sectionsToPreload(query);
  if (auto transactional = vd_stringForKey(query, "is_transactional")) {
    info.isTransactional = platform::text::lowercased(*transactional) == "true";
  }
  if (const auto* position = vd_objectForKey(query, "billboard_clicked_position"))
    page->billboardClickedPosition = *position;
  return page;
}

std::optional<VDVIPSections> VDVIP::sectionsToPreload(const json::Object& query) const {
  if (mainInfo->status != VDVIPItemStatusActive) return std::nullopt;
  return VDVIPPreloadedCardsLoader::preloadedSectionsWithMainInfoQueryDict(*mainInfo, query);
}

void VDVIP::removeDeferredSections() {
  if (!sections) return;
  std::erase_if(*sections, [](const Ref<VDVIPSection>& s) { return s && s->isDeferred(); });
}

VDVIPSections VDVIP::completeVIPWithSections(const json::Array* records) {
  removeDeferredSections();
  VDVIPSections added;
  if (!records || records->empty()) return added;
  VDVIPSections all = sections.value_or(VDVIPSections{});
  for (const auto& record : *records) {
    auto section = std::make_shared<VDVIPSection>(record);
    all.push_back(section);
    added.push_back(section);
  }
  sections = std::move(all);
  return added;
}

Ref<VDVIPSection> VDVIP::questionSection() const {
  if (mainInfo->disabledQuestions || !sections) return nullptr;
  auto it = std::find_if(sections->begin(), sections->end(),
                         [](const Ref<VDVIPSection>& s) { return s && s->type == "questions"; });
  return it == sections->end() ? nullptr : *it;
}

Ref<VDVIPSection> VDVIP::reviewSection() const {
  if (!sections) return nullptr;
  auto it = std::find_if(sections->begin(), sections->end(),
                         [](const Ref<VDVIPSection>& s) { return s && s->type == "reviews"; });
  return it == sections->end() ? nullptr : *it;
}
