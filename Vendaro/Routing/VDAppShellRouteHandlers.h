#pragma once
// The app shell's hosts of the route registry: one handler per host, each registering its routes in its
// constructor, in table order. The registry matches paths and makes the screens (KeltoSDK routing).
//
//   reputation              /me, /:userId
//   notifications           /permissions
//   denounce                /:itemId
//   mediations              /, /claims/initClaim, /claims/search
//   generic_landing         /
//   notifications_settings  /
//   security                /
//   checkout                /:itemId
//   sales                   /:orderId/feedback, /, /:orderId/shipments/:shipmentId, /:orderId
//   home                    /
//   help                    /
//   purchases               /:orderId/feedback, /:orderId/claims/:claimId, /:orderId/shipments/:shipmentId,
//                           /:orderId, /
//   settings                /

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

#define VD_APP_SHELL_ROUTE_HANDLER(Name) \
  class Name : public VDRouteHandler {   \
    VD_OBJECT(Name)                      \
                                         \
   public:                               \
    Name();                              \
  };

VD_APP_SHELL_ROUTE_HANDLER(VDUserReputationRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDNotificationRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDDenounceRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDMediationsRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDNotificationsSettingsRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDSiteSecurityRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDCheckoutRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDSalesRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDHomeRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDPurchasesRouteHandler)
VD_APP_SHELL_ROUTE_HANDLER(VDSettingsRouteHandler)

#undef VD_APP_SHELL_ROUTE_HANDLER

// The hosts whose link names a web page to open ("url"): a page that is not https on an authorised domain
// gives no screen (VDAuthorisedPageLinks.h).
#define VD_APP_SHELL_PAGE_ROUTE_HANDLER(Name)                                                                     \
  class Name : public VDRouteHandler {                                                                            \
    VD_OBJECT(Name)                                                                                               \
                                                                                                                  \
   public:                                                                                                        \
    Name();                                                                                                       \
    platform::Ref<platform::ViewController> viewControllerForURLIsPublic(const std::optional<platform::Url>& url, \
                                                                         bool isPublic) override;                 \
  };

VD_APP_SHELL_PAGE_ROUTE_HANDLER(VDGenericLandingRouteHandler)
VD_APP_SHELL_PAGE_ROUTE_HANDLER(VDHelpRouteHandler)

#undef VD_APP_SHELL_PAGE_ROUTE_HANDLER
