#include "VDCheckout/Checkout/Commons/Util/VDCheckoutRouteHandlers.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "VDCheckout/Checkout/CheckoutOptions/VDCheckoutOptionsLoadingViewControllers.h"

VD_REGISTER_CLASS(VDCheckoutNewChoRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCheckoutNewChoRouteHandler, "checkoutv2");
VD_REGISTER_CLASS(VDCheckoutPaymentOnlyRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCheckoutPaymentOnlyRouteHandler, "checkout_payment_only");

VDCheckoutNewChoRouteHandler::VDCheckoutNewChoRouteHandler() {
  // "/congrats" comes before "/:itemId": a result link is never read as the options of an item "congrats".
  static const std::pair<const char*, const std::string*> kRoutes[] = {
      {"/congrats", &VDCheckoutCongratsLoadingViewController::staticClassName()},
      {"/", &VDCheckoutOptionsLoadingViewController::staticClassName()},
      {"/:itemId", &VDCheckoutOptionsLoadingViewController::staticClassName()},
  };
  for (const auto& [path, screen] : kRoutes) registerRoute(VDRoute::initWithPathViewController(path, *screen));
}

VDCheckoutPaymentOnlyRouteHandler::VDCheckoutPaymentOnlyRouteHandler() {
  registerDefaultRoute();
  registerRestoreOrderRoute();
}

void VDCheckoutPaymentOnlyRouteHandler::registerDefaultRoute() {
  registerRoute(VDRoute::initWithPathViewController(
      "/:itemId", VDCheckoutPaymentOnlyOptionsLoadingViewController::staticClassName()));
}

void VDCheckoutPaymentOnlyRouteHandler::registerRestoreOrderRoute() {
  registerRoute(
      VDRoute::initWithPathViewController("/", VDCheckoutPaymentOnlyOptionsLoadingViewController::staticClassName()));
}
