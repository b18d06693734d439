#pragma once
// Once the buyer has chosen how to pay, turns the chosen option into the name of the manager's selection
// handler for its kind and runs it:
//
//   VDCheckoutCommonPaymentMethodSelectionWorkflowResolver(manager).completePaymentMethodSelection();
//
// The option's kind comes from its model class (the tables are in the .cpp); a grouped choice without a model
// goes by the preferences' payment type. A name the flow does not answer changes nothing: the buyer stays on
// the selection screen. A model class without a row is reported ("You must implement use case for <class>
// class payment option") and yields no name. Main loop only.

#include <optional>
#include <string>

#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowResolver.h"

inline const std::string kDidSelectStoredCard = "didSelectStoredCard";
inline const std::string kDidSelectDebitStoredCard = "didSelectDebitStoredCard";
inline const std::string kDidSelectPrePaidStoredCard = "didSelectPrePaidStoredCard";

class VDCheckoutCommonPaymentMethodSelectionWorkflowResolver : public VDCheckoutCommonWorkflowResolver {
  VD_OBJECT(VDCheckoutCommonPaymentMethodSelectionWorkflowResolver)

 public:
  using VDCheckoutCommonWorkflowResolver::VDCheckoutCommonWorkflowResolver;

  void completePaymentMethodSelection();
  static std::optional<std::string> selectorForModel(const VDCheckoutCommonPaymentOptionModel& model);
  static std::optional<std::string> selectorForPaymentType(const std::optional<std::string>& paymentType);
  static std::optional<std::string> getSelectorByCardTypeWithModel(
      const VDCheckoutCommonPaymentOptionNewCardModel& model);
  static std::optional<std::string> getSelectorByStoredCardTypeWithModel(
      const VDCheckoutCommonPaymentOptionModel& model);
};
