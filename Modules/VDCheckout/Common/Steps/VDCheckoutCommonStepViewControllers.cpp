#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"

#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"

VD_REGISTER_CLASS(VDCheckoutCommonStepViewController, VDCheckoutCommonViewController);
VD_REGISTER_CLASS(VDCheckoutCommonMapViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonIssuerSelectorViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentOptionsSelectorViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentOptionsGroupingViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonInstallmentsSelectionViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonAccountMoneyViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonPaymentFormViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonVerticalFormViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonBuyerPendingDataViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonShippingTypeSelectionViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutShippingOptionSelectionViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCreateAddressViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonSelectionContactViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonContactActionSelectionViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonContactFormViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonInconsistenciesViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonReviewViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCongratsViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCongratsCallForAuthFlowInstructionViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCongratsCallForAuthFlowAuthorizeLaterViewController,
                  VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCongratsInvalidSecurityCodeViewController, VDCheckoutCommonStepViewController);
VD_REGISTER_CLASS(VDCheckoutCommonCongratsHomeBankingListViewController, VDCheckoutCommonStepViewController);

void VDCheckoutCommonStepViewController::viewDidLoad() {
  VDCheckoutCommonViewController::viewDidLoad();
  auto stack = std::make_shared<platform::StackView>();
  auto title = std::make_shared<platform::Label>(className());
  title->setAccessibilityIdentifier(className() + ".title");
  stack->addArrangedSubview(title);
  for (auto& [name, action] : stepEvents()) {
    auto button = std::make_shared<platform::Button>(name);
    button->setAccessibilityIdentifier(className() + "." + name);
    button->addAction(platform::ControlEvent::TouchUpInside,
                      [action = std::move(action)](platform::Control&) { action(); });
    stack->addArrangedSubview(button);
  }
  view()->addSubview(stack);
}
