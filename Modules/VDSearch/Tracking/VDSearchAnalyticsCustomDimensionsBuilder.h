#pragma once
// The analytics custom dimensions of search: an item's vertical (8) and business (7), the page layout of the
// view mode (6), and the category texts of the applied breadcrumb categories.
//
//   auto dimensions = VDSearchAnalyticsCustomDimensionsBuilder::customDimensionsForItemAndGalleryType(item, mode);

#include <optional>
#include <string>
#include <vector>

#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDSearch/Model/VDSearchCategoriesBreadCrumb.h"
#include "VDSearch/Model/VDSearchGalleryType.h"
#include "VDSearch/Model/VDSearchItem.h"

inline constexpr long long kVDSearchDimensionPageLayout = 6;
inline constexpr long long kVDSearchDimensionBusiness = 7;
inline constexpr long long kVDSearchDimensionVertical = 8;

class VDSearchAnalyticsCustomDimensionsBuilder {
 public:
  // 8 and 7 of the item; empty for no item.
  static VDAnalyticsCustomDimensions customDimensionsForItem(const platform::Ref<VDSearchItem>& item);
  // The above plus 6 when the view mode gives a page layout.
  static VDAnalyticsCustomDimensions customDimensionsForItemAndGalleryType(
      const platform::Ref<VDSearchItem>& item, const platform::Ref<VDSearchGalleryType>& galleryType);

  // "CORE", "SERVICES", "MOTORS", "REAL_STATE", or nothing for another vertical.
  static std::optional<std::string> verticalFromItem(const VDSearchItem& item);
  // "MARKETPLACE" for the core vertical, "CLASSIFIED" for every other.
  static std::optional<std::string> businessFromItem(const VDSearchItem& item);
  // "gallery", "mosaic", "listing", or nothing.
  static std::optional<std::string> pageLayoutFromGalleryType(const VDSearchGalleryType& galleryType);
  // For the applied entries whose identifier is "category", in order: {'A':'a'}, then {'A':'a','B':'b'}, ...
  static std::vector<std::string> categoriesJsonFromCategoryFilter(
      const std::vector<platform::Ref<VDSearchBreadCrumbAppliedCategory>>& applied);
};
