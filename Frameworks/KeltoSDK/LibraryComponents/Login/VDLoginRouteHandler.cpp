#include "KeltoSDK/LibraryComponents/Login/VDLoginRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"

VD_REGISTER_CLASS(VDLoginRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDLoginRouteHandler, "login");

VDLoginRouteHandler::VDLoginRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", "VDLoginViewController"));
  registerRoute(VDRoute::initWithPathViewController("/splash", "VDLoginRegisterSelectionViewController"));
}
