#pragma once
// The favourites module's resources and analytics.
//
//   VDMyBookmarksBundle::bundle()                   the module's Resources/ folder
//   VDMyBookmarksStringProvider::localizedString    table "VDBookmarksLocalizable" of "VDMyBookmarksStrings"
//   VDMyBookmarksAnalyticsTracker                   "DELETE_FAVORITE"/"ITEM" with the item's dimensions;
//                                                   the add-to-cart event "CART"/"FAVORITE" without them;
//                                                   sent only while the site's configuration tracks events
//   VDMyBookmarksAnalyticsDimensionsBuilder         8 vertical, 7 business, 20 listing source, 19 listing type,
//                                                   35 seller type (the last three for classifieds), 9 store

#include <optional>
#include <string>

#include "Foundation/Bundles/Bundle.h"
#include "UI/Controls/ImageView.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDMyBookmarks/Models/VDMyBookmarksItem.h"

class VDMyBookmarksBundle {
 public:
  static platform::Ref<platform::Bundle> bundle();
  static platform::Image imageNamed(const std::string& name);
};

class VDMyBookmarksStringProvider {
 public:
  static std::string localizedString(const std::string& key);
};

class VDMyBookmarksAnalyticsDimensionsBuilder {
 public:
  static VDAnalyticsCustomDimensions customDimensionsForItem(const VDMyBookmarksItem& item);
  static std::optional<std::string> verticalFromItem(const VDMyBookmarksItem& item);
  static std::string businessFromItem(const VDMyBookmarksItem& item);
  static std::optional<std::string> getListingTypeIdFromListingType(int32_t listingType);
};

class VDMyBookmarksAnalyticsTracker {
 public:
  static void trackDeleteFavoriteForItem(const VDMyBookmarksItem& item);
  static void trackFavoriteAddToCartForItem(const std::string& action);
};
