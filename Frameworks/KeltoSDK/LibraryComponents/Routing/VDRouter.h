#pragma once
// The entry point of routing by "kelto" URL. router() is the commons framework's one shared router, so a
// registration or a look-up reaches the same registry whichever of the two classes it names.
//
// A route handler registers its host from its .cpp at load time:
//   VD_REGISTER_CLASS(VDLoginRouteHandler, VDRouteHandler);
//   VD_REGISTER_ROUTE_HANDLER(VDLoginRouteHandler, "login");
// and a screen for a URL is VDRouter::router()->viewControllerForURLIsPublic(url, false).

#include "Foundation/Objects/Object.h"
#include "VDCommons/Routing/VDCommonRouter.h"

class VDRouter : public VDCommonRouter {
  VD_OBJECT(VDRouter)

 public:
  static platform::Ref<VDCommonRouter> router() { return VDCommonRouter::router(); }

  VDRouter() = delete;
};
