#pragma once
// The one router of the run: host → route handler class, and screens for URLs.
//
// Hosts are matched exactly and without regard to case ("LOGIN" and "login" are one host); the scheme, port
// and user of a URL play no part. A host is bound to a handler class of the class registry (a subclass of
// VDCommonRouteHandler registered with VD_REGISTER_CLASS). Bindings are kept in a process-wide table that
// lives for the whole run, so a handler registers at load time from its .cpp without making the router:
//
//   VD_REGISTER_CLASS(VDLoginRouteHandler, VDRouteHandler);
//   VD_REGISTER_ROUTE_HANDLER(VDLoginRouteHandler, "login");
//
// Load order never matters: the table is a function-local static and a registration only records the names.
// A later binding of the same host replaces the earlier one. The router makes one handler object per host on
// the first URL of that host and keeps it; the test fixture's reset drops the router and its handlers, never
// the bindings.
//
// viewControllerForURLIsPublic(url, isPublic): isPublic says the URL comes from outside the app (a link
// opened by another app or a web page); such a URL reaches only the routes marked public (every route is, by
// default). Look-ups run on the main loop; registration is safe from any thread.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"
#include "VDCommons/Routing/VDCommonRouteHandler.h"

class VDCommonRouter : public platform::Object {
  VD_OBJECT(VDCommonRouter)

 public:
  static platform::Ref<VDCommonRouter> router();

  // Binds `host` to a handler class. Ignored (logged) when the host or class name is empty.
  void registerHandlerForHost(const std::string& handlerClassName, const std::string& host);
  void registerHandlerForHost(const platform::Class& handlerClass, const std::string& host);
  // The same binding without the router: what load-time registrations call. False when ignored.
  static bool recordHandlerForHost(const std::string& handlerClassName, const std::string& host);
  // The handler class bound to `host`, if any.
  static std::optional<std::string> handlerClassNameForHost(const std::string& host);

  // A new screen made by the host's handler, or nothing (no URL, no host, no handler, no route).
  virtual platform::Ref<platform::ViewController> viewControllerForURLIsPublic(const std::optional<platform::Url>& url,
                                                                               bool isPublic);
  // The handler object of a host (made on first use), or nothing when no valid handler class is bound.
  platform::Ref<VDCommonRouteHandler> handlerForHost(const std::string& host);

  VDCommonRouter();
  ~VDCommonRouter() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A load-time registration: records the binding when the library loads.
struct VDCommonRouterHandlerRegistration {
  VDCommonRouterHandlerRegistration(const std::string& handlerClassName, const std::string& host) {
    VDCommonRouter::recordHandlerForHost(handlerClassName, host);
  }
};

#define VD_REGISTER_ROUTE_HANDLER(HandlerClass, host)                                                                  \
  static const VDCommonRouterHandlerRegistration VD_CLASS_CONCAT(vdRouteHandlerRegistration_, __LINE__)(#HandlerClass, \
                                                                                                        host)
