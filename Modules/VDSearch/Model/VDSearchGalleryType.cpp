#include "VDSearch/Model/VDSearchGalleryType.h"

#include <array>

#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDSearch/Model/VDSearchVertical.h"

VD_REGISTER_CLASS(VDSearchGalleryType, platform::Object);
VD_REGISTER_CLASS(VDSearchVertical, platform::Object);

namespace {

// Indexed by VDSearchGalleryViewType.
const std::array<const std::string*, 3> kGalleryTypes = {&kVDGalleryTypeList, &kVDGalleryTypeMosaic,
                                                         &kVDGalleryTypeGallery};
// Indexed by VDSearchVerticalType.
const std::array<std::string, 5> kVerticalCodes = {"Unknown", "CORE", "SRV", "MOT", "RES"};

}  // namespace

platform::Ref<VDSearchGalleryType> VDSearchGalleryType::initWithViewTypeValue(const std::optional<std::string>& value) {
  auto type = std::make_shared<VDSearchGalleryType>();
  type->galleryType = value;
  for (std::size_t i = 0; i < kGalleryTypes.size(); ++i) {
    if (value == *kGalleryTypes[i]) type->galleryViewType = static_cast<int64_t>(i);
  }
  return type;
}

platform::Ref<VDSearchGalleryType> VDSearchGalleryType::initWithGalleryViewType(int64_t viewType) {
  auto type = std::make_shared<VDSearchGalleryType>();
  type->galleryViewType = viewType;
  if (viewType >= 0 && viewType < static_cast<int64_t>(kGalleryTypes.size())) {
    type->galleryType = *kGalleryTypes[static_cast<std::size_t>(viewType)];
  }
  return type;
}

platform::Ref<VDSearchVertical> VDSearchVertical::initWithDictionary(platform::json::ObjectView item) {
  auto vertical = std::make_shared<VDSearchVertical>();
  auto code = vd_stringForKey(item, "vertical");
  if (!code) return vertical;
  vertical->value_ = kVerticalCodes[VDSearchVerticalTypeUnknown];
  for (std::size_t i = 0; i < kVerticalCodes.size(); ++i) {
    if (*code != kVerticalCodes[i]) continue;
    vertical->type_ = static_cast<int64_t>(i);
    vertical->value_ = code;
  }
  return vertical;
}
