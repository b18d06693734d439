#include "VDVIP/Model/VDVIPSection.h"

#include <functional>
#include <map>

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Classifieds/VDVIPDeveloperSellerModels.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Model/VDVIPSectionModels.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_CLASS(VDVIPSectionModel, Object);
VD_REGISTER_CLASS(VDVIPSection, Object);

namespace {

using Factory = std::function<Ref<VDVIPSectionModel>(json::ObjectView)>;

template <class T>
Factory make() {
  return [](json::ObjectView record) -> Ref<VDVIPSectionModel> { return std::make_shared<T>(record); };
}

// Section type → model class (exact match).
const std::map<std::string, Factory>& factories() {
  static const std::map<std::string, Factory> table = {
      {"reputation", make<VDVIPReputationWrapperModel>()},
      {"questions", make<VDVIPSectionQuestionsModel>()},
      {"seller_info", make<VDVIPSectionSellerInfoModel>()},
      {"description", make<VDVIPDescriptionModel>()},
      {"location", make<VDVIPLocationModel>()},
      {"reviews", make<VDVIPReviewsCardModel>()},
      {"warranty", make<VDVIPWarrantySectionModel>()},
      {"loyalty", make<VDVIPLoyaltyBlockModel>()},
      {"text", make<VDVIPTextTypeDescriptionModel>()},
      {"carousel", make<VDVIPHorizontalItemsModel>()},
      {"related_ads_carousel", make<VDVIPHorizontalItemsModel>()},
      {"models_carousel", make<VDVIPHorizontalClassifieldItemsModel>()},
      {"highlighted_specs", make<VDVIPHighlightedSpecsModel>()},
      {"developer_seller_info", make<VDVIPDeveloperSellerInfoModel>()},
      {"atf_recommendations", make<VDVIPATFRecommendationModel>()},
      {"recommendations", make<VDVIPRecommendationModel>()},
      {"technical_specifications", make<VDVIPTechSpecsModel>()},
      {"reservation", make<VDVIPReservationModel>()},
      {"titled_list", make<VDVIPTitledListModel>()},
      {"disclaimer", make<VDVIPDisclaimerDescriptionModel>()},
  };
  return table;
}

}  // namespace

VDVIPSection::VDVIPSection(json::ObjectView record)
    : identifier(vdvip::idTextFor(record, "id")),
      type(vd_stringForKey(record, "type")),
      title(vd_stringForKey(record, "title")),
      url(vd_stringForKey(record, "url")),
      style(vd_stringForKey(record, "style")),
      status(vd_stringForKey(record, "status")) {
  if (!status) status = "provided";
  if (const auto* modelRecord = vd_objectForKey(record, "model")) {
    model = VDVIPSectionModelStrategy::modelWithTypeAndDictionary(type.value_or(""), *modelRecord);
  }
}

Ref<VDVIPSectionModel> VDVIPSectionModelStrategy::modelWithTypeAndDictionary(const std::string& type,
                                                                             json::ObjectView record) {
  auto it = factories().find(type);
  return it == factories().end() ? nullptr : it->second(record);
}

// ---- Models ----

VDVIPRepModel::VDVIPRepModel(json::ObjectView record)
    : VDVIPSectionModel(record), valid(vd_boolForKey(record, "valid")) {}

VDVIPSectionReputationModel::VDVIPSectionReputationModel(json::ObjectView record)
    : VDVIPSectionModel(record),
      levelId(vdvip::idTextFor(record, "level_id")),
      style(vd_numberForKey(record, "style")) {
  if (const auto* list = vd_arrayForKey(record, "additional_info")) {
    for (const auto& element : *list) {
      additionInfo.push_back({vd_stringForKey(element, "title"), vd_stringForKey(element, "icon")});
    }
  }
}

VDVIPReputationWrapperModel::VDVIPReputationWrapperModel(json::ObjectView record) : VDVIPSectionModel(record) {
  if (vd_objectForKey(record, "subsections")) {
    section = std::make_shared<VDVIPRepModel>(record);
  } else {
    section = std::make_shared<VDVIPSectionReputationModel>(record);
  }
}

VDVIPSectionQuestionsModel::VDVIPSectionQuestionsModel(json::ObjectView record)
    : VDVIPSectionModel(record), sellerLocation(vd_stringForKey(record, "seller_location")) {}

VDVIPTechSpecsModel::VDVIPTechSpecsModel(json::ObjectView record) : VDVIPSectionModel(record) {
  const auto* specs = vd_arrayForKey(record, "specs");
  validModel = specs && !specs->empty();
}

VDVIPHorizontalItemsModel::VDVIPHorizontalItemsModel(json::ObjectView record)
    : VDVIPSectionModel(record), url(vd_stringForKey(record, "url")) {
  if (const auto* list = vd_arrayForKey(record, "items")) {
    for (const auto& element : *list) {
      items.push_back({vdvip::idTextFor(element, "id"), vd_stringForKey(element, "title"),
                       vd_stringForKey(element, "url"), vd_stringForKey(element, "click_url")});
    }
  }
}
