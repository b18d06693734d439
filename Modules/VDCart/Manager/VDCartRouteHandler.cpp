#include "VDCart/Manager/VDCartRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCommons/Routing/VDCommonRouter.h"

VD_REGISTER_CLASS(VDCartRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCartRouteHandler, "cart");
VD_REGISTER_CLASS(VDCartViewController, VDViewController);

VDCartRouteHandler::VDCartRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", VDCartViewController::staticClassName()));
}

std::string VDCartRouteHandler::urlBaseString() { return "kelto://" + kHost + "?"; }

VDCartViewController::VDCartViewController() { setTitle(VDCartBundle::localizedString("CART_TITLE")); }
