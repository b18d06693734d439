#pragma once
// The app's one door to the outside analytics service: screen views and events become hits of the analytics
// hit-dispatch SDK (VDAnalyticsHits), on the tracker that a tracking key (the site id) names, with the user id,
// a sample rate, app-wide and per-hit custom dimensions and, once, the campaign that opened the app. It also
// hands out the SDK's client id and builds the value of the "X-GA-Data" request header.
//
// The SDK runs in dry-run mode, so no hit leaves the device. While the facade is switched off (the app does
// so at launch) every screen and event hit is dropped; the client id and the header value work either way.
//
// A screen hit without a path, or an event without an action or a category, is a caller's mistake: nothing
// is sent, the campaign stays pending, a failed assertion is logged and the call returns an error in the
// domain "IllegalArgumentException". Safe from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "VDAnalyticsHits/Hits/VDAnalyticsHitTracker.h"

// Custom dimensions: dimension index → the value to send.
using VDAnalyticsCustomDimensions = std::map<long long, std::string>;

inline const std::string kVDAnalyticsIllegalArgumentException = "IllegalArgumentException";
inline const std::string kVDAnalyticsXGADataHeader = "X-GA-Data";

class VDAnalyticsFacade : public platform::Object {
  VD_OBJECT(VDAnalyticsFacade)

  struct Private {};

 public:
  // The one instance, made once whatever the thread. There is no other way to make one.
  static platform::Ref<VDAnalyticsFacade> sharedInstance();
  // initPrivate: enabled, no dimensions, no campaign; configures the SDK (dispatch interval 60 s, logger
  // level 3, dry run on, uncaught exceptions not tracked).
  explicit VDAnalyticsFacade(Private);

  // ---- Configuration ----
  bool isEnabled() const;
  void setEnabled(bool enabled);
  std::optional<std::string> appName() const;
  void setAppName(std::optional<std::string> appName);
  // Campaign parameters in URL query form, sent with the next hit only. Every "utm_keyword" is stored as
  // "utm_term".
  std::optional<std::string> campaignInfo() const;
  void setCampaignInfo(std::optional<std::string> campaignInfo);
  // Tracking key → the service's tracking id.
  std::map<std::string, std::string> analyticsKeys() const;
  void setAnalyticsKeys(std::map<std::string, std::string> keys);
  void setTrackingKeys(std::map<std::string, std::string> keys) { setAnalyticsKeys(std::move(keys)); }
  // App-wide dimensions, set on every tracker before each use; replaced as a whole (dimensions of an earlier
  // set that the new one leaves out stay on trackers that already have them).
  VDAnalyticsCustomDimensions globalCustomDimensions() const;
  void setGlobalCustomDimensions(VDAnalyticsCustomDimensions dimensions);
  void setCustomDimension(VDAnalyticsCustomDimensions dimensions) { setGlobalCustomDimensions(std::move(dimensions)); }
  // The SDK logger's level: 0 to 4 pass through, anything else becomes 0.
  void setLogLevel(unsigned level);

  // ---- Hits ----
  platform::Status trackScreenWithPath(const std::optional<std::string>& path, const std::string& key,
                                       const std::optional<std::string>& userId,
                                       const std::optional<double>& sampleRate,
                                       const std::optional<VDAnalyticsCustomDimensions>& customDimensions = {});
  platform::Status trackEventWithAction(const std::optional<std::string>& action,
                                        const std::optional<std::string>& category,
                                        const std::optional<std::string>& label, const std::optional<double>& value,
                                        const std::optional<VDAnalyticsCustomDimensions>& customDimensions,
                                        const std::string& key, const std::optional<std::string>& userId,
                                        const std::optional<double>& sampleRate);
  // trackEventWithAction:category:key:userId:sampleRate: (no label, value or dimensions).
  platform::Status trackEventWithAction(const std::optional<std::string>& action,
                                        const std::optional<std::string>& category, const std::string& key,
                                        const std::optional<std::string>& userId,
                                        const std::optional<double>& sampleRate);

  // ---- Identifiers ----
  // The SDK tracker for the key with app name, use-secure "0", the sample rate ("%.1f", 100 when absent), the
  // user id and the app-wide dimensions set on it; nothing (and a log line) when the key has no tracking id.
  platform::Ref<VDAnalyticsHitTracker> trackerForKey(const std::string& key, const std::optional<std::string>& userId,
                                                     const std::optional<double>& sampleRate);
  // Sets "&uid" (nothing removes it).
  static void updateUserIdToTracker(const std::optional<std::string>& userId,
                                    const platform::Ref<VDAnalyticsHitTracker>& tracker);
  void addGlobalCustomDimensionsToTracker(const platform::Ref<VDAnalyticsHitTracker>& tracker);
  std::optional<std::string> getClientIdForKey(const std::string& key, const std::optional<std::string>& userId,
                                               const std::optional<double>& sampleRate);
  // "cid=<client id>&an=<app name>" and "&<name>=<value>" per extra parameter (in the object's order), each
  // name and value percent-encoded as a query name or value; "" when the key has no tracker.
  std::string buildXGADataHeaderWithKey(const std::string& key, const std::optional<std::string>& userId,
                                        const std::optional<double>& sampleRate,
                                        const std::optional<platform::json::Object>& additionalParams);

 private:
  // Reads and clears the pending campaign.
  std::optional<std::string> takeCampaignInfo();

  mutable std::mutex mutex_;
  bool enabled_ = true;
  std::optional<std::string> appName_;
  std::optional<std::string> campaignInfo_;
  std::map<std::string, std::string> analyticsKeys_;
  VDAnalyticsCustomDimensions globalCustomDimensions_;
};
