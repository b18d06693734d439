#pragma once
// What a direct checkout remembers across steps and carries into the copies made for new flows: the payment
// cache (card tokens and codes), whether the buyer is editing from review, the buyer's location and the
// purchase id. A copy gets a copy of the payment cache, the same edit flag and location, and no purchase id.
// Main loop only.

#include <optional>
#include <string>

#include "Device/Location/Location.h"
#include "Foundation/Objects/Object.h"
#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentCache.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonContext.h"

class VDCheckoutContext;

class VDCheckoutCacheInfo : public platform::Object {
  VD_OBJECT(VDCheckoutCacheInfo)

 public:
  platform::Ref<VDCheckoutCommonPaymentCache> paymentCache = std::make_shared<VDCheckoutCommonPaymentCache>();
  bool isInEditMode = false;
  std::optional<platform::Location> userLocation;
  std::optional<std::string> purchaseId;

  platform::Ref<VDCheckoutCacheInfo> copy() const;
};

// The direct flow's answer to the context cache protocol, over its context's cache info.
class VDCheckoutCacheContextDelegate : public platform::Object, public VDCheckoutCommonContextCacheDelegate {
  VD_OBJECT(VDCheckoutCacheContextDelegate)

 public:
  explicit VDCheckoutCacheContextDelegate(platform::Ref<VDCheckoutContext> checkoutContext)
      : checkoutContext_(std::move(checkoutContext)) {}
  bool isInEditMode() override;
  void setIsInEditMode(bool isInEditMode) override;

 private:
  platform::Ref<VDCheckoutContext> checkoutContext_;
};
