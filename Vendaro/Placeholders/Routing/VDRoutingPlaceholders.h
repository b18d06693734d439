#pragma once
// Placeholders of the screens that the app shell's routes open, until their owners land (account pages,
// claims, help, settings and notification settings, denounce, order feedback). Each shows
// the URL and the parameters it was opened with (see VDPlaceholderViewController.h).

#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

#define VD_ROUTING_PLACEHOLDER(Name)                \
  class Name : public VDPlaceholderViewController { \
    VD_OBJECT(Name)                                 \
  };

VD_ROUTING_PLACEHOLDER(VDMyReputationWebViewController)
VD_ROUTING_PLACEHOLDER(VDUserReputationWebViewController)
VD_ROUTING_PLACEHOLDER(VDDenounceViewController)
VD_ROUTING_PLACEHOLDER(VDClaimsWebViewController)
VD_ROUTING_PLACEHOLDER(VDGenericLandingWebViewController)
VD_ROUTING_PLACEHOLDER(NPNotificationsViewController)
VD_ROUTING_PLACEHOLDER(VDSiteSecurityViewController)
VD_ROUTING_PLACEHOLDER(VDMyOrdersFeedbackSaleViewController)
VD_ROUTING_PLACEHOLDER(VDCXPortalViewController)
VD_ROUTING_PLACEHOLDER(VDMyOrdersFeedbackPurchaseViewController)
VD_ROUTING_PLACEHOLDER(SettingsViewController)

#undef VD_ROUTING_PLACEHOLDER
