#include "VDCommons/Routing/VDCommonRouteHandler.h"

#include "Foundation/Errors/Log.h"
#include "VDCommons/Routing/VDCommonRouteViewControllerProtocol.h"

namespace {
const std::string kLogCategory = "VDCommonRouter";
}  // namespace

VD_REGISTER_CLASS(VDCommonRouteHandler, Object);

bool VDCommonRouteHandler::registerRoute(const platform::Ref<VDCommonRoute>& route) {
  if (!route) {
    platform::log::warning(kLogCategory, className() + ": no route given");
    return false;
  }
  if (!route->hasValidPattern()) {
    platform::log::warning(kLogCategory, className() + ": route pattern " + route->path() + " is not valid");
    return false;
  }
  if (!route->validateViewController(route->viewControllerClassName())) {
    platform::log::warning(kLogCategory, className() + ": route " + route->path() + " refused");
    return false;
  }
  routes_.push_back(route);
  return true;
}

std::optional<VDCommonRouteHandler::Match> VDCommonRouteHandler::routeForURLIsPublic(const platform::Url& url,
                                                                                     bool isPublic) const {
  std::vector<std::string> segments = url.pathComponents();
  if (!segments.empty() && segments.front() == "/") segments.erase(segments.begin());

  std::optional<Match> best;
  for (const auto& route : routes_) {
    if (isPublic && !route->isPublic()) continue;
    auto parameters = route->matchSegments(segments);
    if (!parameters) continue;
    if (!best || route->compareSpecificity(*best->route) > 0) best = Match{route, std::move(*parameters)};
  }
  return best;
}

platform::Ref<platform::ViewController> VDCommonRouteHandler::viewControllerForURLIsPublic(
    const std::optional<platform::Url>& url, bool isPublic) {
  if (!url) return nullptr;
  auto match = routeForURLIsPublic(*url, isPublic);
  if (!match) {
    platform::log::info(kLogCategory, className() + ": no route for the path of " + url->absoluteString());
    return nullptr;
  }
  platform::json::Object extra = parseExtraParametersFromURL(*url);

  const std::string& screenClass = match->route->viewControllerClassName();
  auto screen = std::dynamic_pointer_cast<platform::ViewController>(platform::Class::create(screenClass));
  if (!screen) {
    platform::log::warning(kLogCategory, className() + ": could not make a screen of class " + screenClass);
    return nullptr;
  }
  if (auto routed = std::dynamic_pointer_cast<VDCommonRouteViewControllerProtocol>(screen)) {
    routed->initWithDictionary(routeParameters(*url, match->pathParameters, extra));
  }
  prepareViewControllerWithURL(screen, *url);
  return screen;
}

platform::json::Object VDCommonRouteHandler::parseExtraParametersFromURL(const platform::Url&) { return {}; }

void VDCommonRouteHandler::prepareViewControllerWithURL(const platform::Ref<platform::ViewController>&,
                                                        const platform::Url&) {}

platform::json::Object VDCommonRouteHandler::routeParameters(const platform::Url& url,
                                                             const platform::json::Object& pathParameters,
                                                             const platform::json::Object& extraParameters) {
  platform::json::Object query;
  for (const auto& item : url.queryItems()) {
    if (query.contains(item.name)) continue;
    query[item.name] = item.value.value_or("");
  }
  platform::json::Object parameters;
  parameters[kVDCommonRouteURLKey] = url.absoluteString();
  parameters[kVDCommonRouteParamsKey] = pathParameters;
  parameters[kVDCommonRouteQueryKey] = std::move(query);
  for (const auto& [key, value] : extraParameters) {
    if (parameters.contains(key)) continue;
    parameters[key] = value;
  }
  return parameters;
}
