#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "VDCheckout/Checkout/CheckoutOptions/VDCheckoutOptionsLoadingViewControllers.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"

namespace {

struct DirectFlow {
  Ref<platform::NavigationController> navigation = platform::NavigationController::withRoot(named("home"));
  Ref<VDCheckoutWorkflowManager> manager = VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
      navigation, VDCheckoutContext::initWithSource("vip"));

  DirectFlow() {
    navigation->pushViewController(named("item"), false);
    auto loading = std::make_shared<VDCheckoutOptionsLoadingViewController>();
    loading->setManager(manager);
    navigation->pushViewController(loading, false);
    auto options = std::make_shared<VDCheckoutOptions>();
    options->item = std::make_shared<VDCheckoutItem>();
    options->shipping = std::make_shared<VDCheckoutShipping>();
    manager->updateCheckoutOptions(options);
  }
  VDCheckoutOptions& options() { return *manager->checkoutContext()->checkoutOptions; }
  std::vector<std::string> stack() const {
    platform::MainLoop::main().runUntilIdle();
    return stackOf(*navigation);
  }
};

TEST(CheckoutDirectWorkflowManager, TheFirstShippingScreenFollowsTheOptions) {
  struct Case {
    const char* name;
    unsigned long flowType;
    bool storedAddress, locatedDestination;
    std::optional<std::string> first;
  } cases[] = {
      {"reservation", VDCheckoutFlowTypeReservation, true, true, std::nullopt},
      {"contract", VDCheckoutFlowTypeContract, true, true, std::nullopt},
      {"stored addresses", VDCheckoutFlowTypePurchase, true, true, "VDCheckoutShippingOptionSelectionViewController"},
      {"located destination", VDCheckoutFlowTypeSubscription, false, true,
       "VDCheckoutCommonShippingTypeSelectionViewController"},
      {"neither", VDCheckoutFlowTypePurchase, false, false, "VDCheckoutCommonShippingTypeSelectionViewController"},
  };
  for (const auto& c : cases) {
    DirectFlow flow;
    flow.options().flowType = c.flowType;
    if (c.storedAddress)
      flow.options().shipping->storedAddresses.push_back(std::make_shared<VDCheckoutShippingAddress>());
    if (c.locatedDestination) {
      flow.options().shipping->locatedDestination = std::make_shared<VDCheckoutShippingLocatedDestination>();
    }
    EXPECT_EQ(flow.manager->firstShippingViewController(), c.first) << c.name;
  }
}

TEST(CheckoutDirectWorkflowManager, FromTheLoadingScreenToAnEditedReview) {
  DirectFlow flow;
  flow.options().shipping->locatedDestination = std::make_shared<VDCheckoutShippingLocatedDestination>();
  auto first = flow.manager->firstShippingViewController();
  ASSERT_TRUE(first);
  ASSERT_TRUE(flow.manager->startViewControllerWithStackModeAnimatedBuilder(
      *first, VDCheckoutStackModeClean, true, flow.manager->shippingBuilderForClass(*first)));
  EXPECT_EQ(flow.stack(),
            (std::vector<std::string>{"home", "item", "VDCheckoutCommonShippingTypeSelectionViewController"}));

  flow.manager->goToReview();
  EXPECT_EQ(flow.stack().back(), "header(VDCheckoutCommonReviewViewController)");
  (void)flow.manager->startViewController("VDCheckoutCommonPaymentOptionsSelectorViewController");
  (void)flow.manager->startViewController("VDCheckoutCommonPaymentFormViewController");
  flow.manager->contextCacheDelegate()->setIsInEditMode(true);
  flow.manager->goToReview();
  EXPECT_EQ(flow.stack(),
            (std::vector<std::string>{"home", "item", "VDCheckoutCommonShippingTypeSelectionViewController",
                                      "VDCheckoutCommonPaymentOptionsSelectorViewController",
                                      "header(VDCheckoutCommonReviewViewController)"}));
  EXPECT_FALSE(flow.manager->contextCacheDelegate()->isInEditMode());
  EXPECT_FALSE(flow.manager->checkoutContext()->cacheInfo->isInEditMode);
}

TEST(CheckoutDirectWorkflowManager, ReviewIsRecognisedOnlyInsideItsHeaderContainer) {
  DirectFlow flow;
  auto review = flow.manager->reviewViewController();
  EXPECT_TRUE(flow.manager->isReviewViewController(review));
  auto bare =
      VDCheckoutCommonViewController::initWithWorkflowManager<VDCheckoutCommonReviewViewController>(flow.manager);
  EXPECT_FALSE(flow.manager->isReviewViewController(bare));
  EXPECT_EQ(flow.manager->workflowName(), "cho");
  EXPECT_EQ(flow.manager->baseGAPath(), "/CHECKOUT/");
  EXPECT_EQ(flow.manager->baseGAEventCategory(), "CHECKOUT");
}

TEST(CheckoutDirectWorkflowManager, CopiesForNewFlowsShareOrCopyTheChoicesByType) {
  DirectFlow flow;
  auto payment = std::make_shared<VDCheckoutCommonPaymentPreferences>();
  payment->paymentReferenceId = "a";
  flow.manager->checkoutPaymentPreferencesDelegate()->savePaymentPreferences(payment);
  auto shipping = flow.manager->checkoutContext()->shippingPreferences;
  shipping->shippingOption = std::make_shared<VDCheckoutCommonShippingOption>();

  auto paymentFlow = flow.manager->copyForNewFlowWithType(VDCheckoutNewFlowTypePayment);
  EXPECT_EQ(paymentFlow->navigationController(), flow.navigation);
  EXPECT_EQ(paymentFlow->checkoutContext()->shippingPreferences, shipping);  // one shared record
  EXPECT_NE(paymentFlow->checkoutContext(), flow.manager->checkoutContext());
  EXPECT_EQ(paymentFlow->checkoutContext()->checkoutOptions, flow.manager->checkoutContext()->checkoutOptions);
  EXPECT_EQ(paymentFlow->checkoutPaymentPreferencesDelegate()->currentPaymentPreferences(), payment);

  auto keepAll = flow.manager->copyForNewFlowWithType(VDCheckoutNewFlowTypeKeepAll);
  auto copied = keepAll->checkoutContext()->shippingPreferences;
  EXPECT_NE(copied, shipping);
  EXPECT_EQ(copied->shippingOption, shipping->shippingOption);
  copied->shippingOption = nullptr;  // a change in the new flow stays there
  EXPECT_TRUE(shipping->shippingOption);

  auto address = flow.manager->copyForNewFlowWithType(VDCheckoutNewFlowTypeShippingAddress);
  EXPECT_FALSE(address->checkoutContext()->shippingPreferences->shippingOption);
  EXPECT_FALSE(address->contextDelegate()->source());
}

TEST(CheckoutDirectWorkflowManager, PaymentsAreReplacedByReferenceIdOrAppended) {
  VDCheckoutPaymentPreferencesDelegate payments;
  EXPECT_FALSE(payments.currentPaymentPreferences());
  payments.savePaymentPreferences(nullptr);
  auto first = std::make_shared<VDCheckoutCommonPaymentPreferences>();
  first->paymentReferenceId = "a";
  auto second = std::make_shared<VDCheckoutCommonPaymentPreferences>();
  second->paymentReferenceId = "b";
  payments.savePaymentPreferences(first);
  payments.savePaymentPreferences(second);
  EXPECT_EQ(payments.currentPayment, "b");
  auto replacement = std::make_shared<VDCheckoutCommonPaymentPreferences>();
  replacement->paymentReferenceId = "a";
  payments.savePaymentPreferences(replacement);
  EXPECT_EQ(payments.currentPaymentPreferencesList(),
            (std::vector<Ref<VDCheckoutCommonPaymentPreferences>>{replacement, second}));
  EXPECT_EQ(payments.currentPayment, "a");
  EXPECT_EQ(payments.currentPaymentPreferences(), second);
}

}  // namespace

namespace {

TEST(CheckoutDirectWorkflowManager, PaymentsWithoutFurtherStepsGoToReview) {
  using Event = void (VDCheckoutWorkflowManager::*)();
  for (Event event :
       {&VDCheckoutWorkflowManager::didSelectCash, &VDCheckoutWorkflowManager::didSelectAtm,
        &VDCheckoutWorkflowManager::didSelectBankTransfer, &VDCheckoutWorkflowManager::didSelectAccountMoney,
        &VDCheckoutWorkflowManager::didValidatedOrCreatedAccountMoneySecondPassword,
        &VDCheckoutWorkflowManager::didCompleteBillingInfo}) {
    DirectFlow flow;
    (void)flow.manager->startViewController("VDCheckoutCommonPaymentOptionsSelectorViewController");
    ((*flow.manager).*event)();
    EXPECT_EQ(flow.stack().back(), "header(VDCheckoutCommonReviewViewController)");
  }
}

}  // namespace

namespace {

TEST(CheckoutPaymentPreferences, LookupsByReferenceIdAccountMoneyAndPendingPayments) {
  VDCheckoutPaymentPreferencesDelegate payments;
  EXPECT_FALSE(payments.isPaymentPending());
  auto pay = [&](const char* id, std::optional<std::string> type) {
    auto payment = std::make_shared<VDCheckoutCommonPaymentPreferences>();
    payment->paymentReferenceId = id;
    if (type) {
      payment->selectedOption = std::make_shared<VDCheckoutCommonPaymentOptionModel>();
      payment->selectedOption->paymentTypeId = std::move(type);
    }
    payments.paymentPreferencesList.push_back(payment);
    return payment;
  };
  auto first = pay("a", "credit_card");
  auto money = pay("m", "account_money");
  auto last = pay("a", std::nullopt);
  EXPECT_EQ(payments.paymentPreferencesByReferenceId("a"), last);
  EXPECT_FALSE(payments.paymentPreferencesByReferenceId("z"));
  EXPECT_EQ(payments.accountMoneyPreferences(), money);
  EXPECT_FALSE(payments.isPaymentPending());  // the current payment has no method yet
  for (const char* type : {"ticket", "cash", "pay_point", "transfer"}) {
    pay("p", type);
    EXPECT_TRUE(payments.isPaymentPending()) << type;
  }
  pay("c", "credit_card");
  EXPECT_FALSE(payments.isPaymentPending());
  EXPECT_NE(first, nullptr);
}

}  // namespace
