#include "VDCheckout/Common/Workflow/VDCheckoutCommonViewControllerFactory.h"

#include "Foundation/Errors/Log.h"
#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"
#include "VDCheckout/Common/ViewControllers/VDCheckoutCommonViewController.h"

VD_REGISTER_CLASS(VDCheckoutCommonViewControllerFactory, Object);

VDCheckoutCommonViewControllerFactory::VDCheckoutCommonViewControllerFactory() {
  addBuilderForViewController(std::make_shared<VDCheckoutCommonPaymentMapViewControllerBuilder>(),
                              VDCheckoutCommonMapViewController::staticClassName());
  addBuilderForViewController(std::make_shared<VDCheckoutCommonIssuerSelectorViewControllerBuilder>(),
                              VDCheckoutCommonIssuerSelectorViewController::staticClassName());
}

platform::Ref<platform::ViewController>
VDCheckoutCommonViewControllerFactory::createViewControllerWithWorkflowManagerAndBuilder(
    const std::string& viewControllerClass, const platform::Ref<VDCheckoutCommonWorkflowManager>& manager,
    const VDCheckoutCommonViewControllerBuilderRef& builder) {
  if (auto resolved = resolveBuilderForViewController(builder, viewControllerClass)) {
    return resolved->buildWithWorkflowManager(manager);
  }
  auto screen = std::dynamic_pointer_cast<VDCheckoutCommonViewController>(platform::Class::create(viewControllerClass));
  if (!screen) {
    platform::assertionFailure("VDCheckoutCommonViewControllerFactory: " + viewControllerClass +
                               " cannot be made as a checkout screen");
    return nullptr;
  }
  screen->setManager(manager);
  return screen;
}

VDCheckoutCommonViewControllerBuilderRef VDCheckoutCommonViewControllerFactory::resolveBuilderForViewController(
    const VDCheckoutCommonViewControllerBuilderRef& builder, const std::string& viewControllerClass) const {
  if (builder) return builder;
  auto found = classToBuilder_.find(viewControllerClass);
  return found == classToBuilder_.end() ? nullptr : found->second;
}

void VDCheckoutCommonViewControllerFactory::addBuilderForViewController(
    VDCheckoutCommonViewControllerBuilderRef builder, const std::string& viewControllerClass) {
  if (viewControllerClass.empty()) {
    platform::assertionFailure("viewController cannot be nil");
    return;
  }
  if (builder) classToBuilder_[viewControllerClass] = std::move(builder);
}
