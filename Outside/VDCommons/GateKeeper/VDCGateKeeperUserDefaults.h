#pragma once
// The store in which the app keeps what it hands to the gatekeeper, so that the flags of the last run are
// known before the first answer of this one. The gatekeeper keeps its own copy elsewhere.

#include "VDCommons/UserDefaults/VDUserDefaults.h"

class VDCGateKeeperUserDefaults : public VDUserDefaults {
  VD_OBJECT(VDCGateKeeperUserDefaults)

 public:
  // The shared store (identifier "VDCGateKeeperUserDefaults").
  static platform::Ref<VDCGateKeeperUserDefaults> instance();

  VDCGateKeeperUserDefaults();
};
