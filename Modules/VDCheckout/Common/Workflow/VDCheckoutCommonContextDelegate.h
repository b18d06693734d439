#pragma once
// The purchase answers every checkout step asks of its flow (the direct purchase's and the cart's context
// delegates answer them), and the base both flows' delegates derive from. Amounts are exact decimals in the
// item's currency, never rounded here. Main loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

class VDCheckoutCommonContextDelegate {
 public:
  virtual ~VDCheckoutCommonContextDelegate() = default;
  virtual bool needsBuyerData() = 0;
  virtual void saveBuyerPhoneNumber(const std::optional<std::string>& phone) = 0;
  virtual std::optional<std::string> buyerPhoneNumber() = 0;
  virtual bool isRecoveryFlow() = 0;
  virtual std::optional<int64_t> quantityOfItem() = 0;
  virtual platform::Decimal productsAmount() = 0;
  virtual std::optional<std::string> currencyId() = 0;
  virtual bool mustApplyCoupon() = 0;
  virtual std::optional<platform::Decimal> couponAmount() = 0;
  virtual std::optional<std::string> source() = 0;
  virtual platform::Decimal subscriptionDiscount() { return 0; }
};

// The base of the flows' context delegates: the questions each flow must answer report
// "You must override <question> in a subclass" here and answer nothing.
class VDCheckoutCommonBaseContextDelegate : public platform::Object, public VDCheckoutCommonContextDelegate {
  VD_OBJECT(VDCheckoutCommonBaseContextDelegate)

 public:
  bool isRecoveryFlow() override;
  bool needsBuyerData() override;
  virtual bool needsUserIdentification();
  void saveBuyerPhoneNumber(const std::optional<std::string>& phone) override;
};
