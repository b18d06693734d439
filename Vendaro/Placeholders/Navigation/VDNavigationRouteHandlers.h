#pragma once
// Hosts of the route registry whose owning modules have not landed, so that the links the navigator tasks
// build reach a placeholder screen: "checkoutv2" (the
// direct checkout: /, /congrats and /:itemId), "loyalty", and "my_purchases" and "my_sales" (the newer order
// modules: any path of up to three segments), and "register" (the social-network sign-up: /:regType). Each
// screen shows the URL it was opened with.

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

#define VD_NAVIGATION_PLACEHOLDER(Name)             \
  class Name : public VDPlaceholderViewController { \
    VD_OBJECT(Name)                                 \
  };

VD_NAVIGATION_PLACEHOLDER(VDCheckoutViewController)
VD_NAVIGATION_PLACEHOLDER(VDLoyaltyViewController)
VD_NAVIGATION_PLACEHOLDER(VDMyPurchasesViewController)
VD_NAVIGATION_PLACEHOLDER(VDMySalesViewController)
VD_NAVIGATION_PLACEHOLDER(VDFacebookRegisterViewController)

#undef VD_NAVIGATION_PLACEHOLDER

#define VD_NAVIGATION_PLACEHOLDER_HANDLER(Name) \
  class Name : public VDRouteHandler {          \
    VD_OBJECT(Name)                             \
                                                \
   public:                                      \
    Name();                                     \
  };

VD_NAVIGATION_PLACEHOLDER_HANDLER(VDCheckoutV2PlaceholderRouteHandler)
VD_NAVIGATION_PLACEHOLDER_HANDLER(VDLoyaltyPlaceholderRouteHandler)
VD_NAVIGATION_PLACEHOLDER_HANDLER(VDMyPurchasesPlaceholderRouteHandler)
VD_NAVIGATION_PLACEHOLDER_HANDLER(VDMySalesPlaceholderRouteHandler)
VD_NAVIGATION_PLACEHOLDER_HANDLER(VDRegisterPlaceholderRouteHandler)

#undef VD_NAVIGATION_PLACEHOLDER_HANDLER
