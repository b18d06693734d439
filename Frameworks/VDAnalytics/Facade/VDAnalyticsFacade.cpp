#include "VDAnalytics/Facade/VDAnalyticsFacade.h"

#include <cstdio>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Url/Url.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHitBuilder.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHits.h"

VD_REGISTER_ABSTRACT_CLASS(VDAnalyticsFacade, Object);

namespace {
const std::string kLogCategory = "VDAnalytics";
const std::string kUserIdField = "&uid";

bool isMissing(const std::optional<std::string>& text) { return !text || text->empty(); }

// A caller's mistake: logged as a failed assertion and returned as an error.
platform::Status illegalArgument(const std::string& reason) {
  platform::assertionFailure(kVDAnalyticsIllegalArgumentException + ": " + reason);
  return platform::Error(kVDAnalyticsIllegalArgumentException, 0, reason);
}

// The sample rate as the tracker field holds it: the rate's float value with one decimal.
std::string sampleRateText(const std::optional<double>& sampleRate) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(static_cast<float>(sampleRate.value_or(100.0))));
  return buffer;
}

void setDimensions(VDAnalyticsHitBuilder& builder, const std::optional<VDAnalyticsCustomDimensions>& dimensions) {
  if (!dimensions) return;
  for (const auto& [index, value] : *dimensions) builder.set(VDAnalyticsHitCustomDimension(index), value);
}

// An extra header parameter's value as text.
std::string parameterText(const platform::json::Value& value) {
  if (auto text = platform::json::asStringLike(value)) return *text;
  if (auto flag = platform::json::asBool(value)) return *flag ? "1" : "0";
  if (value.is_null()) return "";
  return platform::json::stringify(value);
}

std::string queryName(const std::string& text) { return platform::percentEncode(text, platform::Allowed::QueryName); }
std::string queryValue(const std::string& text) { return platform::percentEncode(text, platform::Allowed::QueryValue); }
}  // namespace

platform::Ref<VDAnalyticsFacade> VDAnalyticsFacade::sharedInstance() {
  static platform::SharedInstance<VDAnalyticsFacade> shared(
      "VDAnalyticsFacade", [] { return std::make_shared<VDAnalyticsFacade>(Private{}); });
  return shared.get();
}

VDAnalyticsFacade::VDAnalyticsFacade(Private) {
  auto hits = VDAnalyticsHits::sharedInstance();
  hits->setDispatchInterval(60);
  hits->logger()->setLogLevel(VDAnalyticsHitsLogLevelInfo);
  hits->setDryRun(true);
  hits->setTrackUncaughtExceptions(false);
}

bool VDAnalyticsFacade::isEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}
void VDAnalyticsFacade::setEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}
std::optional<std::string> VDAnalyticsFacade::appName() const {
  std::lock_guard lock(mutex_);
  return appName_;
}
void VDAnalyticsFacade::setAppName(std::optional<std::string> appName) {
  std::lock_guard lock(mutex_);
  appName_ = std::move(appName);
}
std::optional<std::string> VDAnalyticsFacade::campaignInfo() const {
  std::lock_guard lock(mutex_);
  return campaignInfo_;
}
void VDAnalyticsFacade::setCampaignInfo(std::optional<std::string> campaignInfo) {
  if (campaignInfo) {
    static const std::string from = "utm_keyword", to = "utm_term";
    for (auto at = campaignInfo->find(from); at != std::string::npos; at = campaignInfo->find(from, at + to.size()))
      campaignInfo->replace(at, from.size(), to);
  }
  std::lock_guard lock(mutex_);
  campaignInfo_ = std::move(campaignInfo);
}
std::map<std::string, std::string> VDAnalyticsFacade::analyticsKeys() const {
  std::lock_guard lock(mutex_);
  return analyticsKeys_;
}
void VDAnalyticsFacade::setAnalyticsKeys(std::map<std::string, std::string> keys) {
  std::lock_guard lock(mutex_);
  analyticsKeys_ = std::move(keys);
}
VDAnalyticsCustomDimensions VDAnalyticsFacade::globalCustomDimensions() const {
  std::lock_guard lock(mutex_);
  return globalCustomDimensions_;
}
void VDAnalyticsFacade::setGlobalCustomDimensions(VDAnalyticsCustomDimensions dimensions) {
  std::lock_guard lock(mutex_);
  globalCustomDimensions_ = std::move(dimensions);
}

void VDAnalyticsFacade::setLogLevel(unsigned level) {
  VDAnalyticsHits::sharedInstance()->logger()->setLogLevel(level <= VDAnalyticsHitsLogLevelVerbose ? level : 0);
}

std::optional<std::string> VDAnalyticsFacade::takeCampaignInfo() {
  std::lock_guard lock(mutex_);
  auto campaign = std::move(campaignInfo_);
  campaignInfo_.reset();
  return campaign;
}

platform::Status VDAnalyticsFacade::trackScreenWithPath(
    const std::optional<std::string>& path, const std::string& key, const std::optional<std::string>& userId,
    const std::optional<double>& sampleRate, const std::optional<VDAnalyticsCustomDimensions>& customDimensions) {
  if (!isEnabled()) return platform::success();
  if (isMissing(path)) return illegalArgument("a nil screen path cannot be passed to the analytics service");
  auto tracker = trackerForKey(key, userId, sampleRate);
  if (!tracker) return platform::success();
  auto builder = VDAnalyticsHitBuilder::createScreenView();
  if (auto campaign = takeCampaignInfo()) builder.setCampaignParametersFromUrl(*campaign);
  setDimensions(builder, customDimensions);
  tracker->set(kVDAnalyticsHitScreenName, *path);
  tracker->send(builder.build());
  return platform::success();
}

platform::Status VDAnalyticsFacade::trackEventWithAction(
    const std::optional<std::string>& action, const std::optional<std::string>& category,
    const std::optional<std::string>& label, const std::optional<double>& value,
    const std::optional<VDAnalyticsCustomDimensions>& customDimensions, const std::string& key,
    const std::optional<std::string>& userId, const std::optional<double>& sampleRate) {
  if (!isEnabled()) return platform::success();
  if (isMissing(action) || isMissing(category))
    return illegalArgument("a nil action or category cannot be passed to the analytics service");
  auto tracker = trackerForKey(key, userId, sampleRate);
  if (!tracker) return platform::success();
  auto builder = VDAnalyticsHitBuilder::createEvent(*category, *action, label, value);
  setDimensions(builder, customDimensions);
  if (auto campaign = takeCampaignInfo()) builder.setCampaignParametersFromUrl(*campaign);
  tracker->send(builder.build());
  return platform::success();
}

platform::Status VDAnalyticsFacade::trackEventWithAction(const std::optional<std::string>& action,
                                                         const std::optional<std::string>& category,
                                                         const std::string& key,
                                                         const std::optional<std::string>& userId,
                                                         const std::optional<double>& sampleRate) {
  return trackEventWithAction(action, category, std::nullopt, std::nullopt, std::nullopt, key, userId, sampleRate);
}

platform::Ref<VDAnalyticsHitTracker> VDAnalyticsFacade::trackerForKey(const std::string& key,
                                                                      const std::optional<std::string>& userId,
                                                                      const std::optional<double>& sampleRate) {
  std::optional<std::string> trackingId;
  std::optional<std::string> appName;
  {
    std::lock_guard lock(mutex_);
    if (auto found = analyticsKeys_.find(key); found != analyticsKeys_.end()) trackingId = found->second;
    appName = appName_;
  }
  if (!trackingId) {
    platform::log::warning(kLogCategory, "Analytics site tracker is not initialized for key " + key);
    return nullptr;
  }
  auto tracker = VDAnalyticsHits::sharedInstance()->trackerWithTrackingId(*trackingId);
  if (!tracker) return nullptr;
  tracker->set(kVDAnalyticsHitAppName, appName);
  tracker->set(kVDAnalyticsHitUseSecure, "0");
  tracker->set(kVDAnalyticsHitSampleRate, sampleRateText(sampleRate));
  updateUserIdToTracker(userId, tracker);
  addGlobalCustomDimensionsToTracker(tracker);
  return tracker;
}

void VDAnalyticsFacade::updateUserIdToTracker(const std::optional<std::string>& userId,
                                              const platform::Ref<VDAnalyticsHitTracker>& tracker) {
  if (tracker) tracker->set(kUserIdField, userId);
}

void VDAnalyticsFacade::addGlobalCustomDimensionsToTracker(const platform::Ref<VDAnalyticsHitTracker>& tracker) {
  if (!tracker) return;
  for (const auto& [index, value] : globalCustomDimensions()) tracker->set(VDAnalyticsHitCustomDimension(index), value);
}

std::optional<std::string> VDAnalyticsFacade::getClientIdForKey(const std::string& key,
                                                                const std::optional<std::string>& userId,
                                                                const std::optional<double>& sampleRate) {
  auto tracker = trackerForKey(key, userId, sampleRate);
  if (!tracker) return std::nullopt;
  return tracker->get(kVDAnalyticsHitClientId);
}

std::string VDAnalyticsFacade::buildXGADataHeaderWithKey(
    const std::string& key, const std::optional<std::string>& userId, const std::optional<double>& sampleRate,
    const std::optional<platform::json::Object>& additionalParams) {
  auto clientId = getClientIdForKey(key, userId, sampleRate);
  if (!clientId) return "";
  std::string header = "cid=" + queryValue(*clientId) + "&an=" + queryValue(appName().value_or(""));
  if (additionalParams) {
    for (const auto& entry : *additionalParams)
      header += "&" + queryName(std::string(entry.key())) + "=" + queryValue(parameterText(entry.value()));
  }
  return header;
}
