#pragma once
// A checkout flow of the tests' own for the engine's stack and resolver tests: screens made by name, a review
// inside a header container, an edit-mode flag, and the delegates the closing payment steps ask.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/HeaderController/VDHeaderController.h"
#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"

using platform::Ref;

// Screens of a test flow, made by name as the flow's factory makes them.
class FlowLoadingScreen : public VDCheckoutCommonViewController {
  VD_OBJECT(FlowLoadingScreen)
};
class FlowShippingScreen : public VDCheckoutCommonViewController {
  VD_OBJECT(FlowShippingScreen)
};
class FlowReviewScreen : public VDCheckoutCommonViewController {
  VD_OBJECT(FlowReviewScreen)
};
class FlowSpecialReviewScreen : public FlowReviewScreen {
  VD_OBJECT(FlowSpecialReviewScreen)
};

// The review comes inside a header container, as the flows build it.
class ReviewBuilder : public VDCheckoutCommonViewControllerBuilderProtocol {
 public:
  Ref<platform::ViewController> buildWithWorkflowManager(const Ref<VDCheckoutCommonWorkflowManager>& manager) override {
    return std::make_shared<VDHeaderController>(
        VDCheckoutCommonViewController::initWithWorkflowManager<FlowReviewScreen>(manager));
  }
};

class FlowCache : public VDCheckoutCommonContextCacheDelegate {
 public:
  bool editing = false;
  bool isInEditMode() override { return editing; }
  void setIsInEditMode(bool isInEditMode) override { editing = isInEditMode; }
};

class FlowPayments : public VDCheckoutCommonPaymentPreferencesDelegate {
 public:
  Ref<VDCheckoutCommonPaymentPreferences> current = std::make_shared<VDCheckoutCommonPaymentPreferences>();
  Ref<VDCheckoutCommonPaymentPreferences> currentPaymentPreferences() override { return current; }
};

class FlowIdentification : public VDCheckoutCommonUserIdentificationDelegate {
 public:
  bool needed = false;
  bool valid = false;
  bool needsUserIdentification() override { return needed; }
  bool userIdentificationIsValidForPayment(const Ref<VDCheckoutCommonPaymentPreferences>&) override { return valid; }
};

class FlowBilling : public VDCheckoutCommonBillingInfoDelegate {
 public:
  bool needed = false;
  Ref<VDCheckoutCommonStoredBillingInfo> selected;
  bool needsBillingInfo() override { return needed; }
  Ref<VDCheckoutCommonStoredBillingInfo> selectedBillingInfo() override { return selected; }
};

class FlowDiscounts : public VDCheckoutCommonDiscountsDelegate {
 public:
  platform::Decimal lost = 0;
  int cleared = 0;
  platform::Decimal nonApplicableDiscountAmount() override { return lost; }
  void clearDiscounts() override { ++cleared; }
};

class FlowManager : public VDCheckoutCommonWorkflowManager {
 public:
  FlowCache cache;
  FlowPayments payments;
  FlowIdentification identification;
  FlowBilling billing;
  FlowDiscounts discounts;
  bool hasShipping = true;
  explicit FlowManager(Ref<platform::NavigationController> navigation)
      : VDCheckoutCommonWorkflowManager(std::move(navigation)) {
    auto factory = VDCheckoutCommonViewControllerFactory::init();
    factory->addBuilderForViewController(std::make_shared<ReviewBuilder>(), "FlowReviewScreen");
    setViewControllerFactory(factory);
  }
  VDCheckoutCommonContextCacheDelegate* contextCacheDelegate() override { return &cache; }
  VDCheckoutCommonPaymentPreferencesDelegate* paymentPreferencesDelegate() override { return &payments; }
  VDCheckoutCommonUserIdentificationDelegate* userIdentificationDelegate() override { return &identification; }
  VDCheckoutCommonBillingInfoDelegate* billingInfoDelegate() override { return &billing; }
  VDCheckoutCommonDiscountsDelegate* discountsDelegate() override { return &discounts; }
  std::optional<std::string> firstShippingViewController() override {
    return hasShipping ? std::optional<std::string>("FlowShippingScreen") : std::nullopt;
  }
  std::optional<std::string> reviewViewControllerClass() override { return "FlowReviewScreen"; }
  ScreenRef reviewViewController() override { return createCheckoutViewControllerBuilder("FlowReviewScreen", nullptr); }
  bool isReviewViewController(const ScreenRef& screen) override {
    auto header = std::dynamic_pointer_cast<VDHeaderController>(screen);
    return header && header->childViewController()->isKindOf("FlowReviewScreen");
  }
};

inline Ref<platform::ViewController> named(const std::string& title) {
  auto screen = std::make_shared<platform::ViewController>();
  screen->setTitle(title);
  return screen;
}

// The class of each screen on the stack: a plain screen by its title, a header container as "header(<child>)".
inline std::vector<std::string> stackOf(const platform::NavigationController& navigation) {
  std::vector<std::string> names;
  for (const auto& screen : navigation.viewControllers()) {
    if (auto header = std::dynamic_pointer_cast<VDHeaderController>(screen)) {
      names.push_back("header(" + header->childViewController()->className() + ")");
    } else if (screen->className() == "ViewController") {
      names.push_back(screen->title());
    } else {
      names.push_back(screen->className());
    }
  }
  return names;
}

// [home, item, <checkout screens…>] with a manager on it.
struct Flow {
  Ref<platform::NavigationController> navigation = platform::NavigationController::withRoot(named("home"));
  Ref<FlowManager> manager = std::make_shared<FlowManager>(navigation);

  explicit Flow(const std::vector<std::string>& checkoutScreens = {"FlowLoadingScreen"}) {
    navigation->pushViewController(named("item"), false);
    for (const auto& name : checkoutScreens) {
      navigation->pushViewController(manager->createCheckoutViewControllerBuilder(name, nullptr), false);
    }
    platform::MainLoop::main().runUntilIdle();
  }
  std::vector<std::string> stack() const {
    platform::MainLoop::main().runUntilIdle();
    return stackOf(*navigation);
  }
};
