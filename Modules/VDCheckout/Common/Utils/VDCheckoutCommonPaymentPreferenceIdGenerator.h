#pragma once
// Payment reference ids: the client's name for one payment in the discounts and order requests, echoed back
// as `referenceId` in the order answer. Payments of one purchase (a combination, a split across cards) must
// never share one, so an id is 160 secure random bits written as 40 lower-case hexadecimal characters.
//
//   auto id = VDCheckoutCommonPaymentPreferenceIdGenerator::generateID();  // "3f9c...": 40 characters
//
// Thread-safe. An error only when the system's random source fails (no weaker fallback).

#include <string>

#include "Foundation/Errors/Result.h"

class VDCheckoutCommonPaymentPreferenceIdGenerator {
 public:
  static constexpr size_t kIdBytes = 20;

  [[nodiscard]] static platform::Result<std::string> generateID();
};
