#pragma once
// The cart screen's link, "kelto://cart" (route "/"): it opens VDCartViewController.

#include <string>

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

class VDCartRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDCartRouteHandler)

 public:
  static inline const std::string kHost = "cart";

  VDCartRouteHandler();
  // "kelto://cart?"
  static std::string urlBaseString();
};
