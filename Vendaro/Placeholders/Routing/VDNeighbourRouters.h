#pragma once
// Routers of neighbouring subsystems that the router factory makes, in their least form until their owners
// land: the push-action routers (notification handling), the listing-detail router (my listings) and the
// listing-type update router (relist and upgrade).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Url/Url.h"
#include "Vendaro/Routing/VDLegacyRouter.h"

class VDNotificationActionRouter : public VDLegacyRouter {
  VD_OBJECT(VDNotificationActionRouter)

 public:
  void initWithPayloadActionResponseInfo(platform::Ref<VDNotificationPayload> payload,
                                         platform::Ref<VDNotificationPayloadAction> action,
                                         std::optional<platform::json::Object> responseInfo);
  const platform::Ref<VDNotificationPayloadAction>& action() const { return action_; }
  const std::optional<platform::json::Object>& responseInfo() const { return responseInfo_; }

 private:
  platform::Ref<VDNotificationPayloadAction> action_;
  std::optional<platform::json::Object> responseInfo_;
};

#define VD_NOTIFICATION_ACTION_ROUTER(Name)        \
  class Name : public VDNotificationActionRouter { \
    VD_OBJECT(Name)                                \
  };

VD_NOTIFICATION_ACTION_ROUTER(VDNotificationSellActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationFavoriteActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationCheckoutActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationAnswerQuestionActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationShippingActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationAskQuestionActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationPostponeActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationCallActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationMessageActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationURLActionRouter)
VD_NOTIFICATION_ACTION_ROUTER(VDNotificationContractActionRouter)

#undef VD_NOTIFICATION_ACTION_ROUTER

// Listing detail: from the link's query and path components (campaign capture with the query), or from the
// link alone (no capture).
class VDListingsDetailDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDListingsDetailDeepLinkingRouter)

 public:
  void initWithDictionaryAndPathComponents(const platform::json::Object& query,
                                           const std::vector<std::string>& pathComponents);
  void initWithURL(const platform::Url& url) { url_ = url; }
  const std::optional<platform::Url>& url() const { return url_; }
  const platform::json::Object& query() const { return query_; }
  const std::vector<std::string>& pathComponents() const { return pathComponents_; }

 private:
  std::optional<platform::Url> url_;
  platform::json::Object query_;
  std::vector<std::string> pathComponents_;
};

// Listing-type update: the deep-link shape.
class VDNotificationUpdateListingTypeRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDNotificationUpdateListingTypeRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<platform::Url>& deeplink() const { return deeplink_; }

 private:
  std::optional<platform::Url> deeplink_;
};
