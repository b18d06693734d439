#include "Device/StoreReview/StoreReviewController.h"

#include <atomic>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"

namespace platform {

namespace {

std::atomic<bool> gAvailable{true};
std::atomic<size_t> gRequests{0};

const bool gResetRegistration = [] {
  registerReset("StoreReviewController", [] {
    gAvailable = true;
    gRequests = 0;
  });
  return true;
}();

}  // namespace

bool StoreReviewController::isAvailable() { return gAvailable; }

void StoreReviewController::setAvailable(bool available) { gAvailable = available; }

void StoreReviewController::requestReview() {
  if (!gAvailable) return assertionFailure("The store's review request is not available on this device");
  ++gRequests;
}

size_t StoreReviewController::requestCount() { return gRequests; }

}  // namespace platform
