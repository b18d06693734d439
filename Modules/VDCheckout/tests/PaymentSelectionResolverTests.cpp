#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "Foundation/Errors/Log.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonPaymentMethodSelectionWorkflowResolver.h"

namespace {

using Resolver = VDCheckoutCommonPaymentMethodSelectionWorkflowResolver;

template <class Model>
Ref<Model> model(std::optional<std::string> paymentTypeId, bool recentlyAdded = false) {
  auto option = std::make_shared<Model>();
  option->paymentTypeId = std::move(paymentTypeId);
  if constexpr (std::is_same_v<Model, VDCheckoutCommonPaymentOptionNewCardModel>) {
    option->wasRecentlyAdded = recentlyAdded;
  }
  return option;
}

TEST(CheckoutPaymentSelection, EachKindOfOptionNamesItsHandler) {
  using NewCard = VDCheckoutCommonPaymentOptionNewCardModel;
  using StoredCard = VDCheckoutCommonPaymentOptionStoredCardModel;
  struct Case {
    Ref<VDCheckoutCommonPaymentOptionModel> option;
    std::optional<std::string> handler;
  } cases[] = {
      {model<NewCard>("credit_card"), "didSelectNewCreditCard"},
      {model<NewCard>("credit_card", true), "didSelectStoredCard"},
      {model<NewCard>("debit_card"), "didSelectNewDebitCard"},
      {model<NewCard>("debit_card", true), "didSelectDebitStoredCard"},
      {model<NewCard>("prepaid_card", true), "didSelectPrePaidStoredCard"},
      {model<NewCard>("ticket"), std::nullopt},
      {model<StoredCard>("stored_card"), "didSelectStoredCard"},
      {model<StoredCard>("credit_card"), "didSelectStoredCard"},
      {model<StoredCard>("debit_card"), "didSelectDebitStoredCard"},
      {model<VDCheckoutCommonPaymentOptionCashModel>("cash"), "didSelectCash"},
      {model<VDCheckoutCommonPaymentOptionAtmModel>("atm"), "didSelectAtm"},
      {model<VDCheckoutCommonPaymentOptionConsumerCreditsModel>("digital_currency"), "didSelectConsumerCredits"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Resolver::selectorForModel(*c.option), c.handler)
        << c.option->className() << " " << c.option->paymentTypeId.value_or("");
  }
  EXPECT_FALSE(Resolver::selectorForModel(*model<VDCheckoutCommonPaymentOptionModel>("cash")));
  EXPECT_EQ(platform::failedAssertions(),
            (std::vector<std::string>{
                "You must implement use case for VDCheckoutCommonPaymentOptionModel class payment option"}));

  EXPECT_EQ(Resolver::selectorForPaymentType("pay_point-atm"), "didSelectPayPoint");
  EXPECT_EQ(Resolver::selectorForPaymentType("stored_card"), "didSelectGroupedStoredCard");
  EXPECT_FALSE(Resolver::selectorForPaymentType(""));
  EXPECT_FALSE(Resolver::selectorForPaymentType(std::nullopt));
}

TEST(CheckoutPaymentSelection, TheDirectFlowRunsTheHandlersItAnswers) {
  struct Case {
    Ref<VDCheckoutCommonPaymentOptionModel> option;
    std::optional<std::string> paymentTypeId;
    const char* top;
  } cases[] = {
      {model<VDCheckoutCommonPaymentOptionCashModel>("cash"), std::nullopt,
       "header(VDCheckoutCommonReviewViewController)"},
      // An option without a type goes by the grouped choice's type; "transfer" is not answered yet.
      {model<VDCheckoutCommonPaymentOptionCashModel>(std::nullopt), "transfer",
       "VDCheckoutCommonPaymentOptionsSelectorViewController"},
      {nullptr, std::nullopt, "VDCheckoutCommonPaymentOptionsSelectorViewController"},
  };
  for (const auto& c : cases) {
    auto navigation = platform::NavigationController::withRoot(named("home"));
    auto manager = VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
        navigation, std::make_shared<VDCheckoutContext>());
    (void)manager->startViewController("VDCheckoutCommonPaymentOptionsSelectorViewController");
    auto payment = std::make_shared<VDCheckoutCommonPaymentPreferences>();
    payment->selectedOption = c.option;
    payment->paymentTypeId = c.paymentTypeId;
    manager->checkoutPaymentPreferencesDelegate()->savePaymentPreferences(payment);
    manager->didCompletePaymentMethodSelection();
    platform::MainLoop::main().runUntilIdle();
    EXPECT_EQ(stackOf(*navigation).back(), c.top);
  }
}

}  // namespace
