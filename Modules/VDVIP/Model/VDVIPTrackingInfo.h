#pragma once
// The page answer's "tracking_info": listing, seller, category and deal data sent only for tracking, with the
// cumulative category texts and the deal list text its consumers need.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDVIPTrackingInfo : public platform::Object {
  VD_OBJECT(VDVIPTrackingInfo)
 public:
  explicit VDVIPTrackingInfo(platform::json::ObjectView record);

  // Entry i lists levels 0...i: {'c1':'N1'}, {'c1':'N1','c2':'N2'}, ...
  static std::vector<std::string> buildCategoriesArray(const platform::json::Array* path);
  // ['d1','d2']
  std::string buildDealsString() const;

  std::optional<std::string> listingSource;
  std::optional<std::string> listingTypeId;
  std::optional<std::string> sellerType;
  std::optional<std::string> categoryId;
  std::optional<std::string> segmentationCategoryId;
  std::vector<std::string> categories;
  std::vector<std::string> dealIds;
  std::optional<std::string> officialStoreType;
  std::optional<std::string> powerSellerStatus;
  std::optional<std::string> sellerReputationLevel;
  std::optional<bool> quotationAvailable;
  std::optional<std::string> isTransactional;
  std::optional<platform::json::Value> loyaltyLevel;
  std::optional<std::string> searchQuery;
};
