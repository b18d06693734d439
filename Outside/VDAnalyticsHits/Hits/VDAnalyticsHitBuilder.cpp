#include "VDAnalyticsHits/Hits/VDAnalyticsHitBuilder.h"

#include <cstdio>

#include "Foundation/Url/Url.h"

std::string VDAnalyticsHitCustomDimension(long long index) { return "&cd" + std::to_string(index); }

namespace {
// A number as the hit carries it: integers without a fraction.
std::string numberText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}
}  // namespace

VDAnalyticsHitBuilder VDAnalyticsHitBuilder::createScreenView() {
  VDAnalyticsHitBuilder builder;
  builder.fields_[kVDAnalyticsHitType] = "screenview";
  return builder;
}

VDAnalyticsHitBuilder VDAnalyticsHitBuilder::createEvent(const std::string& category, const std::string& action,
                                                         const std::optional<std::string>& label,
                                                         const std::optional<double>& value) {
  VDAnalyticsHitBuilder builder;
  builder.fields_[kVDAnalyticsHitType] = "event";
  builder.fields_[kVDAnalyticsHitEventCategory] = category;
  builder.fields_[kVDAnalyticsHitEventAction] = action;
  if (label) builder.fields_[kVDAnalyticsHitEventLabel] = *label;
  if (value) builder.fields_[kVDAnalyticsHitEventValue] = numberText(*value);
  return builder;
}

VDAnalyticsHitBuilder& VDAnalyticsHitBuilder::set(const std::string& field, const std::optional<std::string>& value) {
  if (value)
    fields_[field] = *value;
  else
    fields_.erase(field);
  return *this;
}

VDAnalyticsHitBuilder& VDAnalyticsHitBuilder::setCampaignParametersFromUrl(std::string_view urlOrQuery) {
  if (auto mark = urlOrQuery.find('?'); mark != std::string_view::npos) urlOrQuery.remove_prefix(mark + 1);
  if (auto hash = urlOrQuery.find('#'); hash != std::string_view::npos) urlOrQuery = urlOrQuery.substr(0, hash);
  while (!urlOrQuery.empty()) {
    auto end = urlOrQuery.find('&');
    auto piece = urlOrQuery.substr(0, end);
    urlOrQuery = end == std::string_view::npos ? std::string_view() : urlOrQuery.substr(end + 1);
    auto equals = piece.find('=');
    if (equals == std::string_view::npos) continue;
    auto name = platform::percentDecode(piece.substr(0, equals));
    auto value = platform::percentDecode(piece.substr(equals + 1));
    if (!name || !value || name->rfind("utm_", 0) != 0) continue;
    fields_[kVDAnalyticsHitCampaignPrefix + *name] = *value;
  }
  return *this;
}
