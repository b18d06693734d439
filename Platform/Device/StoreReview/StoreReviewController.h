#pragma once
// The store's in-app review request. Whether the phone offers it is a device fact: older systems lack it, and
// the program and tests can say so with setAvailable(false). Nothing is shown here and nothing comes back:
// requestReview only records that the app asked (the store decides on its own whether to show anything).
//
//   if (platform::StoreReviewController::isAvailable()) platform::StoreReviewController::requestReview();
//
// Any thread. The test fixture resets it to available with no request recorded.

#include <cstddef>

namespace platform {

class StoreReviewController {
 public:
  static bool isAvailable();
  static void setAvailable(bool available);
  // Records one request; ignored (a failed assertion) when the review request is not available.
  static void requestReview();
  // How many review requests the app made since start-up (or the last reset).
  static size_t requestCount();
};

}  // namespace platform
