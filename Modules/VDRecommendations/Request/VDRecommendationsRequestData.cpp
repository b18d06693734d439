#include "VDRecommendations/Request/VDRecommendationsRequestData.h"

VD_REGISTER_CLASS(VDRecommendationsRequestData, Object);

platform::json::Object VDRecommendationsRequestData::toDictionary() const {
  platform::json::Object query;
  if (client_) query["client"] = *client_;
  if (siteId_) query["site_id"] = *siteId_;
  if (itemId_) query["item_id"] = *itemId_;
  if (categoryId_) query["category_id"] = *categoryId_;
  return query;
}
