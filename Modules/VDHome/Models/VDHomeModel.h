#pragma once
// The home feed as the server composes it: an ordered list of typed sections.
//
//   {"sections": [{"id": "s1", "type": "item_mosaic", "model": {...}}, ...]}   or the list itself
//
// Each section's "model" becomes the model of its type (VDHomeSectionModelFactory):
//   "exhibitors_banner" → VDHomeExhibitorsBannerModel, "card_carrousel" → VDHomeCardCarouselModel,
//   "image_carrousel" → VDHomeImageCarouselModel, "item_mosaic" → VDHomeItemMosaicModel
// (exact, case-sensitive). A section of another type keeps its id and type with no model. A known type
// without "model" gets a model made from nothing. Elements of the list that are not objects are skipped.
// An envelope without a usable list has no sections (hasSections() is false).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDHomeSectionTypeItemMosaic = "item_mosaic";
inline const std::string kVDHomeSectionTypeCardCarousel = "card_carrousel";
inline const std::string kVDHomeSectionTypeExhibitorsBanner = "exhibitors_banner";
inline const std::string kVDHomeSectionTypeImageCarousel = "image_carrousel";

class VDHomeSectionModel : public platform::Object {
  VD_OBJECT(VDHomeSectionModel)

 public:
  VDHomeSectionModel() = default;
  explicit VDHomeSectionModel(platform::json::ObjectView dictionary);

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  platform::Ref<platform::Object> model;

  template <class T>
  platform::Ref<T> modelAs() const {
    return std::dynamic_pointer_cast<T>(model);
  }
};

class VDHomeSectionModelFactory {
 public:
  static platform::Ref<platform::Object> createModelForSectionTypeWithData(const std::optional<std::string>& type,
                                                                          platform::json::ObjectView data);
};

class VDHomeModel : public platform::Object {
  VD_OBJECT(VDHomeModel)

 public:
  VDHomeModel() = default;
  static platform::Ref<VDHomeModel> initWithDictionary(const platform::json::Object& dictionary);
  static platform::Ref<VDHomeModel> initWithArray(const platform::json::Array& array);
  // Any parsed body: an object, an array, or anything else (no sections).
  static platform::Ref<VDHomeModel> fromJson(const platform::json::Value* body);

  std::optional<std::vector<platform::Ref<VDHomeSectionModel>>> sections;
  bool hasSections() const { return sections.has_value(); }
};
