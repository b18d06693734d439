#pragma once
// The workflow manager of the direct flow: the purchase of one item, the payment of an existing order and the
// subscription to an item. It builds its delegates on its context, in a fixed order, and keeps them for its
// life; its factory knows the builders of the direct flow's screens; it picks the first shipping screen from
// the options answer and copies itself for the new flows that review and the result start:
//
//   auto manager = VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
//       navigation, VDCheckoutContext::initWithSource(source));
//   manager->updateCheckoutOptions(options);
//   manager->startViewControllerWithStackModeAnimatedBuilder(*manager->firstShippingViewController(),
//                                                            VDCheckoutStackModeClean, true, nullptr);
//
// A copy runs on the same navigation controller with a copy of the context; what else it carries over
// depends on the new flow's type (VDCheckoutNewFlowType). Main loop only.

#include <optional>
#include <string>

#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutCacheInfo.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutContext.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutOrderPreferences.h"
#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutShippingOptionsDelegate.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowResolver.h"

using VDCheckoutNewFlowType = long;
inline constexpr VDCheckoutNewFlowType VDCheckoutNewFlowTypeKeepAll = 0;
inline constexpr VDCheckoutNewFlowType VDCheckoutNewFlowTypeShippingAddress = 1;
inline constexpr VDCheckoutNewFlowType VDCheckoutNewFlowTypePayment = 2;

// The direct flow's screen factory: the shared builders, then the direct flow's (table in the .cpp).
class VDCheckoutViewControllerFactory : public VDCheckoutCommonViewControllerFactory {
  VD_OBJECT(VDCheckoutViewControllerFactory)

 public:
  VDCheckoutViewControllerFactory();
};

class VDCheckoutWorkflowManager : public VDCheckoutCommonWorkflowManager {
  VD_OBJECT(VDCheckoutWorkflowManager)

 public:
  VDCheckoutWorkflowManager(platform::Ref<platform::NavigationController> navigationController,
                            platform::Ref<VDCheckoutContext> context,
                            platform::Ref<VDCheckoutPaymentPreferencesDelegate> paymentPreferencesDelegate);
  static platform::Ref<VDCheckoutWorkflowManager> initWithNavigationControllerCheckoutContext(
      platform::Ref<platform::NavigationController> navigationController, platform::Ref<VDCheckoutContext> context,
      platform::Ref<VDCheckoutPaymentPreferencesDelegate> paymentPreferencesDelegate = nullptr);

  platform::Ref<VDCheckoutContext> checkoutContext() const;
  void updateCheckoutOptions(platform::Ref<VDCheckoutOptions> options);
  platform::Ref<VDCheckoutWorkflowManager> copyForNewFlow() const;
  platform::Ref<VDCheckoutWorkflowManager> copyForNewFlowWithType(VDCheckoutNewFlowType type) const;

  // --- The flow's names ---------------------------------------------------------------------------------------
  std::string workflowName() override { return "cho"; }
  std::string baseGAPath() override { return "/CHECKOUT/"; }
  std::string baseGAEventCategory() override { return "CHECKOUT"; }
  std::string baseKeltodataPath() const { return "/checkout/"; }

  // --- Delegates ---------------------------------------------------------------------------------------------
  VDCheckoutCommonContextCacheDelegate* contextCacheDelegate() override { return contextCacheDelegate_.get(); }
  VDCheckoutCommonPaymentPreferencesDelegate* paymentPreferencesDelegate() override {
    return paymentPreferencesDelegate_.get();
  }
  // Not built yet in the direct flow: every payer identification, billing data and discount reads as
  // "nothing needed".
  VDCheckoutCommonUserIdentificationDelegate* userIdentificationDelegate() override { return nullptr; }
  VDCheckoutCommonBillingInfoDelegate* billingInfoDelegate() override { return nullptr; }
  VDCheckoutCommonDiscountsDelegate* discountsDelegate() override { return nullptr; }
  const platform::Ref<VDCheckoutPaymentPreferencesDelegate>& checkoutPaymentPreferencesDelegate() const {
    return paymentPreferencesDelegate_;
  }
  const platform::Ref<VDCheckoutContextDelegate>& contextDelegate() const { return contextDelegate_; }
  const platform::Ref<VDCheckoutShippingOptionsDelegate>& shippingOptionsDelegate() const {
    return shippingOptionsDelegate_;
  }
  const platform::Ref<VDCheckoutOrderPreferencesDelegate>& orderPreferencesDelegate() const {
    return orderPreferencesDelegate_;
  }
  const platform::Ref<VDCheckoutSubscriptionsPreferencesDelegate>& subscriptionsPreferencesDelegate() const {
    return subscriptionsPreferencesDelegate_;
  }

  // --- Screens -----------------------------------------------------------------------------------------------
  // Reservations and contracts have none; else the shipping options for stored addresses, the shipping type
  // for a located destination, else the fallback.
  std::optional<std::string> firstShippingViewController() override;
  std::string fallbackScreen() const;
  std::optional<std::string> reviewViewControllerClass() override;
  ScreenRef reviewViewController() override;
  // Only the review as its builder delivers it: inside a header container.
  bool isReviewViewController(const ScreenRef& screen) override;
  void pushViewControllerForURLAnimated(const platform::Url& url, bool animated);
  // Wipes the card security codes of the flow's payment cache.
  void checkoutWillExit() override;

  // --- Payment events (each makes the resolver of its kind for one decision) -----------------------------------
  // The buyer has chosen how to pay: the selection resolver runs the handler of the choice's kind.
  void didCompletePaymentMethodSelection();
  // The handlers this flow answers by name (table in the .cpp).
  bool performPaymentHandler(const std::string& name) override;
  // The payer identification form was completed: the payment steps go on after the identification.
  void didCompleteBillingInfo();
  void didSelectCash();
  void didSelectAtm();
  void didSelectBankTransfer();
  void didSelectAccountMoney();
  void didValidatedOrCreatedAccountMoneySecondPassword();

 private:
  platform::Ref<VDCheckoutPaymentPreferencesDelegate> paymentPreferencesDelegate_;
  platform::Ref<VDCheckoutShippingOptionsDelegate> shippingOptionsDelegate_;
  platform::Ref<VDCheckoutCacheContextDelegate> contextCacheDelegate_;
  platform::Ref<VDCheckoutContextDelegate> contextDelegate_;
  platform::Ref<VDCheckoutOrderPreferencesDelegate> orderPreferencesDelegate_;
  platform::Ref<VDCheckoutSubscriptionsPreferencesDelegate> subscriptionsPreferencesDelegate_;
};

// The base of the direct flow's resolvers.
class VDCheckoutWorkflowResolver : public VDCheckoutCommonWorkflowResolver {
  VD_OBJECT(VDCheckoutWorkflowResolver)

 public:
  explicit VDCheckoutWorkflowResolver(platform::Ref<VDCheckoutWorkflowManager> manager)
      : VDCheckoutCommonWorkflowResolver(manager), workflowManager_(std::move(manager)) {}
  const platform::Ref<VDCheckoutWorkflowManager>& workflowManager() const { return workflowManager_; }

 private:
  platform::Ref<VDCheckoutWorkflowManager> workflowManager_;
};

// The resolvers of the payment methods that need no further step: each closes the payment steps.
class VDCheckoutCashWorkflowResolver : public VDCheckoutWorkflowResolver {
  VD_OBJECT(VDCheckoutCashWorkflowResolver)

 public:
  using VDCheckoutWorkflowResolver::VDCheckoutWorkflowResolver;
  void selectedCash() { finishPaymentFlow(); }
};

class VDCheckoutAtmWorkflowResolver : public VDCheckoutWorkflowResolver {
  VD_OBJECT(VDCheckoutAtmWorkflowResolver)

 public:
  using VDCheckoutWorkflowResolver::VDCheckoutWorkflowResolver;
  void selectedAtm() { finishPaymentFlow(); }
};

class VDCheckoutBankTransferWorkflowResolver : public VDCheckoutWorkflowResolver {
  VD_OBJECT(VDCheckoutBankTransferWorkflowResolver)

 public:
  using VDCheckoutWorkflowResolver::VDCheckoutWorkflowResolver;
  void selectedBankTransfer() { finishPaymentFlow(); }
};

class VDCheckoutAccountMoneyWorkflowResolver : public VDCheckoutWorkflowResolver {
  VD_OBJECT(VDCheckoutAccountMoneyWorkflowResolver)

 public:
  using VDCheckoutWorkflowResolver::VDCheckoutWorkflowResolver;
  void selectAccountMoney() { finishPaymentFlow(); }
  void validatedOrCreatedAccountMoneySecondPassword() { finishPaymentFlow(); }
};
