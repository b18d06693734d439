#pragma once
// Marketing-campaign attribution of the links that open the app: a deep link, a universal link or a push
// that carries a deep link. The first kind of attribution found in the link's query wins, in this order:
// a "referrer" that holds utm_source or gclid (the referrer value itself), a click identifier
// ("gclid=<value>"), UTM parameters (utm_source and the others that are present), a valid campaign tool id
// (a fixed campaign naming the tool). The result becomes the analytics facade's campaign; a link without
// attribution leaves the previous campaign as it is. No state; main loop.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"

class VDCampaignsManager : public platform::Object {
  VD_OBJECT(VDCampaignsManager)

 public:
  static platform::Ref<VDCampaignsManager> sharedInstance();
  VDCampaignsManager() = default;

  void handleDeepLinking(const platform::Url& url);
  // A payload whose "notification_type" is "deep_linking" and whose "url" is a URL: its link's campaign.
  void handleRemoteNotification(const platform::json::Object& payload);

  // The campaign the link names, or nothing (what handleDeepLinking sets).
  std::optional<std::string> campaignForURL(const platform::Url& url) const;

  // The parameters inside a referrer value: decoded once more, split at "&" and each part at "="; parts
  // with exactly one "=" are kept (a later key replaces an earlier one). Nothing for no referrer; an empty
  // set for a referrer whose encoding is invalid.
  static std::optional<platform::json::Object> getCampaignParametersFromReferrer(
      const std::optional<std::string>& referrer);
  static bool hasAnalyticsCampaignDataInReferer(const platform::json::Object& query);
  static bool hasGCLID(const platform::json::Object& query);
  static bool hasAnalyticsCampaignData(const platform::json::Object& query);
  static bool hasPMSData(const platform::json::Object& query);
  // "utm_source=..." then "&utm_medium=", "&utm_campaign=", "&utm_term=", "&utm_id=" for those present;
  // values as they are. Nothing without utm_source.
  static std::optional<std::string> buildAnalyticsCampaignQueryStringFromDictionary(
      const platform::json::Object& query);
};
