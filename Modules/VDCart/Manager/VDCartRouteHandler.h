#pragma once
// The cart screen's link, "kelto://cart" (route "/"). The cart's own screens are not built yet: the route
// opens VDCartViewController, a plain screen titled with the cart's "CART_TITLE" text.

#include <string>

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"

class VDCartRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDCartRouteHandler)

 public:
  static inline const std::string kHost = "cart";

  VDCartRouteHandler();
  // "kelto://cart?"
  static std::string urlBaseString();
};

class VDCartViewController : public VDViewController {
  VD_OBJECT(VDCartViewController)

 public:
  VDCartViewController();
  std::string screenName() override { return "/cart"; }
};
