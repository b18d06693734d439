#include "VDSearch/Views/VDSearchRouteHandler.h"

#include <utility>

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"

VD_REGISTER_CLASS(VDSearchRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDSearchRouteHandler, "search");

VDSearchRouteHandler::VDSearchRouteHandler() {
  static const std::pair<const char*, const char*> kRoutes[] = {
      {"/", "VDSearchViewController"},
      {"/input/", "VDSearchSuggestionsViewController"},
      {"/input/:query", "VDSearchSuggestionsViewController"},
  };
  for (const auto& [path, screen] : kRoutes) registerRoute(VDRoute::initWithPathViewController(path, screen));
}
