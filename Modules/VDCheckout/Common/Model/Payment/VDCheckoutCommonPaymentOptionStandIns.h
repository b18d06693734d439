#pragma once
// The least of the payment option records that the flow engine keeps before the payment selection screens
// fill them in: an option row (its payment type) and a BIN helper (the payment method a card number
// matched). Main loop.

#include <optional>
#include <string>

#include "Foundation/Objects/Object.h"

// One payment option row of the options answer.
class VDCheckoutCommonPaymentOption : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPaymentOption)

 public:
  std::optional<std::string> type;

  bool isAccountMoney() const { return type == "account_money"; }
};

// The payment method the buyer chose: its kind is its payment type id.
class VDCheckoutCommonPaymentOptionModel : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPaymentOptionModel)

 public:
  std::optional<std::string> paymentMethodId;
  std::optional<std::string> paymentTypeId;

  bool isAccountMoney() const { return paymentTypeId == "account_money"; }
  bool isCash() const { return paymentTypeId == "cash"; }
  bool isTicket() const { return paymentTypeId == "ticket"; }
  bool isPayPoint() const { return paymentTypeId == "pay_point"; }
  bool isTransfer() const { return paymentTypeId == "transfer"; }
  bool isCreditCard() const { return paymentTypeId == "credit_card"; }
  bool isDebitCard() const { return paymentTypeId == "debit_card"; }
  bool isPrePaidCard() const { return paymentTypeId == "prepaid_card"; }
  bool isStoredCard() const { return paymentTypeId == "stored_card"; }
  bool isConsumerCredits() const { return paymentTypeId == "digital_currency"; }
};

// The kinds of chosen payment methods.
class VDCheckoutCommonPaymentOptionNewCardModel : public VDCheckoutCommonPaymentOptionModel {
  VD_OBJECT(VDCheckoutCommonPaymentOptionNewCardModel)

 public:
  bool wasRecentlyAdded = false;  // the card was entered earlier in this flow
};

#define VD_CHECKOUT_PAYMENT_OPTION_MODEL(Name)             \
  class Name : public VDCheckoutCommonPaymentOptionModel { \
    VD_OBJECT(Name)                                        \
  };

VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionStoredCardModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionAccountMoneyModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionCashModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionTicketModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionAtmModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionBankTransferModel)
VD_CHECKOUT_PAYMENT_OPTION_MODEL(VDCheckoutCommonPaymentOptionConsumerCreditsModel)

// What the first digits of a card number matched.
class VDCheckoutCommonBinHelper : public platform::Object {
  VD_OBJECT(VDCheckoutCommonBinHelper)

 public:
  std::optional<std::string> paymentMethodId;
};
