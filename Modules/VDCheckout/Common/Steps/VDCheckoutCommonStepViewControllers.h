#pragma once
// The least of the step screens that the flow engine starts by class while their own screens are not built:
// each shows its class name and offers its manager events as buttons ("<class>.<event>"), so that a test or
// the program can walk a purchase through the engine.
//
//   auto screen = VDCheckoutCommonViewController::initWithWorkflowManager<VDCheckoutCommonCongratsViewController>(m);
//
// Main loop only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KeltoSDK/LibraryComponents/HeaderController/VDHeaderController.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonViewControllerFactory.h"

class VDCheckoutCommonStepViewController : public VDCheckoutCommonViewController {
  VD_OBJECT(VDCheckoutCommonStepViewController)

 public:
  using Event = std::pair<std::string, std::function<void()>>;
  // The events the screen offers, in button order (none in the base).
  virtual std::vector<Event> stepEvents() { return {}; }

 protected:
  void viewDidLoad() override;
};

// The step screens, each a stand-in of its own subsystem's screen.
#define VD_CHECKOUT_STEP_SCREEN(Name)                      \
  class Name : public VDCheckoutCommonStepViewController { \
    VD_OBJECT(Name)                                        \
  };

VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonMapViewController)                     // payment agencies, pick-up points
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonIssuerSelectorViewController)          // card issuer
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonPaymentOptionsSelectorViewController)  // payment method selection
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonPaymentOptionsGroupingViewController)  // a group of stored cards
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonInstallmentsSelectionViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonAccountMoneyViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonPaymentFormViewController)   // card and payer identification form
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonVerticalFormViewController)  // the form engine's form (billing data)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonBuyerPendingDataViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonShippingTypeSelectionViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutShippingOptionSelectionViewController)  // shipping options for stored addresses
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCreateAddressViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonSelectionContactViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonContactActionSelectionViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonContactFormViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonInconsistenciesViewController)  // a purchase that cannot go on as asked
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonReviewViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCongratsViewController)  // the purchase result
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCongratsCallForAuthFlowInstructionViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCongratsCallForAuthFlowAuthorizeLaterViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCongratsInvalidSecurityCodeViewController)
VD_CHECKOUT_STEP_SCREEN(VDCheckoutCommonCongratsHomeBankingListViewController)

// Builds a step screen of class T holding the manager.
template <class T>
class VDCheckoutCommonStepViewControllerBuilder : public VDCheckoutCommonViewControllerBuilderProtocol {
 public:
  platform::Ref<platform::ViewController> buildWithWorkflowManager(
      const platform::Ref<VDCheckoutCommonWorkflowManager>& manager) override {
    return VDCheckoutCommonViewController::initWithWorkflowManager<T>(manager);
  }
};

// Builds a step screen of class T inside a header container.
template <class T>
class VDCheckoutCommonHeaderStepViewControllerBuilder : public VDCheckoutCommonViewControllerBuilderProtocol {
 public:
  platform::Ref<platform::ViewController> buildWithWorkflowManager(
      const platform::Ref<VDCheckoutCommonWorkflowManager>& manager) override;
};

class VDCheckoutCommonPaymentMapViewControllerBuilder
    : public VDCheckoutCommonStepViewControllerBuilder<VDCheckoutCommonMapViewController> {};
class VDCheckoutCommonIssuerSelectorViewControllerBuilder
    : public VDCheckoutCommonStepViewControllerBuilder<VDCheckoutCommonIssuerSelectorViewController> {};

template <class T>
platform::Ref<platform::ViewController> VDCheckoutCommonHeaderStepViewControllerBuilder<T>::buildWithWorkflowManager(
    const platform::Ref<VDCheckoutCommonWorkflowManager>& manager) {
  return std::make_shared<VDHeaderController>(VDCheckoutCommonViewController::initWithWorkflowManager<T>(manager));
}
