#pragma once
// Analytics events for a favourite added or removed from the results: action "ADD_FAVORITE" or
// "DELETE_FAVORITE", category "ITEM", the item's dimensions and the page layout. Sent only when the core
// site's configuration has event tracking on. Main loop only.

#include <string>

#include "VDSearch/Model/VDSearchGalleryType.h"
#include "VDSearch/Model/VDSearchItem.h"

class VDSearchFavoritesAnalyticsTracker {
 public:
  static void trackAddFavoriteForItemAndGalleryType(const platform::Ref<VDSearchItem>& item,
                                                    const platform::Ref<VDSearchGalleryType>& galleryType);
  static void trackDeleteFavoriteForItemAndGalleryType(const platform::Ref<VDSearchItem>& item,
                                                       const platform::Ref<VDSearchGalleryType>& galleryType);
  static void trackFavoriteForItemWithActionAndGalleryType(const platform::Ref<VDSearchItem>& item,
                                                           const std::string& action,
                                                           const platform::Ref<VDSearchGalleryType>& galleryType);
};
