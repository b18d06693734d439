#pragma once
// A request that speaks JSON: it asks for JSON ("Accept: application/json") and its body, a dictionary
// (setBodyDic) or raw bytes (setBody, e.g. JSON already written or compressed), is sent as
// "Content-Type: application/json". Everything else is as in VDNetworkingConfiguration.

#include "VDNetworking/Operations/VDNetworkingConfiguration.h"

class VDNetworkingConfigurationDataJSON : public VDNetworkingConfiguration {
  VD_OBJECT(VDNetworkingConfigurationDataJSON)

 public:
  VDNetworkingConfigurationDataJSON() = default;

 protected:
  std::optional<std::string> rawBodyContentType() const override { return "application/json"; }
  std::optional<std::string> acceptHeader() const override { return "application/json"; }
};
