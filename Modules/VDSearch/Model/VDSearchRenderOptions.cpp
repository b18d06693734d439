#include "VDSearch/Model/VDSearchRenderOptions.h"

#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchRenderResultTitle, platform::Object);
VD_REGISTER_CLASS(VDSearchRenderViewMode, platform::Object);
VD_REGISTER_CLASS(VDSearchRenderFilter, platform::Object);
VD_REGISTER_CLASS(VDSearchRenderHeader, platform::Object);
VD_REGISTER_CLASS(VDSearchRenderOptions, platform::Object);

namespace {

template <class Record>
platform::Ref<Record> copyOf(const platform::Ref<Record>& record) {
  return record ? record->copy() : nullptr;
}

}  // namespace

platform::Ref<VDSearchRenderResultTitle> VDSearchRenderResultTitle::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto title = std::make_shared<VDSearchRenderResultTitle>();
  title->text = vd_stringForKey(dictionary, "text");
  return title;
}

platform::Ref<VDSearchRenderViewMode> VDSearchRenderViewMode::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto mode = std::make_shared<VDSearchRenderViewMode>();
  mode->galleryType = VDSearchGalleryType::initWithViewTypeValue(vd_stringForKey(dictionary, "value"));
  mode->force = vd_boolForKey(dictionary, "force");
  return mode;
}

platform::Ref<VDSearchRenderFilter> VDSearchRenderFilter::initWithDictionary(platform::json::ObjectView dictionary) {
  auto filter = std::make_shared<VDSearchRenderFilter>();
  filter->identifier = vd_stringForKey(dictionary, "id");
  filter->name = vd_stringForKey(dictionary, "name");
  filter->value = vd_stringForKey(dictionary, "value");
  return filter;
}

platform::Ref<VDSearchRenderHeader> VDSearchRenderHeader::initWithDictionary(platform::json::ObjectView dictionary) {
  auto header = std::make_shared<VDSearchRenderHeader>();
  header->type = vd_stringForKey(dictionary, "type");
  header->title = vd_stringForKey(dictionary, "title");
  header->subTitle = vd_stringForKey(dictionary, "sub_title");
  header->pictureUrl = vd_stringForKey(dictionary, "picture_url");
  header->icon = vd_stringForKey(dictionary, "icon");
  header->backgroundUrl = vd_stringForKey(dictionary, "header_background_url");
  return header;
}

platform::Ref<VDSearchRenderOptions> VDSearchRenderOptions::initWithDictionary(platform::json::ObjectView dictionary) {
  auto options = std::make_shared<VDSearchRenderOptions>();
  options->title = vdsearch::recordForKey<VDSearchRenderResultTitle>(dictionary, "results_title");
  options->viewMode = vdsearch::recordForKey<VDSearchRenderViewMode>(dictionary, "view_mode");
  options->header = vdsearch::recordForKey<VDSearchRenderHeader>(dictionary, "header");
  options->filter = vdsearch::recordForKey<VDSearchRenderFilter>(dictionary, "search_filter");
  options->productHeaderInfo = vdsearch::recordForKey<VDSearchCatalogProduct>(dictionary, "product_header_info");
  return options;
}

platform::Ref<VDSearchRenderOptions> VDSearchRenderOptions::copy() const {
  auto options = std::make_shared<VDSearchRenderOptions>();
  options->title = copyOf(title);
  options->viewMode = copyOf(viewMode);
  options->header = copyOf(header);
  options->filter = copyOf(filter);
  options->productHeaderInfo = productHeaderInfo;
  return options;
}
