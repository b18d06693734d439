#pragma once
// One hit of the analytics hit-dispatch SDK: its fields by name, and the field names the SDK knows.

#include <map>
#include <string>

using VDAnalyticsHitFields = std::map<std::string, std::string>;

// Field names.
inline const std::string kVDAnalyticsHitAppName = "&an";
inline const std::string kVDAnalyticsHitUseSecure = "&useSecure";
inline const std::string kVDAnalyticsHitSampleRate = "&sampleRate";
inline const std::string kVDAnalyticsHitScreenName = "&screen";
inline const std::string kVDAnalyticsHitClientId = "&cid";
inline const std::string kVDAnalyticsHitType = "&hitType";
inline const std::string kVDAnalyticsHitEventCategory = "&eventCategory";
inline const std::string kVDAnalyticsHitEventAction = "&eventAction";
inline const std::string kVDAnalyticsHitEventLabel = "&eventLabel";
inline const std::string kVDAnalyticsHitEventValue = "&eventValue";
// Campaign parameters of a URL query ("utm_source", ...) become fields of this prefix and the parameter's name.
inline const std::string kVDAnalyticsHitCampaignPrefix = "&campaign.";

// The field of custom dimension `index` ("&cd5").
std::string VDAnalyticsHitCustomDimension(long long index);

struct VDAnalyticsHit {
  std::string trackingId;       // the tracker that sent it
  VDAnalyticsHitFields fields;  // the tracker's fields at the time, overlaid with the hit's own

  // The field's value, or "" when the hit has none.
  std::string field(const std::string& name) const {
    auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
  }
  bool hasField(const std::string& name) const { return fields.count(name) > 0; }
};
