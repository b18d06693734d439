#include "VDCommons/GateKeeper/VDCGateKeeperUserDefaults.h"

#include "Foundation/Testing/Reset.h"

VD_REGISTER_CLASS(VDCGateKeeperUserDefaults, VDUserDefaults);

VDCGateKeeperUserDefaults::VDCGateKeeperUserDefaults() : VDUserDefaults("VDCGateKeeperUserDefaults") {}

platform::Ref<VDCGateKeeperUserDefaults> VDCGateKeeperUserDefaults::instance() {
  static platform::SharedInstance<VDCGateKeeperUserDefaults> shared("VDCGateKeeperUserDefaults");
  return shared.get();
}
