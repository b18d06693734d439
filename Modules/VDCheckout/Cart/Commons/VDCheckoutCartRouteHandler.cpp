#include "VDCheckout/Cart/Commons/VDCheckoutCartRouteHandler.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "UI/Controls/Label.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"
#include "VDCommons/Routing/VDCommonRouter.h"

VD_REGISTER_CLASS(VDCheckoutCartRouteHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(VDCheckoutCartRouteHandler, "checkout_cart");
VD_REGISTER_CLASS(VDCheckoutCartOptionsLoadingViewController, VDViewController);

VDCheckoutCartRouteHandler::VDCheckoutCartRouteHandler() {
  registerRoute(
      VDRoute::initWithPathViewController("/", VDCheckoutCartOptionsLoadingViewController::staticClassName()));
}

void VDCheckoutCartOptionsLoadingViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  url_ = platform::json::stringFor(parameters, kVDCommonRouteURLKey);
}

void VDCheckoutCartOptionsLoadingViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  auto label = std::make_shared<platform::Label>(url_.value_or(""));
  label->setNumberOfLines(0);
  label->setAccessibilityIdentifier("checkout_cart.url");
  label->setFrame(view()->bounds());
  view()->addSubview(label);
}
