#pragma once
// The view mode of the results, as the string the server and the cells use ("list", "mosaic", "gallery")
// and as the number that the preferences store and that indexes an item's per-mode sizes (0, 1, 2; these
// numbers are stored, so they never change).
//
// From a string: the string is kept whatever it is; the number is 0, 1 or 2 for the three known strings and
// 0 for anything else. From a number: the number is kept whatever it is; the string is the known one for
// 0, 1, 2 and nothing otherwise. The predicates read the string only.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

inline const std::string kVDGalleryTypeList = "list";
inline const std::string kVDGalleryTypeMosaic = "mosaic";
inline const std::string kVDGalleryTypeGallery = "gallery";

enum VDSearchGalleryViewType : int64_t {
  VDSearchGalleryViewTypeList = 0,
  VDSearchGalleryViewTypeMosaic = 1,
  VDSearchGalleryViewTypeGallery = 2,
};

class VDSearchGalleryType : public platform::Object {
  VD_OBJECT(VDSearchGalleryType)

 public:
  VDSearchGalleryType() = default;
  static platform::Ref<VDSearchGalleryType> initWithViewTypeValue(const std::optional<std::string>& value);
  static platform::Ref<VDSearchGalleryType> initWithGalleryViewType(int64_t viewType);

  bool isListViewMode() const { return galleryType == kVDGalleryTypeList; }
  bool isMosaicViewMode() const { return galleryType == kVDGalleryTypeMosaic; }
  bool isGalleryViewMode() const { return galleryType == kVDGalleryTypeGallery; }
  const std::optional<std::string>& stringValue() const { return galleryType; }

  std::optional<std::string> galleryType;
  int64_t galleryViewType = VDSearchGalleryViewTypeList;
};
