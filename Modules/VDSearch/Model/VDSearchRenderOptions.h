#pragma once
// How the server asks to present one result list ("render_options" of a search answer):
//
//   {"results_title": {"text"}, "view_mode": {"value": "mosaic", "force": true},
//    "header": {"type", "title", "sub_title", "picture_url", "icon", "header_background_url"},
//    "search_filter": {"id", "name", "value"}, "product_header_info": {...catalogue product...}}
//
// Each part exists only when its key has a value. A view mode always has a gallery type (from "value",
// possibly nothing). Header kinds are exact, case-sensitive comparisons of "type". Main loop only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDSearch/Model/VDSearchCatalogProduct.h"
#include "VDSearch/Model/VDSearchGalleryType.h"

class VDSearchRenderResultTitle : public platform::Object {
  VD_OBJECT(VDSearchRenderResultTitle)

 public:
  static platform::Ref<VDSearchRenderResultTitle> initWithDictionary(platform::json::ObjectView dictionary);
  platform::Ref<VDSearchRenderResultTitle> copy() const { return std::make_shared<VDSearchRenderResultTitle>(*this); }

  std::optional<std::string> text;
};

class VDSearchRenderViewMode : public platform::Object {
  VD_OBJECT(VDSearchRenderViewMode)

 public:
  static platform::Ref<VDSearchRenderViewMode> initWithDictionary(platform::json::ObjectView dictionary);
  // The copy shares the gallery type record.
  platform::Ref<VDSearchRenderViewMode> copy() const { return std::make_shared<VDSearchRenderViewMode>(*this); }

  platform::Ref<VDSearchGalleryType> galleryType;
  bool force = false;
};

class VDSearchRenderFilter : public platform::Object {
  VD_OBJECT(VDSearchRenderFilter)

 public:
  static platform::Ref<VDSearchRenderFilter> initWithDictionary(platform::json::ObjectView dictionary);
  platform::Ref<VDSearchRenderFilter> copy() const { return std::make_shared<VDSearchRenderFilter>(*this); }

  std::optional<std::string> identifier;
  std::optional<std::string> name;
  std::optional<std::string> value;
};

inline const std::string kVDSearchRenderHeaderTypeDeal = "banner";
inline const std::string kVDSearchRenderHeaderTypeAdultContent = "adult_content_header";
inline const std::string kVDSearchRenderHeaderTypeOfficialStore = "official_store_header";
inline const std::string kVDSearchRenderHeaderTypeProduct = "product_header";

class VDSearchRenderHeader : public platform::Object {
  VD_OBJECT(VDSearchRenderHeader)

 public:
  static platform::Ref<VDSearchRenderHeader> initWithDictionary(platform::json::ObjectView dictionary);
  platform::Ref<VDSearchRenderHeader> copy() const { return std::make_shared<VDSearchRenderHeader>(*this); }

  bool isDealHeader() const { return type == kVDSearchRenderHeaderTypeDeal; }
  bool isAdultContentHeader() const { return type == kVDSearchRenderHeaderTypeAdultContent; }
  bool isOfficialStoreHeader() const { return type == kVDSearchRenderHeaderTypeOfficialStore; }
  bool isProductHeader() const { return type == kVDSearchRenderHeaderTypeProduct; }

  std::optional<std::string> type;
  std::optional<std::string> title;
  std::optional<std::string> subTitle;
  std::optional<std::string> pictureUrl;
  std::optional<std::string> icon;
  std::optional<std::string> backgroundUrl;
};

class VDSearchRenderOptions : public platform::Object {
  VD_OBJECT(VDSearchRenderOptions)

 public:
  static platform::Ref<VDSearchRenderOptions> initWithDictionary(platform::json::ObjectView dictionary);
  // Copies of title, view mode, filter and header; the product header info is shared.
  platform::Ref<VDSearchRenderOptions> copy() const;
  bool hasProductHeaderInfo() const { return productHeaderInfo != nullptr; }

  platform::Ref<VDSearchRenderResultTitle> title;
  platform::Ref<VDSearchRenderViewMode> viewMode;
  platform::Ref<VDSearchRenderHeader> header;
  platform::Ref<VDSearchRenderFilter> filter;
  platform::Ref<VDSearchCatalogProduct> productHeaderInfo;
};
