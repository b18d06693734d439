#include "VDSearch/Tracking/VDSearchAnalyticsCustomDimensionsBuilder.h"

#include <algorithm>

VDAnalyticsCustomDimensions VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItem(
    const platform::Ref<VDSearchItem>& item) {
  VDAnalyticsCustomDimensions dimensions;
  if (!item) return dimensions;
  if (auto vertical = verticalFromItem(*item)) dimensions[kVDSearchDimensionVertical] = *vertical;
  if (auto business = businessFromItem(*item)) dimensions[kVDSearchDimensionBusiness] = *business;
  return dimensions;
}

VDAnalyticsCustomDimensions VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItemAndGalleryType(
    const platform::Ref<VDSearchItem>& item, const platform::Ref<VDSearchGalleryType>& galleryType) {
  auto dimensions = customDimensionsForItem(item);
  if (!galleryType) return dimensions;
  if (auto layout = pageLayoutFromGalleryType(*galleryType)) dimensions[kVDSearchDimensionPageLayout] = *layout;
  return dimensions;
}

std::optional<std::string> VDSearchAnalyticsCustomDimensionsBuilder::verticalFromItem(const VDSearchItem& item) {
  switch (item.vertical ? item.vertical->type() : VDSearchVerticalTypeUnknown) {
    case VDSearchVerticalTypeCore:
      return "CORE";
    case VDSearchVerticalTypeServices:
      return "SERVICES";
    case VDSearchVerticalTypeMotors:
      return "MOTORS";
    case VDSearchVerticalTypeRealEstate:
      return "REAL_STATE";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> VDSearchAnalyticsCustomDimensionsBuilder::businessFromItem(const VDSearchItem& item) {
  bool core = item.vertical && item.vertical->type() == VDSearchVerticalTypeCore;
  return core ? "MARKETPLACE" : "CLASSIFIED";
}

std::optional<std::string> VDSearchAnalyticsCustomDimensionsBuilder::pageLayoutFromGalleryType(
    const VDSearchGalleryType& galleryType) {
  if (galleryType.isGalleryViewMode()) return "gallery";
  if (galleryType.isMosaicViewMode()) return "mosaic";
  if (galleryType.isListViewMode()) return "listing";
  return std::nullopt;
}

std::vector<std::string> VDSearchAnalyticsCustomDimensionsBuilder::categoriesJsonFromCategoryFilter(
    const std::vector<platform::Ref<VDSearchBreadCrumbAppliedCategory>>& applied) {
  std::vector<std::string> texts;
  std::string running;
  for (const auto& category : applied) {
    if (!category || !category->isCategory()) continue;
    if (running.empty()) {
      running = "{'";
    } else {
      std::string replaced;
      for (char c : running) replaced += c == '}' ? std::string(",'") : std::string(1, c);
      running = std::move(replaced);
    }
    running += category->valueId().value_or("") + "':'" + category->valueName.value_or("") + "'}";
    texts.push_back(running);
  }
  return texts;
}
