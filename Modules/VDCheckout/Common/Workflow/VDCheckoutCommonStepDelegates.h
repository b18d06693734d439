#pragma once
// What the closing steps of a payment ask of the flow: whether the payer's identification is needed and
// still valid, whether billing data are needed and which are chosen, and which discounts no longer apply.
// Each flow answers them through its manager. Main loop only.

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "VDCheckout/Common/Model/Billing/VDCheckoutCommonStoredBillingInfo.h"
#include "VDCheckout/Common/Workflow/Payment/VDCheckoutCommonPaymentPreferences.h"

class VDCheckoutCommonUserIdentificationDelegate {
 public:
  virtual ~VDCheckoutCommonUserIdentificationDelegate() = default;
  virtual bool needsUserIdentification() = 0;
  virtual bool userIdentificationIsValidForPayment(
      const platform::Ref<VDCheckoutCommonPaymentPreferences>& payment) = 0;
};

class VDCheckoutCommonBillingInfoDelegate {
 public:
  virtual ~VDCheckoutCommonBillingInfoDelegate() = default;
  virtual bool needsBillingInfo() = 0;
  // The billing data the buyer chose, or none.
  virtual platform::Ref<VDCheckoutCommonStoredBillingInfo> selectedBillingInfo() = 0;
};

class VDCheckoutCommonDiscountsDelegate {
 public:
  virtual ~VDCheckoutCommonDiscountsDelegate() = default;
  // The amount of the discounts that no longer apply to the chosen payments (0 when all still apply).
  virtual platform::Decimal nonApplicableDiscountAmount() = 0;
  virtual void clearDiscounts() = 0;
};
