#pragma once
// The item page's link to the analytics facade: events with the site's key, the signed-in user and the
// site's sample rate, carrying the default custom dimensions built for the last item page shown. Main loop.

#include <map>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"

class VDVIP;

using VDVIPCodeNames = std::map<int64_t, std::string>;

class VDVIPAnalyticUtils : public platform::Object {
  VD_OBJECT(VDVIPAnalyticUtils)
 public:
  VDVIPAnalyticUtils() = default;
  static platform::Ref<VDVIPAnalyticUtils> sharedInstance();

  static std::string getVertical(int64_t vertical);
  static std::string trackingBoolValue(bool value) { return value ? "true" : "false"; }

  void trackAnalyticsEventWithActionCategoryLabel(const std::string& action, const std::string& category,
                                                  const std::optional<std::string>& label);
  // Builds (and keeps) the item's default dimensions; see the table in the .cpp.
  VDAnalyticsCustomDimensions buildDefaultCustomDimensionsWithVipInfoStatusDicAndBuyingModeDic(
      const VDVIP& page, const VDVIPCodeNames& statusNames, const VDVIPCodeNames& buyingModeNames);

  const std::optional<VDAnalyticsCustomDimensions>& customDimensions() const { return customDimensions_; }
  void setCustomDimensions(std::optional<VDAnalyticsCustomDimensions> dimensions) {
    customDimensions_ = std::move(dimensions);
  }

 private:
  std::optional<VDAnalyticsCustomDimensions> customDimensions_;
};
