#pragma once
// Builds the fields of one hit: a screen view or an event, with campaign parameters and other fields.
//
//   auto hit = VDAnalyticsHitBuilder::createEvent("checkout", "buy", "label", 3);
//   hit.setCampaignParametersFromUrl("utm_source=mail&utm_campaign=sale");
//   tracker->send(hit.build());

#include <optional>
#include <string>
#include <string_view>

#include "VDAnalyticsHits/Hits/VDAnalyticsHit.h"

class VDAnalyticsHitBuilder {
 public:
  static VDAnalyticsHitBuilder createScreenView();
  // An event hit; label and value are left out when absent.
  static VDAnalyticsHitBuilder createEvent(const std::string& category, const std::string& action,
                                           const std::optional<std::string>& label, const std::optional<double>& value);

  // Sets a field; nothing removes it.
  VDAnalyticsHitBuilder& set(const std::string& field, const std::optional<std::string>& value);
  // Takes the campaign parameters ("utm_" names, decoded) of a URL query ("a=1&utm_source=x", with or without
  // a leading "?" or a whole URL before it). Other parameters and pieces that do not decode are ignored.
  VDAnalyticsHitBuilder& setCampaignParametersFromUrl(std::string_view urlOrQuery);

  VDAnalyticsHitFields build() const { return fields_; }

 private:
  VDAnalyticsHitFields fields_;
};
