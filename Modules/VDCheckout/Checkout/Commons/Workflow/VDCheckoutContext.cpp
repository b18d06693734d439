#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"

VD_REGISTER_CLASS(VDCheckoutContext, VDCheckoutCommonContext);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutContextDelegate, VDCheckoutCommonBaseContextDelegate);
VD_REGISTER_CLASS(VDCheckoutOrderResponse, Object);
VD_REGISTER_CLASS(VDCheckoutShippingPreferences, Object);
VD_REGISTER_CLASS(VDCheckoutCommonShippingOption, Object);

namespace {

using platform::Decimal;

// Amounts of real purchases stay far inside a decimal's 38 digits; a product that does not fit counts as 0.
Decimal orZero(const std::optional<Decimal>& amount) { return amount.value_or(Decimal(0)); }

}  // namespace

// --- Context -------------------------------------------------------------------------------------------------------

platform::Ref<VDCheckoutContext> VDCheckoutContext::initWithSource(std::optional<std::string> source) {
  auto context = std::make_shared<VDCheckoutContext>();
  context->source_ = std::move(source);
  return context;
}

bool VDCheckoutContext::needsBuyerData() const {
  bool pendingPhone = checkoutOptions && checkoutOptions->buyerIsPendingPhone.value_or(false);
  return pendingPhone && VDCheckoutUtils::isNullOrEmpty(buyerPhone);
}

platform::Ref<VDCheckoutContext> VDCheckoutContext::copyForNewFlow() const {
  auto copy = std::make_shared<VDCheckoutContext>();
  copy->checkoutOptions = checkoutOptions;
  copy->cacheInfo = cacheInfo->copy();
  copy->orderPreferences = orderPreferences->copy();
  copy->subscriptionPreferences = subscriptionPreferences->copy();
  copy->checkOrder = checkOrder;
  copy->buyerPhone = buyerPhone;
  return copy;
}

void VDCheckoutContext::saveOrderShippingIdToContext(const VDCheckoutOrderResponse& response) {
  if (!response.orderModel) return;
  orderPreferences->orderId = response.orderModel->orderId;
  if (response.orderModel->shipment) shippingPreferences->identifier = response.orderModel->shipment->shipmentId;
}

// --- Context delegate ----------------------------------------------------------------------------------------------

platform::Ref<VDCheckoutItem> VDCheckoutContextDelegate::item() const {
  return context_ && context_->checkoutOptions ? context_->checkoutOptions->item : nullptr;
}

std::optional<int64_t> VDCheckoutContextDelegate::quantityOfItem() {
  auto found = item();
  return found ? found->quantity : std::nullopt;
}

std::optional<std::string> VDCheckoutContextDelegate::currencyId() {
  auto found = item();
  return found ? found->currencyId : std::nullopt;
}

std::optional<uint64_t> VDCheckoutContextDelegate::sellerId() const {
  auto found = item();
  return found ? found->sellerId : std::nullopt;
}

std::optional<std::string> VDCheckoutContextDelegate::sellerName() const {
  return context_ && context_->checkoutOptions ? context_->checkoutOptions->sellerName : std::nullopt;
}

std::optional<std::string> VDCheckoutContextDelegate::shippingMode() const {
  auto found = item();
  return found ? found->shippingMode : std::nullopt;
}

VDCheckoutFlowType VDCheckoutContextDelegate::flowType() const {
  if (!context_ || !context_->checkoutOptions) return VDCheckoutFlowTypePurchase;
  return static_cast<VDCheckoutFlowType>(context_->checkoutOptions->flowType);
}

std::optional<int64_t> VDCheckoutContextDelegate::orderId() const {
  return context_ && context_->checkoutOptions ? context_->checkoutOptions->orderId : std::nullopt;
}

bool VDCheckoutContextDelegate::isRecoveryFlow() { return orderId().has_value(); }

std::optional<std::string> VDCheckoutContextDelegate::source() { return context_ ? context_->source() : std::nullopt; }

bool VDCheckoutContextDelegate::checkOrder() const { return context_ && context_->checkOrder; }

void VDCheckoutContextDelegate::setCheckOrder(bool checkOrder) {
  if (context_) context_->checkOrder = checkOrder;
}

platform::Ref<VDCheckoutOrderResponse> VDCheckoutContextDelegate::orderResponse() const {
  return context_ ? context_->orderResponseReadModel : nullptr;
}

void VDCheckoutContextDelegate::setOrderResponse(platform::Ref<VDCheckoutOrderResponse> response) {
  if (!context_) return;
  context_->orderResponseReadModel = std::move(response);
  if (context_->orderResponseReadModel) context_->saveOrderShippingIdToContext(*context_->orderResponseReadModel);
}

std::optional<int64_t> VDCheckoutContextDelegate::responseOrderId() const {
  auto response = orderResponse();
  return response && response->orderModel ? response->orderModel->orderId : std::nullopt;
}

std::optional<std::string> VDCheckoutContextDelegate::buyerPhoneNumber() {
  return context_ ? context_->buyerPhone : std::nullopt;
}

void VDCheckoutContextDelegate::saveBuyerPhoneNumber(const std::optional<std::string>& phone) {
  if (context_ && !VDCheckoutUtils::isNullOrEmpty(phone)) context_->buyerPhone = phone;
}

bool VDCheckoutContextDelegate::needsBuyerData() { return context_ && context_->needsBuyerData(); }

void VDCheckoutContextDelegate::clearShippingPreferences() {
  if (context_) context_->clearShippingPreferences();
}

// --- Amounts -------------------------------------------------------------------------------------------------------

Decimal VDCheckoutContextDelegate::productsAmount() {
  auto found = item();
  if (!found) return 0;
  auto unitPrice = hasSubscriptionDiscount() ? found->basePrice : found->price;
  return orZero(orZero(unitPrice) * Decimal(found->quantity.value_or(0)));
}

Decimal VDCheckoutContextDelegate::orderAmountWithNoDiscount() {
  auto products = productsAmount();
  auto option = context_ ? context_->shippingPreferences->shippingOption : nullptr;
  if (!option || !option->price) return products;
  return orZero(products + *option->price);
}

std::optional<Decimal> VDCheckoutContextDelegate::couponAmount() {
  if (!context_ || !context_->checkoutOptions || !context_->checkoutOptions->coupon) return std::nullopt;
  return context_->checkoutOptions->coupon->amount;
}

bool VDCheckoutContextDelegate::mustApplyCoupon() {
  if (!context_ || !context_->checkoutOptions) return false;
  const auto& coupon = context_->checkoutOptions->coupon;
  if (!coupon || !coupon->identifier || !paymentPreferencesDelegate_) return false;
  auto payment = paymentPreferencesDelegate_->currentPaymentPreferences();
  return payment && payment->selectedOption && !payment->selectedOption->isCash();
}

Decimal VDCheckoutContextDelegate::subscriptionDiscount() {
  auto found = item();
  if (!found) return 0;
  return orZero(orZero(found->subscriptionDiscount) * Decimal(found->quantity.value_or(0)));
}

bool VDCheckoutContextDelegate::hasSubscriptionDiscount() {
  return flowType() == VDCheckoutFlowTypeSubscription && subscriptionDiscount() > Decimal(0);
}

Decimal VDCheckoutContextDelegate::orderAmount() {
  auto amount = orderAmountWithNoDiscount();
  if (mustApplyCoupon()) amount = orZero(amount - orZero(couponAmount()));
  if (hasSubscriptionDiscount()) amount = orZero(amount - subscriptionDiscount());
  return amount;
}
