#include "VDCheckout/Common/Utils/VDCheckoutCommonPrice.h"

#include <cmath>

#include "Foundation/Errors/Log.h"

using platform::Decimal;
using platform::Ref;

VD_REGISTER_CLASS(VDCheckoutCommonPrice, Object);

Ref<VDCheckoutCommonPrice> VDCheckoutCommonPrice::priceWithNumber(const std::optional<Decimal>& number) {
  return std::make_shared<VDCheckoutCommonPrice>(number);
}

Ref<VDCheckoutCommonPrice> VDCheckoutCommonPrice::priceWithJsonNumber(double number) {
  return priceWithNumber(std::isfinite(number) ? Decimal::fromJsonNumber(number) : std::nullopt);
}

bool VDCheckoutCommonPrice::apply(const std::optional<Decimal>& result, const char* operation) {
  if (!result) {
    platform::assertionFailure(std::string("VDCheckoutCommonPrice: ") + operation + " of " + price_.toString() +
                               " has no exact result; the amount is unchanged");
    return false;
  }
  price_ = *result;
  return true;
}

bool VDCheckoutCommonPrice::add(const VDCheckoutCommonPrice& other) {
  return apply(price_.adding(other.price_), "add");
}

bool VDCheckoutCommonPrice::substract(const VDCheckoutCommonPrice& other) {
  return apply(price_.subtracting(other.price_), "substract");
}

bool VDCheckoutCommonPrice::multiply(const Decimal& number) { return apply(price_.multiplying(number), "multiply"); }

bool VDCheckoutCommonPrice::divide(const Decimal& number) {
  if (number.isZero()) return apply(std::nullopt, "divide by zero");
  return apply(price_.dividing(number, kDivisionScale), "divide");
}

bool VDCheckoutCommonPrice::addInterestRate(const Decimal& rate) {
  auto factor = rate.dividing(Decimal(100), kDivisionScale);
  auto onePlus = factor ? factor->adding(Decimal(1)) : std::nullopt;
  return apply(onePlus ? price_.multiplying(*onePlus, kDivisionScale, platform::RoundingMode::HalfUp) : std::nullopt,
               "addInterestRate");
}

Decimal VDCheckoutCommonPrice::numberValue() const { return price_.rounded(3, platform::RoundingMode::HalfUp); }

const Ref<VDCheckoutCommonPrice>& VDCheckoutCommonPrice::maxBetweenAndPrice(const Ref<VDCheckoutCommonPrice>& a,
                                                                            const Ref<VDCheckoutCommonPrice>& b) {
  return a->price_ > b->price_ ? a : b;
}

const Ref<VDCheckoutCommonPrice>& VDCheckoutCommonPrice::minBetweenAndPrice(const Ref<VDCheckoutCommonPrice>& a,
                                                                            const Ref<VDCheckoutCommonPrice>& b) {
  return a->price_ < b->price_ ? a : b;
}
