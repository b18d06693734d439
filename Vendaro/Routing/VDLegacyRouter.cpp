#include "Vendaro/Routing/VDLegacyRouter.h"

#include <cctype>

#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDPMS/Campaign/VDPMSManager.h"

VD_REGISTER_CLASS(VDLegacyRouter, Object);
VD_REGISTER_CLASS(VDDeepLinkingRouter, VDLegacyRouter);
VD_REGISTER_CLASS(VDNotificationsRouter, VDLegacyRouter);

namespace {

std::optional<std::string> textFor(const platform::json::Object& dictionary, const std::string& key) {
  return platform::json::stringLike(dictionary, key);
}

}  // namespace

bool VDRouterBoolValue(const platform::json::Value* value) {
  if (value == nullptr) return false;
  if (value->is_bool()) return value->get_bool();
  if (value->is_int64()) return value->get_int64() != 0;
  if (value->is_uint64()) return value->get_uint64() != 0;
  if (value->is_double()) return value->get_double() != 0.0;
  if (!value->is_string()) return false;
  for (char c : value->get_string()) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '0') continue;
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
  }
  return false;
}

void VDDeepLinkingRouter::initWithDictionary(const std::optional<platform::json::Object>& dictionary) {
  if (!dictionary || VDRouterBoolValue(dictionary->if_contains(kVDDeepLinkRouterIgnorePMSKey))) return;
  auto manager = VDPMSManager::sharedInstance();
  auto provider = manager->getAffiliateProviderFromDictionary(*dictionary);
  std::optional<platform::json::Value> ttl;
  if (const auto* value = dictionary->if_contains(kVDDeepLinkRouterTtlKey)) ttl = *value;
  manager->saveCampaignWithToolIdAndQueryAndTypeAndProviderAndTtl(textFor(*dictionary, kVDDeepLinkRouterToolKey),
                                                                  textFor(*dictionary, kVDDeepLinkRouterWordKey),
                                                                  pmsType(), provider, ttl);
}

platform::Ref<VDKeltodataTrackBuilder> VDDeepLinkingRouter::inboundTrafficTrack(
    const platform::json::Object& query, const std::optional<std::string>& completeURL) {
  auto tool = textFor(query, kVDDeepLinkRouterToolKey);
  if (!tool || tool->empty()) return nullptr;
  auto track = VDKeltodata::trackViewWithPath(kVDInboundTrafficTrackPath);
  track->withDataForKey(platform::json::Value(*tool), kVDDeepLinkRouterToolKey);
  if (const auto* word = query.if_contains(kVDDeepLinkRouterWordKey)) {
    track->withDataForKey(*word, kVDDeepLinkRouterWordKey);
  }
  if (const auto* go = query.if_contains(kVDDeepLinkRouterGoKey)) {
    track->withDataForKey(*go, kVDDeepLinkRouterGoKey);
  } else if (const auto* id = query.if_contains(kVDDeepLinkRouterIdKey)) {
    track->withDataForKey(*id, kVDDeepLinkRouterGoKey);
  } else if (completeURL) {
    track->withDataForKey(platform::json::Value(*completeURL), kVDDeepLinkRouterGoKey);
  }
  return track;
}

void VDDeepLinkingRouter::addTrackPageInKeltodataWithDictionaryAndCompleteURL(
    const platform::json::Object& query, const std::optional<std::string>& completeURL) {
  if (auto track = inboundTrafficTrack(query, completeURL)) track->send();
}
