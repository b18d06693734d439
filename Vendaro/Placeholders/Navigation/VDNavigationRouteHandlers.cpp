#include "Vendaro/Placeholders/Navigation/VDNavigationRouteHandlers.h"

#include <initializer_list>

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"

VD_REGISTER_CLASS(VDCheckoutViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDLoyaltyViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDMyPurchasesViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDMySalesViewController, VDPlaceholderViewController);
VD_REGISTER_CLASS(VDFacebookRegisterViewController, VDPlaceholderViewController);

VD_REGISTER_CLASS(VDCheckoutV2PlaceholderRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCheckoutV2PlaceholderRouteHandler, "checkoutv2");
VD_REGISTER_CLASS(VDLoyaltyPlaceholderRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDLoyaltyPlaceholderRouteHandler, "loyalty");
VD_REGISTER_CLASS(VDMyPurchasesPlaceholderRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDMyPurchasesPlaceholderRouteHandler, "my_purchases");
VD_REGISTER_CLASS(VDMySalesPlaceholderRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDMySalesPlaceholderRouteHandler, "my_sales");
VD_REGISTER_CLASS(VDRegisterPlaceholderRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDRegisterPlaceholderRouteHandler, "register");

VDCheckoutV2PlaceholderRouteHandler::VDCheckoutV2PlaceholderRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", "VDCheckoutViewController"));
  registerRoute(VDRoute::initWithPathViewController("/congrats", "VDCheckoutViewController"));
  registerRoute(VDRoute::initWithPathViewController("/:itemId", "VDCheckoutViewController"));
}
VDRegisterPlaceholderRouteHandler::VDRegisterPlaceholderRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/:regType", "VDFacebookRegisterViewController"));
}
VDLoyaltyPlaceholderRouteHandler::VDLoyaltyPlaceholderRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", "VDLoyaltyViewController"));
}

namespace {

void registerAnyPath(VDRouteHandler& handler, const char* screen) {
  for (const char* path : {"/", "/:first", "/:first/:second", "/:first/:second/:third"})
    handler.registerRoute(VDRoute::initWithPathViewController(path, screen));
}

}  // namespace

VDMyPurchasesPlaceholderRouteHandler::VDMyPurchasesPlaceholderRouteHandler() {
  registerAnyPath(*this, "VDMyPurchasesViewController");
}
VDMySalesPlaceholderRouteHandler::VDMySalesPlaceholderRouteHandler() {
  registerAnyPath(*this, "VDMySalesViewController");
}
