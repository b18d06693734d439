#include "VDCart/Manager/VDCartRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "VDCart/Views/Main/VDCartViewController.h"
#include "VDCommons/Routing/VDCommonRouter.h"

VD_REGISTER_CLASS(VDCartRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCartRouteHandler, "cart");

VDCartRouteHandler::VDCartRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", VDCartViewController::staticClassName()));
}

std::string VDCartRouteHandler::urlBaseString() { return "kelto://" + kHost + "?"; }
