#include "VDCheckout/Common/Workflow/VDCheckoutCommonPaymentMethodSelectionWorkflowResolver.h"

#include <map>

#include "Foundation/Errors/Log.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCommonPaymentMethodSelectionWorkflowResolver, VDCheckoutCommonWorkflowResolver);

void VDCheckoutCommonPaymentMethodSelectionWorkflowResolver::completePaymentMethodSelection() {
  auto payments = manager()->paymentPreferencesDelegate();
  auto current = payments ? payments->currentPaymentPreferences() : nullptr;
  if (!current) return;
  const auto& option = current->selectedOption;
  auto name =
      option && option->paymentTypeId ? selectorForModel(*option) : selectorForPaymentType(current->paymentTypeId);
  if (name) (void)manager()->performPaymentHandler(*name);
}

std::optional<std::string> VDCheckoutCommonPaymentMethodSelectionWorkflowResolver::selectorForModel(
    const VDCheckoutCommonPaymentOptionModel& model) {
  if (const auto* card = dynamic_cast<const VDCheckoutCommonPaymentOptionNewCardModel*>(&model)) {
    return getSelectorByCardTypeWithModel(*card);
  }
  if (model.isKindOf(VDCheckoutCommonPaymentOptionStoredCardModel::staticClassName())) {
    return getSelectorByStoredCardTypeWithModel(model);
  }
  static const std::map<std::string, std::string> kHandlers = {
      {VDCheckoutCommonPaymentOptionAccountMoneyModel::staticClassName(), "didSelectAccountMoney"},
      {VDCheckoutCommonPaymentOptionCashModel::staticClassName(), "didSelectCash"},
      {VDCheckoutCommonPaymentOptionTicketModel::staticClassName(), "didSelectTicket"},
      {VDCheckoutCommonPaymentOptionAtmModel::staticClassName(), "didSelectAtm"},
      {VDCheckoutCommonPaymentOptionBankTransferModel::staticClassName(), "didSelectBankTransfer"},
      {VDCheckoutCommonPaymentOptionConsumerCreditsModel::staticClassName(), "didSelectConsumerCredits"},
  };
  auto found = kHandlers.find(model.className());
  if (found != kHandlers.end()) return found->second;
  platform::assertionFailure("You must implement use case for " + model.className() + " class payment option");
  return std::nullopt;
}

std::optional<std::string> VDCheckoutCommonPaymentMethodSelectionWorkflowResolver::selectorForPaymentType(
    const std::optional<std::string>& paymentType) {
  static const std::map<std::string, std::string> kHandlers = {
      {"pay_point", "didSelectPayPoint"},
      {"pay_point-agency", "didSelectPayPoint"},
      {"pay_point-atm", "didSelectPayPoint"},
      {"transfer", "didSelectTransfer"},
      {"stored_card", "didSelectGroupedStoredCard"},
  };
  if (!paymentType) return std::nullopt;
  auto found = kHandlers.find(*paymentType);
  return found == kHandlers.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<std::string> VDCheckoutCommonPaymentMethodSelectionWorkflowResolver::getSelectorByCardTypeWithModel(
    const VDCheckoutCommonPaymentOptionNewCardModel& model) {
  bool stored = model.wasRecentlyAdded;
  if (model.isCreditCard()) return stored ? kDidSelectStoredCard : "didSelectNewCreditCard";
  if (model.isDebitCard()) return stored ? kDidSelectDebitStoredCard : "didSelectNewDebitCard";
  if (model.isPrePaidCard()) return stored ? kDidSelectPrePaidStoredCard : "didSelectNewPrePaidCard";
  return std::nullopt;
}

std::optional<std::string> VDCheckoutCommonPaymentMethodSelectionWorkflowResolver::getSelectorByStoredCardTypeWithModel(
    const VDCheckoutCommonPaymentOptionModel& model) {
  if (model.isStoredCard() || model.isCreditCard()) return kDidSelectStoredCard;
  if (model.isDebitCard()) return kDidSelectDebitStoredCard;
  if (model.isPrePaidCard()) return kDidSelectPrePaidStoredCard;
  return std::nullopt;
}
