#pragma once
// The model of the developer seller card (section type "developer_seller_info"):
//
//   {"title", "name", "logo_url", "phones_label", "phones": [{"label", "value"}],
//    "properties": [{"label", "value"}], "seller_reputation": {"level_id", "style", "additional_info", "title"}}
//
// A phone without a "value" has nothing to dial and is left out. The reputation's title is server text: it is
// HTML-escaped before it is wrapped in the grey 15-pixel font element the card shows.

#include <optional>
#include <string>
#include <vector>

#include "VDVIP/Model/VDVIPSection.h"
#include "VDVIP/Model/VDVIPSectionModels.h"

struct VDVIPDeveloperSellerInfoPhoneModel {
  std::optional<std::string> label;
  std::string phone;
};

struct VDVIPDeveloperSellerInfoPropertyModel {
  std::optional<std::string> label;
  std::optional<std::string> value;
};

class VDVIPDeveloperSellerInfoReputationModel : public VDVIPSectionReputationModel {
  VD_OBJECT(VDVIPDeveloperSellerInfoReputationModel)
 public:
  explicit VDVIPDeveloperSellerInfoReputationModel(platform::json::ObjectView record);
  // "VDVIPreputation_v<style>_lvl<n>" of the level ("1_red" lvl1 ... "5_green" lvl5, "0_grey" lvl0).
  std::string reputationImageName() const;
  static std::string reputationDefaultImage() { return "VDVIPreputation_v1_lvl0"; }
  std::optional<std::string> title;
};

class VDVIPDeveloperSellerInfoModel : public VDVIPSectionModel {
  VD_OBJECT(VDVIPDeveloperSellerInfoModel)
 public:
  explicit VDVIPDeveloperSellerInfoModel(platform::json::ObjectView record);
  static std::vector<VDVIPDeveloperSellerInfoPhoneModel> loadPhonesFromJSON(const platform::json::Array* array);
  static std::vector<VDVIPDeveloperSellerInfoPropertyModel> loadPropertiesJSON(const platform::json::Array* array);

  std::optional<std::string> title;
  std::optional<std::string> name;
  std::optional<std::string> logo;
  std::optional<std::string> phonesTitle;
  std::vector<VDVIPDeveloperSellerInfoPhoneModel> phones;
  std::vector<VDVIPDeveloperSellerInfoPropertyModel> properties;
  platform::Ref<VDVIPDeveloperSellerInfoReputationModel> reputation;
};
