#pragma once
// The routes of one host, and the making of their screens.
//
// A subclass registers its routes in its constructor with registerRoute() and registers itself for its host
// at load time (see VDCommonRouter.h). The router makes one handler per host, by class name, when a URL of the
// host is first asked for. For a URL the handler:
//   1. picks the route whose pattern matches the URL's path (decoded segment by segment): of several, the one
//      whose first differing segment is literal ("/me" beats "/:userId"), else the one registered first;
//      with isPublic = true only public routes are considered;
//   2. asks parseExtraParametersFromURL(url) for the extra parameters;
//   3. makes the route's screen class by name; a screen that adopts VDCommonRouteViewControllerProtocol gets
//      the route parameters (see VDCommonRouteViewControllerProtocol.h) with initWithDictionary();
//   4. calls prepareViewControllerWithURL(screen, url);
//   5. answers the screen.
// Both hooks are called for every screen made, and only then. No route (or no URL): nothing, no hook called.
// Handlers are used on the main loop.

#include <optional>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"
#include "VDCommons/Routing/VDCommonRoute.h"

class VDCommonRouteHandler : public platform::Object {
  VD_OBJECT(VDCommonRouteHandler)

 public:
  VDCommonRouteHandler() = default;

  // Adds a route. Refused (false, logged) when the route is null, its pattern is not valid, or its
  // validateViewController() refuses its screen class.
  bool registerRoute(const platform::Ref<VDCommonRoute>& route);
  const std::vector<platform::Ref<VDCommonRoute>>& routes() const { return routes_; }

  // A new screen for the URL (see the top of this file), or nothing.
  virtual platform::Ref<platform::ViewController> viewControllerForURLIsPublic(const std::optional<platform::Url>& url,
                                                                               bool isPublic);

  // The route that serves the URL and its decoded path parameters, or nothing.
  struct Match {
    platform::Ref<VDCommonRoute> route;
    platform::json::Object pathParameters;
  };
  std::optional<Match> routeForURLIsPublic(const platform::Url& url, bool isPublic) const;

  // Hooks. The base answers no extra parameters and prepares nothing.
  virtual platform::json::Object parseExtraParametersFromURL(const platform::Url& url);
  virtual void prepareViewControllerWithURL(const platform::Ref<platform::ViewController>& viewController,
                                            const platform::Url& url);

  // The route parameters that a screen made for `url` receives.
  static platform::json::Object routeParameters(const platform::Url& url, const platform::json::Object& pathParameters,
                                                const platform::json::Object& extraParameters);

 private:
  std::vector<platform::Ref<VDCommonRoute>> routes_;
};
