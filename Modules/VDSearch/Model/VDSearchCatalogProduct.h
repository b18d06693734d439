#pragma once
// The catalogue product shown by the product header of a result list ("product_header_info" of the render
// options). Every field keeps what the answer held (nothing, a JSON null or the value); the image is always
// made. Main loop only.

#include "VDSearch/Model/VDSearchItemRecords.h"

class VDSearchCatalogProduct : public platform::Object {
  VD_OBJECT(VDSearchCatalogProduct)

 public:
  static platform::Ref<VDSearchCatalogProduct> initWithDictionary(platform::json::ObjectView dictionary);

  VDSearchPlainValue productId;      // "id"; sent as "product" when the user refines
  VDSearchPlainValue name;           // "name"
  VDSearchPlainValue ratingAverage;  // "rating_average"
  platform::Ref<VDSearchProductImage> image = std::make_shared<VDSearchProductImage>();
  VDSearchPlainValue link;          // "link"
  VDSearchPlainValue brand;         // "brand"
  VDSearchPlainValue totalReviews;  // "total_reviews"
  VDSearchPlainValue linkImage;     // "link_image"; sent as "product_image" when the user refines
};
