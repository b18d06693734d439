#pragma once
// The route host "login": "/" opens the login screen (query keys "username" and "show_register_button"), "/splash"
// the new-user screen (query key "show_login_button").

#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"

inline const std::string kVDLoginRouteHost = "login";

class VDLoginRouteHandler : public VDRouteHandler {
  VD_OBJECT(VDLoginRouteHandler)

 public:
  VDLoginRouteHandler();
};
