#pragma once
// The least of the records of the legacy sell and buying flows and of the address book that the legacy user
// model builds from a user's JSON: credit, immediate-payment setting, saved address, saved card and the
// payments-account balance. Each is built from its JSON object; members that are missing, null or the empty
// text (VDUtil::isNullOrEmpty) or of another kind are left unset. None of them fails.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

// "credit" of a user.
struct SYIUserCredit {
  SYIUserCredit() = default;
  explicit SYIUserCredit(const platform::json::Object& dictionary);

  std::optional<double> consumed;
  std::optional<std::string> creditLevelID;
};

// "immediate_payment" of a status detail.
struct SYIUserImmediatePayment {
  SYIUserImmediatePayment() = default;
  explicit SYIUserImmediatePayment(const platform::json::Object& dictionary);

  std::optional<bool> required;
  std::vector<std::string> reasons;
};

// One saved postal address; the user model only keeps it.
struct Address {
  Address() = default;
  explicit Address(const platform::json::Object& dictionary);

  std::optional<std::string> addressId;
  std::optional<std::string> addressLine;
  std::optional<std::string> zipCode;
  // The whole object as the user API sent it.
  platform::json::Object dictionary;
};

// One saved payment card. Shared, because the user model's card lists hold it and callers change it.
class Card : public platform::Object {
  VD_OBJECT(Card)

 public:
  Card() = default;
  explicit Card(const platform::json::Object& dictionary);
  static platform::Ref<Card> creditCardWithDictionary(const platform::json::Object& dictionary);

  std::optional<int64_t> cardId;
  std::optional<std::string> status;
  std::optional<std::string> paymentTypeId;
  std::optional<std::string> paymentMethodId;
  std::optional<std::string> paymentMethodName;
  std::optional<std::string> issuerId;
  std::optional<std::string> truncCardNumber;
  std::optional<int64_t> expirationMonth;
  std::optional<int64_t> expirationYear;
  std::optional<std::string> cardholderName;
  std::optional<std::string> cardholderDocument;
};

// "account_balance" of a user.
struct AccountMoney {
  AccountMoney() = default;
  explicit AccountMoney(const platform::json::Object& dictionary);

  std::optional<platform::Decimal> availableMoney;
  std::optional<std::string> currencyId;
  std::optional<bool> needsSecondFactor;
  std::optional<bool> hasSecondPassword;
  std::optional<std::string> authcode;
};
