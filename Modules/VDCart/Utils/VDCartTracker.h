#pragma once
// The cart's tracking vocabulary: page views and events for the first-party tracker (VDKeltodata) and the
// analytics facade. Pages: 0 "my_cart" (the cart list), 1 "saved_for_later".
//
//   VDCartTracker::trackDeleteItemPage(VDCartPageSavedForLater);   // event cart/saved_for_later/delete_item
//
// Event paths have no leading or trailing "/"; page views have both (/cart/my_cart/). Analytics events carry
// dimension 63 = the loyalty level last given to setLoyaltyLevel (none before the first cart). Main loop only.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDCart/Models/VDCartModels.h"

enum VDCartPage : long { VDCartPageCart = 0, VDCartPageSavedForLater = 1 };

inline const std::string kVDCartPageCart = "my_cart";
inline const std::string kVDCartPageSavedForLater = "saved_for_later";

class VDCartTracker {
 public:
  static std::optional<std::string> stringForPage(long page);

  static void trackCartPageViewPage(long page, const platform::Ref<VDCartModel>& cart);
  static void trackBuyCart(const std::optional<platform::json::Object>& trackingDictionary);
  static void trackBuyItemPage(long page);
  static void trackMoveToSaveListItem();
  static void trackMoveToCartListItem();
  static void trackChangeQuantityItemPage(long page);
  static void trackDeleteItemPage(long page);
  static void trackOpenNotificationPage(long page);
  static void trackCloseNotificationPage(long page);
  static void trackTapOnCPHelp();
  static void trackChangeAddressCart();

  static void setLoyaltyLevel(const std::optional<std::string>& level);
  static std::optional<std::string> loyaltyLevel();
  static void trackAnalyticsWithActionCategoryLabel(const std::string& action, const std::string& category,
                                                    const std::optional<std::string>& label = std::nullopt);
};
