#include "Vendaro/Neighbours/LegacyAccountRecords.h"

#include "Vendaro/User/VDUserReading.h"

using namespace vduser;

SYIUserCredit::SYIUserCredit(const platform::json::Object& dictionary)
    : consumed(guardedNumber(dictionary, "consumed")), creditLevelID(guardedString(dictionary, "credit_level_id")) {}

SYIUserImmediatePayment::SYIUserImmediatePayment(const platform::json::Object& dictionary)
    : required(guardedTruth(dictionary, "required")),
      reasons(guardedStrings(dictionary, "reasons").value_or(std::vector<std::string>{})) {}

Address::Address(const platform::json::Object& dictionary)
    : addressId(guardedString(dictionary, "id")),
      addressLine(guardedString(dictionary, "address_line")),
      zipCode(guardedString(dictionary, "zip_code")),
      dictionary(dictionary) {}

Card::Card(const platform::json::Object& dictionary)
    : cardId(guardedInteger(dictionary, "id")),
      status(guardedString(dictionary, "status")),
      paymentTypeId(guardedString(dictionary, "payment_type_id")),
      paymentMethodId(guardedString(dictionary, "payment_method_id")),
      paymentMethodName(guardedString(dictionary, "payment_method_name")),
      issuerId(guardedString(dictionary, "issuer_id")),
      truncCardNumber(guardedString(dictionary, "trunc_card_number")),
      expirationMonth(guardedInteger(dictionary, "expiration_month")),
      expirationYear(guardedInteger(dictionary, "expiration_year")) {
  if (const auto* holder = guardedObject(dictionary, "cardholder")) {
    cardholderName = guardedString(*holder, "name");
    if (const auto* document = guardedObject(*holder, "identification")) {
      cardholderDocument = guardedString(*document, "number");
    }
  }
}

platform::Ref<Card> Card::creditCardWithDictionary(const platform::json::Object& dictionary) {
  return std::make_shared<Card>(dictionary);
}

AccountMoney::AccountMoney(const platform::json::Object& dictionary)
    : currencyId(guardedString(dictionary, "currency_id")),
      needsSecondFactor(guardedTruth(dictionary, "needs_second_pass")),
      hasSecondPassword(guardedTruth(dictionary, "has_second_pass")),
      authcode(guardedString(dictionary, "auth_code")) {
  if (const auto* value = guarded(dictionary, "available_balance")) {
    if (value->is_string()) {
      availableMoney = platform::Decimal::fromString(std::string(value->get_string()));
    } else if (value->is_int64()) {
      availableMoney = platform::Decimal(value->get_int64());
    } else if (value->is_uint64()) {
      availableMoney = platform::Decimal(value->get_uint64());
    } else if (value->is_double()) {
      availableMoney = platform::Decimal::fromJsonNumber(value->get_double());
    }
  }
}
