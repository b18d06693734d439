#pragma once
// The doors into the direct checkout: the hosts "checkoutv2" and "checkout_payment_only" of the app's link
// scheme and the loading screens they open (the routes' table is in the .cpp). The router hands each screen
// the link's path parameters ("itemId") and its query.

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

inline const std::string kVDCheckoutNewChoHost = "checkoutv2";
inline const std::string kVDCheckoutPaymentOnlyHost = "checkout_payment_only";

class VDCheckoutNewChoRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDCheckoutNewChoRouteHandler)

 public:
  VDCheckoutNewChoRouteHandler();
};

class VDCheckoutPaymentOnlyRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDCheckoutPaymentOnlyRouteHandler)

 public:
  VDCheckoutPaymentOnlyRouteHandler();
  // "/:itemId": pays for an item.
  void registerDefaultRoute();
  // "/": resumes an existing order by its "order_id".
  void registerRestoreOrderRoute();
};
