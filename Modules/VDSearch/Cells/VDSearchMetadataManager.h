#pragma once
// Layout metadata of the three view modes of the results list, read once from the resource "VDCellLayout"
// (json) of the search bundle's "VDSearchCore" resources.
//
//   auto list = VDSearchMetadataManager::sharedInstance()->searchSegmentMetadataForListModeWithVersion("v1");
//   int64_t cellWidth = vd_calculateExpectedCellSizeWithCollectionViewWidth(*list, 375);
//
// The JSON path of a mode is <mode> ("list", "mosaic", "gallery") → <version> → "metadata"; a missing path
// gives metadata with every field at its zero value. Main loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDSearchSegmentMetadata : public platform::Object {
  VD_OBJECT(VDSearchSegmentMetadata)

 public:
  VDSearchSegmentMetadata() = default;
  explicit VDSearchSegmentMetadata(platform::json::ObjectView metadata);

  int64_t columnSpacing = 0;
  int64_t interitemSpacing = 0;
  int64_t left = 0;
  int64_t top = 0;
  int64_t botton = 0;
  int64_t right = 0;
  int64_t countColumn = 0;
  bool heightFixed = false;
  std::optional<int64_t> height;    // only when the key is present
  std::optional<double> aspectMax;  // only when the key is present
  int64_t imageWidth = 0;
  bool imageWidthAuto = false;  // "image_width": "auto" (imageWidth is then 0)
};

class VDSearchMetadataManager : public platform::Object {
  VD_OBJECT(VDSearchMetadataManager)

 public:
  VDSearchMetadataManager();
  static platform::Ref<VDSearchMetadataManager> sharedInstance();

  platform::Ref<VDSearchSegmentMetadata> searchSegmentMetadataForListModeWithVersion(const std::string& version);
  platform::Ref<VDSearchSegmentMetadata> searchSegmentMetadataForMosaictModeWithVersion(const std::string& version);
  platform::Ref<VDSearchSegmentMetadata> searchSegmentMetadataForGalleryModeWithVersion(const std::string& version);

 private:
  platform::Ref<VDSearchSegmentMetadata> metadataFor(const char* mode, const std::string& version) const;
  platform::json::Object layout_;
};

// The cell width of a mode for a collection of integer width W: a = trunc(W − left − right),
// b = trunc(a − (columns − 1) × column spacing), then b ÷ columns in integer division (0 without columns).
int64_t vd_calculateExpectedCellSizeWithCollectionViewWidth(const VDSearchSegmentMetadata& metadata, int64_t width);
