#pragma once
// A checkout amount in currency units (not cents), kept as an exact decimal: the screens that compute
// payment amounts, installments and discounts do their arithmetic with it, and the flow engine relies on
// sums like 0.1 + 0.2 being exactly 0.3.
//
//   auto total = VDCheckoutCommonPrice::priceWithNumber(Decimal(150));
//   total->substract(*VDCheckoutCommonPrice::priceWithNumber(Decimal(20)));  // 130
//
// Operations change the receiver in place. An operation whose result cannot be held (more than 38 digits)
// or has no value (a zero divisor) leaves the amount unchanged, reports a failed assertion and answers
// false; callers that cannot go on then check the answer. Main loop (plain value, no locking).

#include <optional>

#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"

class VDCheckoutCommonPrice : public platform::Object {
  VD_OBJECT(VDCheckoutCommonPrice)

 public:
  // Digits kept by divide: and addInterestRate: beyond the integer part.
  static constexpr int kDivisionScale = 12;

  VDCheckoutCommonPrice() = default;
  // initWithNumber: an absent number is 0.
  explicit VDCheckoutCommonPrice(const std::optional<platform::Decimal>& number) : price_(number.value_or(0)) {}
  static platform::Ref<VDCheckoutCommonPrice> priceWithNumber(const std::optional<platform::Decimal>& number);
  // A number from JSON becomes its shortest decimal text (0.1 is 0.1, never 0.1000000000000000055...).
  // A value that is not finite is 0.
  static platform::Ref<VDCheckoutCommonPrice> priceWithJsonNumber(double number);

  const platform::Decimal& price() const { return price_; }
  void setPrice(const platform::Decimal& price) { price_ = price; }

  [[nodiscard]] bool add(const VDCheckoutCommonPrice& other);
  [[nodiscard]] bool substract(const VDCheckoutCommonPrice& other);
  [[nodiscard]] bool multiply(const platform::Decimal& number);
  // A zero divisor leaves the amount unchanged and answers false (no infinite amount).
  [[nodiscard]] bool divide(const platform::Decimal& number);
  // price × (1 + rate ÷ 100).
  [[nodiscard]] bool addInterestRate(const platform::Decimal& rate);
  // The amount rounded to three decimals, half away from zero.
  platform::Decimal numberValue() const;

  // The first when its amount is greater (smaller), else the second (on equality the second).
  static const platform::Ref<VDCheckoutCommonPrice>& maxBetweenAndPrice(const platform::Ref<VDCheckoutCommonPrice>& a,
                                                                        const platform::Ref<VDCheckoutCommonPrice>& b);
  static const platform::Ref<VDCheckoutCommonPrice>& minBetweenAndPrice(const platform::Ref<VDCheckoutCommonPrice>& a,
                                                                        const platform::Ref<VDCheckoutCommonPrice>& b);

  std::string description() const override { return price_.toString(); }

 private:
  [[nodiscard]] bool apply(const std::optional<platform::Decimal>& result, const char* operation);

  platform::Decimal price_;
};
