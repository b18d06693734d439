#pragma once
// Whether the phone has a network, and over what: the reachability that screens and the request layer
// check before they go online. The status comes from DeviceSettings; setStatus (a test or the program
// switching the network) also tells observers.

#include <string>

#include "UI/Application/DeviceSettings.h"

namespace platform {

// Posted on the default centre when setStatus changes the status; userInfo {"status": "none"|"wifi"|"mobile"}.
inline const std::string kNetworkReachabilityDidChangeNotification = "NetworkReachabilityDidChangeNotification";
inline const std::string kNetworkReachabilityStatusKey = "status";

class NetworkStatus {
 public:
  static NetworkReachability current();
  static bool isReachable() { return current() != NetworkReachability::None; }
  static bool isReachableViaWiFi() { return current() == NetworkReachability::WiFi; }
  static bool isReachableViaMobile() { return current() == NetworkReachability::Mobile; }
  // Switches the simulated network; posts kNetworkReachabilityDidChangeNotification when it changes.
  static void setStatus(NetworkReachability status);
};

}  // namespace platform
