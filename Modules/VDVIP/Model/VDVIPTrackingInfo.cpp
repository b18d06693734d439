#include "VDVIP/Model/VDVIPTrackingInfo.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"

namespace json = platform::json;

VD_REGISTER_ABSTRACT_CLASS(VDVIPTrackingInfo, Object);

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

VDVIPTrackingInfo::VDVIPTrackingInfo(json::ObjectView record)
    : listingSource(json::stringLike(record, "listing_source")),
      listingTypeId(json::stringLike(record, "listing_type_id")),
      sellerType(json::stringLike(record, "seller_type")),
      officialStoreType(json::stringLike(record, "official_store_type")),
      powerSellerStatus(json::stringLike(record, "power_seller_status")),
      sellerReputationLevel(json::stringLike(record, "seller_reputation_level")),
      isTransactional(vd_stringForKey(record, "is_transactional")),
      searchQuery(json::stringLike(record, "search_query")) {
  const auto* path = vd_arrayForKey(record, "short_path_category");
  if (path && !path->empty()) {
    categoryId = vdvip::idTextFor(path->back(), "id");
    if (path->size() > 2) segmentationCategoryId = vdvip::idTextFor((*path)[2], "id");
  }
  categories = buildCategoriesArray(path);
  if (const auto* deals = vd_arrayForKey(record, "deal_ids")) {
    for (const auto& deal : *deals) {
      if (auto text = json::asStringLike(deal)) dealIds.push_back(*text);
    }
  }
  if (vd_objectForKey(record, "quotation_available")) quotationAvailable = vd_boolForKey(record, "quotation_available");
  if (const auto* level = vd_objectForKey(record, "loyalty_level")) loyaltyLevel = *level;
}

std::vector<std::string> VDVIPTrackingInfo::buildCategoriesArray(const json::Array* path) {
  std::vector<std::string> out;
  if (!path) return out;
  for (const auto& element : *path) {
    std::string pair =
        vdvip::idTextFor(element, "id").value_or("") + "':'" + vd_stringForKey(element, "name").value_or("");
    out.push_back(out.empty() ? "{'" + pair + "'}" : replaceAll(out.back(), "}", ",'") + pair + "'}");
  }
  return out;
}

std::string VDVIPTrackingInfo::buildDealsString() const {
  std::string text = "['";
  for (size_t i = 0; i < dealIds.size(); ++i) text += (i ? "','" : "") + dealIds[i];
  return text + "']";
}
