#include "VDHome/Models/Sections/VDHomeCarouselModels.h"

#include <cstdlib>

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDHomeCardModel, Object);
VD_REGISTER_CLASS(VDHomeOfficialStoreCardModel, VDHomeCardModel);
VD_REGISTER_CLASS(VDHomePushCardModel, VDHomeCardModel);
VD_REGISTER_CLASS(VDHomeCardCarouselModel, Object);
VD_REGISTER_CLASS(VDHomeExhibitorModel, Object);
VD_REGISTER_CLASS(VDHomeExhibitorsBannerModel, Object);
VD_REGISTER_CLASS(VDHomeImageModel, Object);
VD_REGISTER_CLASS(VDHomeImageCarouselModel, Object);

namespace {

template <class Model, class Make>
std::vector<platform::Ref<Model>> listFor(platform::json::ObjectView d, std::string_view key, Make make) {
  std::vector<platform::Ref<Model>> list;
  if (const auto* array = vd_arrayForKey(d, key)) {
    for (const auto& element : *array)
      if (const auto* object = platform::json::asObject(element))
        if (auto model = make(object)) list.push_back(std::move(model));
  }
  return list;
}

// A number, or a text that starts with one.
std::optional<double> opacityForKey(platform::json::ObjectView d, std::string_view key) {
  if (auto number = vd_numberForKey(d, key)) return number;
  auto text = vd_stringForKey(d, key);
  if (!text) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text->c_str(), &end);
  if (end == text->c_str()) return std::nullopt;
  return value;
}

}  // namespace

VDHomeCardModel::VDHomeCardModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")),
      type(vd_stringForKey(d, "type")),
      action(vd_stringForKey(d, "action")),
      title(vd_stringForKey(d, "title")),
      subtitle(vd_stringForKey(d, vd_stringForKey(d, "type") == "official_store" ? "sub_title" : "subtitle")),
      image(vd_stringForKey(d, "image")),
      routingMethod(vd_stringForKey(d, "routing_method")) {}

VDHomeOfficialStoreCardModel::VDHomeOfficialStoreCardModel(platform::json::ObjectView d)
    : VDHomeCardModel(d),
      icon(vd_stringForKey(d, "icon")),
      backgroundImage(vd_stringForKey(d, "background_image")),
      layerColor(vd_stringForKey(d, "layer_color")),
      layerOpacity(opacityForKey(d, "layer_opacity")) {}

VDHomePushCardModel::VDHomePushCardModel(platform::json::ObjectView d)
    : VDHomeCardModel(d), backgroundColor(vd_stringForKey(d, "background_color")) {
  if (const auto* button = vd_dictionaryForKey(d, "button")) {
    buttonText = vd_stringForKey(button, "text");
    buttonTextColor = vd_stringForKey(button, "text_color");
    buttonBackgroundColor = vd_stringForKey(button, "background_color");
    return;
  }
  buttonText = vd_stringForKey(d, "button_text");
  buttonTextColor = vd_stringForKey(d, "button_text_color");
  buttonBackgroundColor = vd_stringForKey(d, "button_color");
}

VDHomeCardCarouselModel::VDHomeCardCarouselModel(platform::json::ObjectView d) {
  cards =
      listFor<VDHomeCardModel>(d, "cards", [](const platform::json::Object* card) -> platform::Ref<VDHomeCardModel> {
        auto type = vd_stringForKey(card, "type");
        if (type == "official_store") return std::make_shared<VDHomeOfficialStoreCardModel>(card);
        if (type == "push") return std::make_shared<VDHomePushCardModel>(card);
        return nullptr;  // a card of another type cannot be shown
      });
}

VDHomeExhibitorModel::VDHomeExhibitorModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")), url(vd_stringForKey(d, "url")), type(vd_stringForKey(d, "type")) {
  image = vd_stringForKey(d, "image");
  if (!image) image = vd_stringForKey(vd_dictionaryForKey(d, "image"), "portrait");
  if (type != "category") return;
  title = vd_stringForKey(d, "title");
  subTitle = vd_stringForKey(d, "sub_title");
  layerColor = vd_stringForKey(d, "layer_color");
  layerOpacity = opacityForKey(d, "layer_opacity");
}

VDHomeExhibitorsBannerModel::VDHomeExhibitorsBannerModel(platform::json::ObjectView d)
    : exhibitors(listFor<VDHomeExhibitorModel>(
          d, "exhibitors", [](const platform::json::Object* e) { return std::make_shared<VDHomeExhibitorModel>(e); })) {
}

VDHomeImageModel::VDHomeImageModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")),
      permalink(vd_stringForKey(d, "url")),
      title(vd_stringForKey(d, "title")),
      image(vd_stringForKey(d, "thumbnail")) {}

VDHomeImageCarouselModel::VDHomeImageCarouselModel(platform::json::ObjectView d)
    : images(listFor<VDHomeImageModel>(
          d, "images", [](const platform::json::Object* e) { return std::make_shared<VDHomeImageModel>(e); })) {}
