#pragma once
// The models of the feed's strip and banner sections:
//
//   "card_carrousel"     VDHomeCardCarouselModel      {"cards": [{"id", "type", "action", ...}]}
//                        "type" "official_store" → VDHomeOfficialStoreCardModel, "push" → VDHomePushCardModel
//   "exhibitors_banner"  VDHomeExhibitorsBannerModel  {"exhibitors": [{"id", "url", "type", "image", ...}]}
//                        "image" is a URL text or an object whose "portrait" is one; a "category" exhibitor
//                        also has "title", "sub_title", "layer_color", "layer_opacity"
//   "image_carrousel"    VDHomeImageCarouselModel     {"images": [{"id", "url", "title", "thumbnail"}]}
//
// Missing keys, nulls and values of another kind leave fields empty; elements that are not objects are
// skipped.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "UI/Views/Geometry.h"

class VDHomeCardModel : public platform::Object {
  VD_OBJECT(VDHomeCardModel)

 public:
  VDHomeCardModel() = default;
  explicit VDHomeCardModel(platform::json::ObjectView dictionary);

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  std::optional<std::string> action;
  std::optional<std::string> title;
  // "sub_title" for official stores, "subtitle" for push cards.
  std::optional<std::string> subtitle;
  std::optional<std::string> image;
  // Push cards: "present" opens the action modally; anything else pushes it.
  std::optional<std::string> routingMethod;
};

// An official store card: a logo ("image") over a background picture under a colour overlay.
class VDHomeOfficialStoreCardModel : public VDHomeCardModel {
  VD_OBJECT(VDHomeOfficialStoreCardModel)

 public:
  VDHomeOfficialStoreCardModel() = default;
  explicit VDHomeOfficialStoreCardModel(platform::json::ObjectView dictionary);

  std::optional<std::string> icon;
  std::optional<std::string> backgroundImage;
  // A hex colour and a number (or numeric text); nothing draws black at 0.5.
  std::optional<std::string> layerColor;
  std::optional<double> layerOpacity;
};

// A push card: a coloured card with a picture and a button-styled label. The button's text and colours come
// from the "button" object when there is one, else from the flat "button_text", "button_text_color" and
// "button_color".
class VDHomePushCardModel : public VDHomeCardModel {
  VD_OBJECT(VDHomePushCardModel)

 public:
  VDHomePushCardModel() = default;
  explicit VDHomePushCardModel(platform::json::ObjectView dictionary);

  std::optional<std::string> backgroundColor;
  std::optional<std::string> buttonText;
  std::optional<std::string> buttonTextColor;
  std::optional<std::string> buttonBackgroundColor;
};

class VDHomeCardCarouselModel : public platform::Object {
  VD_OBJECT(VDHomeCardCarouselModel)

 public:
  VDHomeCardCarouselModel() = default;
  explicit VDHomeCardCarouselModel(platform::json::ObjectView dictionary);

  std::vector<platform::Ref<VDHomeCardModel>> cards;
  // Where the strip was left scrolled, kept across cell reuse.
  platform::Point offset;
};

class VDHomeExhibitorModel : public platform::Object {
  VD_OBJECT(VDHomeExhibitorModel)

 public:
  VDHomeExhibitorModel() = default;
  explicit VDHomeExhibitorModel(platform::json::ObjectView dictionary);

  std::optional<std::string> identifier;
  std::optional<std::string> url;
  std::optional<std::string> type;
  std::optional<std::string> image;
  std::optional<std::string> title;
  std::optional<std::string> subTitle;
  std::optional<std::string> layerColor;
  std::optional<double> layerOpacity;
};

class VDHomeExhibitorsBannerModel : public platform::Object {
  VD_OBJECT(VDHomeExhibitorsBannerModel)

 public:
  VDHomeExhibitorsBannerModel() = default;
  explicit VDHomeExhibitorsBannerModel(platform::json::ObjectView dictionary);

  std::vector<platform::Ref<VDHomeExhibitorModel>> exhibitors;
};

class VDHomeImageModel : public platform::Object {
  VD_OBJECT(VDHomeImageModel)

 public:
  VDHomeImageModel() = default;
  explicit VDHomeImageModel(platform::json::ObjectView dictionary);

  std::optional<std::string> identifier;
  std::optional<std::string> permalink;
  std::optional<std::string> title;
  std::optional<std::string> image;
};

class VDHomeImageCarouselModel : public platform::Object {
  VD_OBJECT(VDHomeImageCarouselModel)

 public:
  VDHomeImageCarouselModel() = default;
  explicit VDHomeImageCarouselModel(platform::json::ObjectView dictionary);

  std::vector<platform::Ref<VDHomeImageModel>> images;
};
