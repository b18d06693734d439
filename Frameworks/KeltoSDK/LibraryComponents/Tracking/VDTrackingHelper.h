#pragma once
// Screen views for the analytics facade, with what only the SDK knows: the app name, the connection type as
// the app-wide custom dimension 13, the tracking keys and sample rate of the current site, and the signed-in
// user. The facade drops the hit while it is switched off.

#include <optional>
#include <string>

#include "VDAnalytics/Facade/VDAnalyticsFacade.h"

inline const std::string kVDTrackingHelperAppName = "Vendaro iOS";

class VDTrackingHelper {
 public:
  // trackPageWithScreenName:
  static void trackPageWithScreenName(const std::string& screenName);
  // trackPageOnGAWithScreenName:
  static void trackPageOnGAWithScreenName(const std::string& screenName);
  // trackPageOnGAWithScreenName:andCustomDimensions:
  static void trackPageOnGAWithScreenNameAndCustomDimensions(
      const std::string& screenName, const std::optional<VDAnalyticsCustomDimensions>& customDimensions);
};
