#include "VDCheckout/Common/Utils/VDCheckoutCommonPaymentPreferenceIdGenerator.h"

#include "Foundation/Security/SecureRandom.h"

platform::Result<std::string> VDCheckoutCommonPaymentPreferenceIdGenerator::generateID() {
  return platform::secureRandomHex(kIdBytes);
}
