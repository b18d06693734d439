#include "VDHome/Models/VDHomeModel.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDHome/Models/Sections/VDHomeCarouselModels.h"
#include "VDHome/Models/Sections/VDHomeItemMosaicModel.h"

VD_REGISTER_CLASS(VDHomeSectionModel, Object);
VD_REGISTER_CLASS(VDHomeModel, Object);

namespace {

template <class Model>
platform::Ref<platform::Object> make(platform::json::ObjectView data) {
  return std::make_shared<Model>(data);
}

using Maker = platform::Ref<platform::Object> (*)(platform::json::ObjectView);

// Tested in this order.
const std::pair<const std::string*, Maker> kModelTable[] = {
    {&kVDHomeSectionTypeExhibitorsBanner, &make<VDHomeExhibitorsBannerModel>},
    {&kVDHomeSectionTypeCardCarousel, &make<VDHomeCardCarouselModel>},
    {&kVDHomeSectionTypeImageCarousel, &make<VDHomeImageCarouselModel>},
    {&kVDHomeSectionTypeItemMosaic, &make<VDHomeItemMosaicModel>},
};

}  // namespace

platform::Ref<platform::Object> VDHomeSectionModelFactory::createModelForSectionTypeWithData(
    const std::optional<std::string>& type, platform::json::ObjectView data) {
  if (!type) return nullptr;
  for (const auto& [name, maker] : kModelTable)
    if (*type == *name) return maker(data);
  return nullptr;
}

VDHomeSectionModel::VDHomeSectionModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")), type(vd_stringForKey(d, "type")) {
  model = VDHomeSectionModelFactory::createModelForSectionTypeWithData(type, vd_dictionaryForKey(d, "model"));
}

platform::Ref<VDHomeModel> VDHomeModel::initWithArray(const platform::json::Array& array) {
  auto model = std::make_shared<VDHomeModel>();
  model->sections.emplace();
  for (const auto& element : array)
    if (const auto* object = platform::json::asObject(element))
      model->sections->push_back(std::make_shared<VDHomeSectionModel>(object));
  return model;
}

platform::Ref<VDHomeModel> VDHomeModel::initWithDictionary(const platform::json::Object& dictionary) {
  if (const auto* list = vd_arrayForKey(dictionary, "sections")) return initWithArray(*list);
  return std::make_shared<VDHomeModel>();
}

platform::Ref<VDHomeModel> VDHomeModel::fromJson(const platform::json::Value* body) {
  if (body) {
    if (const auto* object = platform::json::asObject(*body)) return initWithDictionary(*object);
    if (const auto* array = platform::json::asArray(*body)) return initWithArray(*array);
  }
  return std::make_shared<VDHomeModel>();
}
