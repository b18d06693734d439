#include "Vendaro/Services/VDCampaignsManager.h"

#include "Foundation/Testing/Reset.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDPMS/Campaign/VDPMSManager.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"

namespace {

std::optional<std::string> valueFor(const platform::json::Object& query, std::string_view key) {
  return platform::json::stringLike(query, key);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string queryValue(const std::string& text) { return platform::percentEncode(text, platform::Allowed::QueryValue); }

bool referrerHolds(const platform::json::Object& query, std::string_view key) {
  auto parameters = VDCampaignsManager::getCampaignParametersFromReferrer(valueFor(query, "referrer"));
  return parameters && parameters->contains(key);
}

}  // namespace

platform::Ref<VDCampaignsManager> VDCampaignsManager::sharedInstance() {
  static platform::SharedInstance<VDCampaignsManager> shared("VDCampaignsManager");
  return shared.get();
}

std::optional<platform::json::Object> VDCampaignsManager::getCampaignParametersFromReferrer(
    const std::optional<std::string>& referrer) {
  if (!referrer) return std::nullopt;
  platform::json::Object parameters;
  auto decoded = platform::percentDecode(*referrer);
  if (!decoded) return parameters;
  for (auto part : split(*decoded, '&')) {
    auto pair = split(part, '=');
    if (pair.size() != 2) continue;
    parameters[pair[0]] = pair[1];
  }
  return parameters;
}

bool VDCampaignsManager::hasAnalyticsCampaignDataInReferer(const platform::json::Object& query) {
  return referrerHolds(query, "utm_source") || referrerHolds(query, "gclid");
}

bool VDCampaignsManager::hasGCLID(const platform::json::Object& query) { return query.contains("gclid"); }

bool VDCampaignsManager::hasAnalyticsCampaignData(const platform::json::Object& query) {
  return query.contains("utm_source");
}

bool VDCampaignsManager::hasPMSData(const platform::json::Object& query) {
  return query.contains("tool") || referrerHolds(query, "tool");
}

std::optional<std::string> VDCampaignsManager::buildAnalyticsCampaignQueryStringFromDictionary(
    const platform::json::Object& query) {
  auto source = valueFor(query, "utm_source");
  if (!source) return std::nullopt;
  // Each value is encoded for its place: a decoded "&" or "=" from the link stays inside its value.
  std::string campaign = "utm_source=" + queryValue(*source);
  for (const char* key : {"utm_medium", "utm_campaign", "utm_term", "utm_id"}) {
    if (auto value = valueFor(query, key)) campaign += std::string("&") + key + "=" + queryValue(*value);
  }
  return campaign;
}

std::optional<std::string> VDCampaignsManager::campaignForURL(const platform::Url& url) const {
  platform::Error ignored;
  platform::json::Object query = queryDictionary(url, &ignored);
  if (hasAnalyticsCampaignDataInReferer(query)) return valueFor(query, "referrer");
  if (hasGCLID(query)) return "gclid=" + queryValue(valueFor(query, "gclid").value_or(""));
  if (hasAnalyticsCampaignData(query)) return buildAnalyticsCampaignQueryStringFromDictionary(query);
  if (hasPMSData(query)) {
    auto tool = valueFor(query, "tool");
    if (tool && VDPMSManager::isValidToolId(tool)) {
      return "utm_source=pmsapp&utm_medium=affiliate&utm_campaign=defautl&utm_term=tool:" + *tool +
             "&utm_id=pms-tool:" + *tool;
    }
  }
  return std::nullopt;
}

void VDCampaignsManager::handleDeepLinking(const platform::Url& url) {
  if (auto campaign = campaignForURL(url)) VDAnalyticsFacade::sharedInstance()->setCampaignInfo(*campaign);
}

void VDCampaignsManager::handleRemoteNotification(const platform::json::Object& payload) {
  if (platform::json::stringFor(payload, "notification_type") != "deep_linking") return;
  auto text = platform::json::stringFor(payload, "url");
  if (!text) return;
  if (auto url = platform::Url::parse(*text)) handleDeepLinking(*url);
}
