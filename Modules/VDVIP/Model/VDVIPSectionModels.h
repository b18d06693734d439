#pragma once
// The card models of the section types (the least the page core reads of each): one class per type, made by
// VDVIPSectionModelStrategy. Every model keeps its record for the card that shows it.

#include <optional>
#include <string>
#include <vector>

#include "VDVIP/Classifieds/VDVIPReservationModels.h"
#include "VDVIP/Classifieds/VDVIPSpecsModels.h"
#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"
#include "VDVIP/Model/Review/VDVIPReviewModels.h"
#include "VDVIP/Model/VDVIPSection.h"

// A model that keeps its record and reads nothing else.
#define VD_VIP_RECORD_MODEL(Name)                                                  \
  class Name : public VDVIPSectionModel {                                          \
    VD_OBJECT(Name)                                                                \
   public:                                                                         \
    explicit Name(platform::json::ObjectView record) : VDVIPSectionModel(record) { \
      if (record.object()) this->record = *record.object();                        \
    }                                                                              \
    platform::json::Object record;                                                 \
  };

VD_VIP_RECORD_MODEL(VDVIPSectionSellerInfoModel)
VD_VIP_RECORD_MODEL(VDVIPLocationModel)
VD_VIP_RECORD_MODEL(VDVIPWarrantySectionModel)
VD_VIP_RECORD_MODEL(VDVIPLoyaltyBlockModel)
VD_VIP_RECORD_MODEL(VDVIPHorizontalClassifieldItemsModel)

// "subsections" present: the newer reputation model, valid when "valid" is true.
class VDVIPRepModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPRepModel)
 public:
  explicit VDVIPRepModel(platform::json::ObjectView record);
  bool valid = false;
};

struct VDVIPReputationInfo {
  std::optional<std::string> title;
  std::optional<std::string> icon;
};

class VDVIPSectionReputationModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPSectionReputationModel)
 public:
  explicit VDVIPSectionReputationModel(platform::json::ObjectView record);
  std::optional<std::string> levelId;
  std::optional<double> style;
  std::vector<VDVIPReputationInfo> additionInfo;
};

class VDVIPReputationWrapperModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPReputationWrapperModel)
 public:
  explicit VDVIPReputationWrapperModel(platform::json::ObjectView record);
  platform::Ref<VDVIPSectionModel> section;
};

class VDVIPSectionQuestionsModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPSectionQuestionsModel)
 public:
  explicit VDVIPSectionQuestionsModel(platform::json::ObjectView record);
  std::optional<std::string> sellerLocation;  // "seller_location"
};

class VDVIPTechSpecsModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPTechSpecsModel)
 public:
  explicit VDVIPTechSpecsModel(platform::json::ObjectView record);
  bool validModel = false;  // at least one spec in "specs"
};

// One item of a carousel or recommendations card.
struct VDVIPCarouselItem {
  std::optional<std::string> itemId;
  std::optional<std::string> title;
  std::optional<std::string> actionURL;  // "url"
  std::optional<std::string> clickURL;   // "click_url": the product-ad click to report
};

// "carousel", "related_ads_carousel", "atf_recommendations" and "recommendations": {"url", "items": [...]}.
class VDVIPHorizontalItemsModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPHorizontalItemsModel)
 public:
  explicit VDVIPHorizontalItemsModel(platform::json::ObjectView record);
  std::optional<std::string> url;
  std::vector<VDVIPCarouselItem> items;
};

class VDVIPATFRecommendationModel : public VDVIPHorizontalItemsModel {
  VD_OBJECT(VDVIPATFRecommendationModel)
 public:
  using VDVIPHorizontalItemsModel::VDVIPHorizontalItemsModel;
};

class VDVIPRecommendationModel : public VDVIPHorizontalItemsModel {
  VD_OBJECT(VDVIPRecommendationModel)
 public:
  using VDVIPHorizontalItemsModel::VDVIPHorizontalItemsModel;
};
