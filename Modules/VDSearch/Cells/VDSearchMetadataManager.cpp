#include "VDSearch/Cells/VDSearchMetadataManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "VDSearch/Commons/VDSearchBundle.h"

VD_REGISTER_CLASS(VDSearchSegmentMetadata, platform::Object);
VD_REGISTER_CLASS(VDSearchMetadataManager, platform::Object);

namespace json = platform::json;

VDSearchSegmentMetadata::VDSearchSegmentMetadata(json::ObjectView metadata) {
  auto integer = [&](const char* key) { return json::int64Like(metadata, key).value_or(0); };
  columnSpacing = integer("column_spacing");
  interitemSpacing = integer("interitem_spacing");
  left = integer("left");
  top = integer("top");
  botton = integer("botton");
  right = integer("right");
  countColumn = integer("count_column");
  heightFixed = json::boolFor(metadata, "height_fixed").value_or(false);
  if (metadata.find("height")) height = integer("height");
  if (metadata.find("aspect_max")) aspectMax = json::numberLike(metadata, "aspect_max");
  imageWidthAuto = json::stringFor(metadata, "image_width") == "auto";
  imageWidth = imageWidthAuto ? 0 : integer("image_width");
}

VDSearchMetadataManager::VDSearchMetadataManager() {
  auto bundle = vd_searchCoreBundle();
  auto path = bundle ? bundle->pathForResource("VDCellLayout", "json") : std::nullopt;
  if (path) {
    auto text = platform::files::readFile(*path);
    auto parsed = text.ok() ? json::parse(*text) : platform::Result<json::Value>(text.error());
    if (parsed.ok() && parsed->is_object()) {
      layout_ = parsed->get_object();
      return;
    }
  }
  platform::assertionFailure("VDSearchMetadataManager: the resource VDCellLayout.json is missing or not an object");
}

platform::Ref<VDSearchMetadataManager> VDSearchMetadataManager::sharedInstance() {
  static platform::SharedInstance<VDSearchMetadataManager> shared("VDSearchMetadataManager");
  return shared.get();
}

platform::Ref<VDSearchSegmentMetadata> VDSearchMetadataManager::metadataFor(const char* mode,
                                                                            const std::string& version) const {
  const json::Object* metadata = json::objectFor(json::objectFor(json::objectFor(layout_, mode), version), "metadata");
  return std::make_shared<VDSearchSegmentMetadata>(json::ObjectView(metadata));
}

platform::Ref<VDSearchSegmentMetadata> VDSearchMetadataManager::searchSegmentMetadataForListModeWithVersion(
    const std::string& version) {
  return metadataFor("list", version);
}

platform::Ref<VDSearchSegmentMetadata> VDSearchMetadataManager::searchSegmentMetadataForMosaictModeWithVersion(
    const std::string& version) {
  return metadataFor("mosaic", version);
}

platform::Ref<VDSearchSegmentMetadata> VDSearchMetadataManager::searchSegmentMetadataForGalleryModeWithVersion(
    const std::string& version) {
  return metadataFor("gallery", version);
}

int64_t vd_calculateExpectedCellSizeWithCollectionViewWidth(const VDSearchSegmentMetadata& metadata, int64_t width) {
  if (metadata.countColumn <= 0) return 0;
  int64_t available = width - metadata.left - metadata.right;
  int64_t withoutSpacing = available - (metadata.countColumn - 1) * metadata.columnSpacing;
  return withoutSpacing / metadata.countColumn;
}
