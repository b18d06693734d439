#include "KeltoSDK/LibraryComponents/Tracking/VDGAGlobalDimensionsBuilder.h"

#include <utility>

#include "Device/Telephony/Telephony.h"
#include "VDReachability/Reachability/VDReachability.h"

std::optional<std::string> VDGAGlobalDimensionsBuilder::reachableViaWWANWithRadioAccess(
    const std::optional<std::string>& technology) {
  if (!technology) return std::nullopt;
  static const std::pair<const std::string*, const char*> kLabels[] = {
      {&platform::kRadioAccessTechnologyGPRS, "2G"},         {&platform::kRadioAccessTechnologyEdge, "2.5G"},
      {&platform::kRadioAccessTechnologyWCDMA, "3G"},        {&platform::kRadioAccessTechnologyHSDPA, "3.5G"},
      {&platform::kRadioAccessTechnologyHSUPA, "3G"},        {&platform::kRadioAccessTechnologyCDMA1x, "2G"},
      {&platform::kRadioAccessTechnologyCDMAEVDORev0, "3G"}, {&platform::kRadioAccessTechnologyCDMAEVDORevA, "3G"},
      {&platform::kRadioAccessTechnologyCDMAEVDORevB, "3G"}, {&platform::kRadioAccessTechnologyeHRPD, "3.5G"},
      {&platform::kRadioAccessTechnologyLTE, "4G"},
  };
  for (const auto& [name, label] : kLabels) {
    if (*technology == *name) return std::string(label);
  }
  return std::nullopt;
}

std::string VDGAGlobalDimensionsBuilder::connectionTypeCustomDimension() {
  auto reachability = VDReachability::reachabilityForInternetConnection();
  reachability->startNotifier();
  const VDNetworkStatus status = reachability->currentReachabilityStatus();
  reachability->stopNotifier();

  std::optional<std::string> label;
  if (status == VDNetworkStatus::ReachableViaWiFi) {
    label = "WIFI";
  } else if (status == VDNetworkStatus::ReachableViaWWAN) {
    auto technology = platform::Telephony::shared()->currentRadioAccessTechnology();
    label = technology ? reachableViaWWANWithRadioAccess(technology) : std::optional<std::string>("MOBILEDATA");
  }
  return label.value_or("NONE");
}
