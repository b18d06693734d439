#pragma once
// The cellular side of the phone: the radio access technology in use and the carrier of the SIM, both
// from DeviceSettings.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

// Radio access technologies, as the system names them.
inline const std::string kRadioAccessTechnologyGPRS = "CTRadioAccessTechnologyGPRS";
inline const std::string kRadioAccessTechnologyEdge = "CTRadioAccessTechnologyEdge";
inline const std::string kRadioAccessTechnologyWCDMA = "CTRadioAccessTechnologyWCDMA";
inline const std::string kRadioAccessTechnologyHSDPA = "CTRadioAccessTechnologyHSDPA";
inline const std::string kRadioAccessTechnologyHSUPA = "CTRadioAccessTechnologyHSUPA";
inline const std::string kRadioAccessTechnologyCDMA1x = "CTRadioAccessTechnologyCDMA1x";
inline const std::string kRadioAccessTechnologyCDMAEVDORev0 = "CTRadioAccessTechnologyCDMAEVDORev0";
inline const std::string kRadioAccessTechnologyCDMAEVDORevA = "CTRadioAccessTechnologyCDMAEVDORevA";
inline const std::string kRadioAccessTechnologyCDMAEVDORevB = "CTRadioAccessTechnologyCDMAEVDORevB";
inline const std::string kRadioAccessTechnologyeHRPD = "CTRadioAccessTechnologyeHRPD";
inline const std::string kRadioAccessTechnologyLTE = "CTRadioAccessTechnologyLTE";
inline const std::string kRadioAccessTechnologyNRNSA = "CTRadioAccessTechnologyNRNSA";
inline const std::string kRadioAccessTechnologyNR = "CTRadioAccessTechnologyNR";

// Posted on the default centre (object: the Telephony) when setRadioAccessTechnology changes it.
inline const std::string kRadioAccessTechnologyDidChangeNotification =
    "CTServiceRadioAccessTechnologyDidChangeNotification";

struct Carrier {
  std::string carrierName;
  std::string mobileCountryCode;
  std::string mobileNetworkCode;
  std::string isoCountryCode;
  bool allowsVOIP = true;
};

class Telephony : public Object {
  VD_OBJECT(Telephony)
 public:
  static Ref<Telephony> shared();

  // The technology of the data connection, or nothing without a radio (setting left empty).
  std::optional<std::string> currentRadioAccessTechnology() const;
  // The SIM's carrier, or nothing without one (carrier name left empty).
  std::optional<Carrier> carrier() const;

  // Changes the simulated technology ("" = no radio); posts the change notification when it differs.
  void setRadioAccessTechnology(const std::string& technology);

  // "2G", "3G", "4G" or "5G" for a known technology; "" otherwise.
  static std::string generation(const std::string& technology);
};

}  // namespace platform
