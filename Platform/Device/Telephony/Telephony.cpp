#include "Device/Telephony/Telephony.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/DeviceSettings.h"

namespace platform {

Ref<Telephony> Telephony::shared() {
  static SharedInstance<Telephony> instance("Telephony");
  return instance.get();
}

std::optional<std::string> Telephony::currentRadioAccessTechnology() const {
  const auto& technology = DeviceSettings::shared()->radioAccessTechnology;
  if (technology.empty()) return std::nullopt;
  return technology;
}

std::optional<Carrier> Telephony::carrier() const {
  auto settings = DeviceSettings::shared();
  if (settings->carrierName.empty()) return std::nullopt;
  return Carrier{settings->carrierName, settings->mobileCountryCode, settings->mobileNetworkCode,
                 settings->isoCountryCode, true};
}

void Telephony::setRadioAccessTechnology(const std::string& technology) {
  auto settings = DeviceSettings::shared();
  if (settings->radioAccessTechnology == technology) return;
  settings->radioAccessTechnology = technology;
  NotificationCenter::defaultCenter()->postNotificationName(kRadioAccessTechnologyDidChangeNotification, self<Object>(),
                                                            {{"technology", technology}});
}

std::string Telephony::generation(const std::string& technology) {
  if (technology == kRadioAccessTechnologyGPRS || technology == kRadioAccessTechnologyEdge ||
      technology == kRadioAccessTechnologyCDMA1x)
    return "2G";
  if (technology == kRadioAccessTechnologyWCDMA || technology == kRadioAccessTechnologyHSDPA ||
      technology == kRadioAccessTechnologyHSUPA || technology == kRadioAccessTechnologyCDMAEVDORev0 ||
      technology == kRadioAccessTechnologyCDMAEVDORevA || technology == kRadioAccessTechnologyCDMAEVDORevB ||
      technology == kRadioAccessTechnologyeHRPD)
    return "3G";
  if (technology == kRadioAccessTechnologyLTE) return "4G";
  if (technology == kRadioAccessTechnologyNR || technology == kRadioAccessTechnologyNRNSA) return "5G";
  return "";
}

VD_REGISTER_ABSTRACT_CLASS(Telephony, Object);

}  // namespace platform
