#pragma once
// What a routed screen may adopt, besides being a platform::ViewController.
//
// A screen class that adopts VDCommonRouteViewControllerProtocol is made by name and then given its route
// parameters with initWithDictionary() before the handler prepares it; a screen that does not adopt it is
// only made by name. The route parameters are a JSON object:
//   "url"     the whole URL as text
//   "params"  the path parameters by name (without the ":"), decoded: {"itemId": "VDA1"}
//   "query"   the query items by name, decoded; an item without "=" has the value "", and of two items with
//             the same name the first wins
// and, beside these three, the entries of the handler's parseExtraParametersFromURL() (an extra entry never
// replaces one of the three).

#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"

inline const std::string kVDCommonRouteURLKey = "url";
inline const std::string kVDCommonRouteParamsKey = "params";
inline const std::string kVDCommonRouteQueryKey = "query";

class VDCommonRouteViewControllerProtocol {
 public:
  virtual ~VDCommonRouteViewControllerProtocol() = default;
  // Called once, right after the screen is made for a URL and before it is prepared.
  virtual void initWithDictionary(const platform::json::Object& parameters) = 0;
};

class VDCommonRouteViewControllerNotificationsProtocol {
 public:
  virtual ~VDCommonRouteViewControllerNotificationsProtocol() = default;
  // Told, on the screen that asked for the push, right after the routed screen was pushed for `url`.
  virtual void notifyDidPushViewControllerForURL(const platform::Url& url) = 0;
};
