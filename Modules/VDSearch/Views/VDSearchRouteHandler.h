#pragma once
// The route host "search": the results screen at "/" (the link's query parameters are the search) and the
// suggestions screen at "/input/" and "/input/:query". Registered with the router at load time.

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

class VDSearchRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDSearchRouteHandler)

 public:
  VDSearchRouteHandler();
};
