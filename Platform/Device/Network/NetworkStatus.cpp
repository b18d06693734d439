#include "Device/Network/NetworkStatus.h"

#include "Foundation/Notifications/NotificationCenter.h"

namespace platform {

NetworkReachability NetworkStatus::current() { return DeviceSettings::shared()->network; }

void NetworkStatus::setStatus(NetworkReachability status) {
  auto settings = DeviceSettings::shared();
  if (settings->network == status) return;
  settings->network = status;
  NotificationCenter::defaultCenter()->postNotificationName(kNetworkReachabilityDidChangeNotification, nullptr,
                                                            {{kNetworkReachabilityStatusKey, toString(status)}});
}

}  // namespace platform
