#pragma once
// Turns a "kelto" link, a push payload, or a payload with the action the user chose into a legacy router, or
// into nothing (the caller then decides what follows). Keeps nothing that affects its decisions.
//
// Links: only the "kelto" scheme (exact) and only once a site is chosen. The host is tested against a fixed
// list of substrings in order ("search", "mediations", "account_info", "buyer_questions", "seller_questions",
// "item", "home", "cart", "checkout", "sales", "purchases", "sitesec_enrollment", "generic_landing", exactly
// "listings", "reputation", "help", "loyalty", "suggested_discounts", "reviews", "messages", "sell", "kb");
// the first that matches decides, even when it then gives nothing. A router made from a link stores the
// link's campaign (when its dictionary carries a tool) and sends the inbound-traffic track.
// Payloads: by type ("feedback", "security_code", "security-account_validation", "sell"), then by the action,
// then by the payload's "url" as a link. Actions: by identifier, from a fixed table.
// Main loop only.

#include <optional>

#include "Foundation/Url/Url.h"
#include "Vendaro/Routing/VDLegacyRouter.h"

inline const std::string kVDDeepLinkScheme = "kelto";

class VDRouterFactory : public platform::Object {
  VD_OBJECT(VDRouterFactory)

 public:
  static platform::Ref<VDRouterFactory> sharedInstance();
  VDRouterFactory() = default;

  bool canRouteForURL(const std::optional<platform::Url>& url) const;
  platform::Ref<VDLegacyRouter> createRouterForDeepLinkingURL(const std::optional<platform::Url>& url);
  platform::Ref<VDLegacyRouter> createRouterForPayload(const platform::Ref<VDNotificationPayload>& payload);
  platform::Ref<VDLegacyRouter> createRouterForPayloadActionResponseInfo(
      const platform::Ref<VDNotificationPayload>& payload, const platform::Ref<VDNotificationPayloadAction>& action,
      const std::optional<platform::json::Object>& responseInfo);
  platform::Ref<VDLegacyRouter> createRouterForActionActionResponseInfo(
      const platform::Ref<VDNotificationPayload>& payload, const platform::Ref<VDNotificationPayloadAction>& action,
      const std::optional<platform::json::Object>& responseInfo);

 private:
  // Algorithms of the host table, after canRouteForURL.
  platform::Ref<VDDeepLinkingRouter> routerForHost(const platform::Url& url, const platform::json::Object& query);
};
