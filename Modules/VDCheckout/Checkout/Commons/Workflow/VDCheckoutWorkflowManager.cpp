#include "VDCheckout/Checkout/Commons/Workflow/VDCheckoutWorkflowManager.h"

#include <map>

#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonPaymentMethodSelectionWorkflowResolver.h"

VD_REGISTER_CLASS(VDCheckoutViewControllerFactory, VDCheckoutCommonViewControllerFactory);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutWorkflowManager, VDCheckoutCommonWorkflowManager);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutWorkflowResolver, VDCheckoutCommonWorkflowResolver);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCashWorkflowResolver, VDCheckoutWorkflowResolver);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutAtmWorkflowResolver, VDCheckoutWorkflowResolver);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutBankTransferWorkflowResolver, VDCheckoutWorkflowResolver);
VD_REGISTER_ABSTRACT_CLASS(VDCheckoutAccountMoneyWorkflowResolver, VDCheckoutWorkflowResolver);

namespace {

template <class T>
std::pair<const std::string*, VDCheckoutCommonViewControllerBuilderRef> step() {
  return {&T::staticClassName(), std::make_shared<VDCheckoutCommonStepViewControllerBuilder<T>>()};
}

}  // namespace

VDCheckoutViewControllerFactory::VDCheckoutViewControllerFactory() {
  const std::pair<const std::string*, VDCheckoutCommonViewControllerBuilderRef> builders[] = {
      step<VDCheckoutCommonCongratsCallForAuthFlowInstructionViewController>(),
      step<VDCheckoutCommonCongratsCallForAuthFlowAuthorizeLaterViewController>(),
      step<VDCheckoutCommonCongratsInvalidSecurityCodeViewController>(),
      step<VDCheckoutCommonShippingTypeSelectionViewController>(),
      step<VDCheckoutCommonSelectionContactViewController>(),
      step<VDCheckoutCommonPaymentOptionsSelectorViewController>(),
      step<VDCheckoutCommonInstallmentsSelectionViewController>(),
      step<VDCheckoutCommonPaymentFormViewController>(),
      step<VDCheckoutCommonCreateAddressViewController>(),
      step<VDCheckoutCommonBuyerPendingDataViewController>(),
      step<VDCheckoutCommonCongratsViewController>(),
      {&VDCheckoutCommonReviewViewController::staticClassName(),
       std::make_shared<VDCheckoutCommonHeaderStepViewControllerBuilder<VDCheckoutCommonReviewViewController>>()},
      step<VDCheckoutCommonAccountMoneyViewController>(),
      step<VDCheckoutCommonPaymentOptionsGroupingViewController>(),
      step<VDCheckoutCommonContactActionSelectionViewController>(),
      step<VDCheckoutCommonContactFormViewController>(),
      {&VDCheckoutCommonCongratsHomeBankingListViewController::staticClassName(),
       std::make_shared<
           VDCheckoutCommonHeaderStepViewControllerBuilder<VDCheckoutCommonCongratsHomeBankingListViewController>>()},
      {&VDCheckoutCommonVerticalFormViewController::staticClassName(),
       std::make_shared<VDCheckoutCommonHeaderStepViewControllerBuilder<VDCheckoutCommonVerticalFormViewController>>()},
      step<VDCheckoutShippingOptionSelectionViewController>(),
  };
  for (const auto& [screen, builder] : builders) addBuilderForViewController(builder, *screen);
}

// --- Creation ------------------------------------------------------------------------------------------------------

VDCheckoutWorkflowManager::VDCheckoutWorkflowManager(
    platform::Ref<platform::NavigationController> navigationController, platform::Ref<VDCheckoutContext> context,
    platform::Ref<VDCheckoutPaymentPreferencesDelegate> paymentPreferencesDelegate)
    : VDCheckoutCommonWorkflowManager(std::move(navigationController), context) {
  setViewControllerFactory(std::make_shared<VDCheckoutViewControllerFactory>());
  paymentPreferencesDelegate_ = paymentPreferencesDelegate ? std::move(paymentPreferencesDelegate)
                                                           : std::make_shared<VDCheckoutPaymentPreferencesDelegate>();
  shippingOptionsDelegate_ = std::make_shared<VDCheckoutShippingOptionsDelegate>(context);
  contextCacheDelegate_ = std::make_shared<VDCheckoutCacheContextDelegate>(context);
  contextDelegate_ = std::make_shared<VDCheckoutContextDelegate>(context, paymentPreferencesDelegate_);
  orderPreferencesDelegate_ = std::make_shared<VDCheckoutOrderPreferencesDelegate>(context);
  subscriptionsPreferencesDelegate_ = std::make_shared<VDCheckoutSubscriptionsPreferencesDelegate>(context);
}

platform::Ref<VDCheckoutWorkflowManager> VDCheckoutWorkflowManager::initWithNavigationControllerCheckoutContext(
    platform::Ref<platform::NavigationController> navigationController, platform::Ref<VDCheckoutContext> context,
    platform::Ref<VDCheckoutPaymentPreferencesDelegate> paymentPreferencesDelegate) {
  return std::make_shared<VDCheckoutWorkflowManager>(std::move(navigationController), std::move(context),
                                                     std::move(paymentPreferencesDelegate));
}

platform::Ref<VDCheckoutContext> VDCheckoutWorkflowManager::checkoutContext() const {
  return std::static_pointer_cast<VDCheckoutContext>(context());
}

void VDCheckoutWorkflowManager::updateCheckoutOptions(platform::Ref<VDCheckoutOptions> options) {
  checkoutContext()->checkoutOptions = std::move(options);
}

platform::Ref<VDCheckoutWorkflowManager> VDCheckoutWorkflowManager::copyForNewFlow() const {
  return initWithNavigationControllerCheckoutContext(navigationController(), checkoutContext()->copyForNewFlow(),
                                                     paymentPreferencesDelegate_->copyForNewFlow());
}

platform::Ref<VDCheckoutWorkflowManager> VDCheckoutWorkflowManager::copyForNewFlowWithType(
    VDCheckoutNewFlowType type) const {
  auto copy = copyForNewFlow();
  auto source = checkoutContext();
  if (type == VDCheckoutNewFlowTypePayment) {
    copy->checkoutContext()->shippingPreferences = source->shippingPreferences;
  } else if (type == VDCheckoutNewFlowTypeKeepAll) {
    copy->paymentPreferencesDelegate_->paymentPreferencesList = paymentPreferencesDelegate_->paymentPreferencesList;
    auto shipping = std::make_shared<VDCheckoutShippingPreferences>(*source->shippingPreferences);
    copy->checkoutContext()->shippingPreferences = shipping;
  }
  return copy;
}

// --- Screens -------------------------------------------------------------------------------------------------------

std::optional<std::string> VDCheckoutWorkflowManager::firstShippingViewController() {
  auto type = contextDelegate_->flowType();
  if (type == VDCheckoutFlowTypeReservation || type == VDCheckoutFlowTypeContract) return std::nullopt;
  if (!shippingOptionsDelegate_->storedAddressesArray().empty()) {
    return VDCheckoutShippingOptionSelectionViewController::staticClassName();
  }
  if (shippingOptionsDelegate_->locatedDestinationOfShipping()) {
    return VDCheckoutCommonShippingTypeSelectionViewController::staticClassName();
  }
  return fallbackScreen();
}

std::string VDCheckoutWorkflowManager::fallbackScreen() const {
  return VDCheckoutCommonShippingTypeSelectionViewController::staticClassName();
}

std::optional<std::string> VDCheckoutWorkflowManager::reviewViewControllerClass() {
  return VDCheckoutCommonReviewViewController::staticClassName();
}

VDCheckoutWorkflowManager::ScreenRef VDCheckoutWorkflowManager::reviewViewController() {
  return createCheckoutViewControllerBuilder(VDCheckoutCommonReviewViewController::staticClassName(), nullptr);
}

bool VDCheckoutWorkflowManager::isReviewViewController(const ScreenRef& screen) {
  auto header = std::dynamic_pointer_cast<VDHeaderController>(screen);
  return header && header->childViewController() &&
         header->childViewController()->isKindOf(VDCheckoutCommonReviewViewController::staticClassName());
}

void VDCheckoutWorkflowManager::pushViewControllerForURLAnimated(const platform::Url& url, bool animated) {
  startViewControllerForDeeplinkAnimated(url, animated);
}

void VDCheckoutWorkflowManager::checkoutWillExit() {
  if (auto cache = checkoutContext()->cacheInfo->paymentCache) cache->wipeSecurityCodes();
}

// --- Payment events ------------------------------------------------------------------------------------------------

namespace {

template <class Resolver>
platform::Ref<Resolver> resolverFor(VDCheckoutWorkflowManager& manager) {
  return std::make_shared<Resolver>(manager.self<VDCheckoutWorkflowManager>());
}

}  // namespace

void VDCheckoutWorkflowManager::didCompleteBillingInfo() {
  resolverFor<VDCheckoutWorkflowResolver>(*this)->finishUserIdentificationFlow();
}

void VDCheckoutWorkflowManager::didSelectCash() { resolverFor<VDCheckoutCashWorkflowResolver>(*this)->selectedCash(); }

void VDCheckoutWorkflowManager::didSelectAtm() { resolverFor<VDCheckoutAtmWorkflowResolver>(*this)->selectedAtm(); }

void VDCheckoutWorkflowManager::didSelectBankTransfer() {
  resolverFor<VDCheckoutBankTransferWorkflowResolver>(*this)->selectedBankTransfer();
}

void VDCheckoutWorkflowManager::didSelectAccountMoney() {
  resolverFor<VDCheckoutAccountMoneyWorkflowResolver>(*this)->selectAccountMoney();
}

void VDCheckoutWorkflowManager::didValidatedOrCreatedAccountMoneySecondPassword() {
  resolverFor<VDCheckoutAccountMoneyWorkflowResolver>(*this)->validatedOrCreatedAccountMoneySecondPassword();
}

void VDCheckoutWorkflowManager::didCompletePaymentMethodSelection() {
  resolverFor<VDCheckoutCommonPaymentMethodSelectionWorkflowResolver>(*this)->completePaymentMethodSelection();
}

bool VDCheckoutWorkflowManager::performPaymentHandler(const std::string& name) {
  using Handler = void (VDCheckoutWorkflowManager::*)();
  static const std::map<std::string, Handler> kHandlers = {
      {"didSelectCash", &VDCheckoutWorkflowManager::didSelectCash},
      {"didSelectAtm", &VDCheckoutWorkflowManager::didSelectAtm},
      {"didSelectBankTransfer", &VDCheckoutWorkflowManager::didSelectBankTransfer},
      {"didSelectAccountMoney", &VDCheckoutWorkflowManager::didSelectAccountMoney},
  };
  auto found = kHandlers.find(name);
  if (found == kHandlers.end()) return false;
  (this->*found->second)();
  return true;
}
