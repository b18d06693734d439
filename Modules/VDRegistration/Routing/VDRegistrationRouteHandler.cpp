#include "VDRegistration/Routing/VDRegistrationRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "VDCommons/Routing/VDCommonRouter.h"

VD_REGISTER_CLASS(VDRegistrationRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDRegistrationRouteHandler, "registration");
VD_REGISTER_CLASS(VDRegistrationInitialViewController, VDViewController);

VDRegistrationRouteHandler::VDRegistrationRouteHandler() {
  registerRoute(VDRoute::initWithPathViewController("/", VDRegistrationInitialViewController::staticClassName()));
}

void VDRegistrationInitialViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  parameters_ = parameters;
}

std::optional<std::string> VDRegistrationInitialViewController::queryValue(const std::string& name) const {
  return platform::json::stringFor(platform::json::objectFor(parameters_, "query"), name);
}
