#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "UI/Alerts/AlertController.h"
#include "UI/Testing/UIDriver.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowResolver.h"

namespace {

// A flow on its payment selection screen, with a review already on the stack.
struct PaymentStep : Flow {
  Ref<VDCheckoutCommonWorkflowResolver> resolver = std::make_shared<VDCheckoutCommonWorkflowResolver>(manager);
  PaymentStep()
      : Flow({"FlowLoadingScreen", "FlowShippingScreen", "VDCheckoutCommonPaymentOptionsSelectorViewController"}) {}
  std::string top() const { return stack().back(); }
};

TEST(CheckoutWorkflowResolver, TheChainStopsAtTheFirstStepTheBuyerStillOwes) {
  struct Case {
    const char* name;
    bool editing, identificationNeeded, identificationValid, billingNeeded, billingSelected;
    const char* next;
  } cases[] = {
      {"nothing owed", false, false, false, false, false, "header(FlowReviewScreen)"},
      {"identification", false, true, true, false, false, "VDCheckoutCommonPaymentFormViewController"},
      {"editing, identification still valid", true, true, true, false, false, "header(FlowReviewScreen)"},
      {"editing, identification no longer valid", true, true, false, false, false,
       "VDCheckoutCommonPaymentFormViewController"},
      {"billing", false, false, false, true, true, "VDCheckoutCommonVerticalFormViewController"},
      {"editing, billing chosen", true, false, false, true, true, "header(FlowReviewScreen)"},
      {"editing, no billing chosen", true, false, false, true, false, "VDCheckoutCommonVerticalFormViewController"},
  };
  for (const auto& c : cases) {
    PaymentStep step;
    auto& m = *step.manager;
    m.cache.editing = c.editing;
    m.identification.needed = c.identificationNeeded;
    m.identification.valid = c.identificationValid;
    m.billing.needed = c.billingNeeded;
    if (c.billingSelected) m.billing.selected = std::make_shared<VDCheckoutCommonStoredBillingInfo>();
    step.resolver->finishPaymentFlow();
    EXPECT_EQ(step.top(), c.next) << c.name;
    bool asksIdentification = std::string(c.next) == "VDCheckoutCommonPaymentFormViewController";
    EXPECT_EQ(m.payments.current->requiredInfoType, asksIdentification ? 2 : 0) << c.name;
  }
}

TEST(CheckoutWorkflowResolver, EditingEndsOnARebuiltReview) {
  PaymentStep step;
  step.manager->cache.editing = true;
  step.resolver->finishPaymentFlow();
  EXPECT_EQ(step.stack(), (std::vector<std::string>{"home", "item", "FlowShippingScreen",
                                                    "VDCheckoutCommonPaymentOptionsSelectorViewController",
                                                    "header(FlowReviewScreen)"}));
  EXPECT_FALSE(step.manager->cache.editing);
}

Ref<platform::AlertController> presentedWarning(const Flow& flow) {
  platform::MainLoop::main().runUntilIdle();
  return std::dynamic_pointer_cast<platform::AlertController>(
      flow.navigation->topViewController()->presentedViewController());
}

TEST(CheckoutWorkflowResolver, ALostDiscountWarnsAndTheBuyerGoesOnOrBack) {
  for (bool goOn : {true, false}) {
    PaymentStep step;
    step.manager->discounts.lost = *platform::Decimal::fromString("12.5");
    // A screen after the payment selection, to see that going back returns to the selection.
    step.navigation->pushViewController(named("card"), false);
    auto driver = platform::testing::UIDriver::forRoot(step.navigation);  // the warning needs a window
    auto resolver = std::make_shared<VDCheckoutCommonWorkflowResolver>(step.manager);
    resolver->finishPaymentFlow();
    resolver.reset();  // the warning keeps the chain alive
    auto warning = presentedWarning(step);
    ASSERT_TRUE(warning);
    EXPECT_NE(warning->message().value_or("").find("12.50"), std::string::npos);
    ASSERT_TRUE(warning->pickAction(goOn ? 0 : 1));
    if (goOn) {
      EXPECT_EQ(step.top(), "header(FlowReviewScreen)");
      EXPECT_EQ(step.manager->discounts.cleared, 1);
    } else {
      EXPECT_EQ(step.top(), "VDCheckoutCommonPaymentOptionsSelectorViewController");
      EXPECT_EQ(step.manager->discounts.cleared, 0);
    }
  }
}

}  // namespace
