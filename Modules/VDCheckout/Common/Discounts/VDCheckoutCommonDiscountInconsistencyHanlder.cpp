#include "VDCheckout/Common/Discounts/VDCheckoutCommonDiscountInconsistencyHanlder.h"

#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"
#include "VDCheckout/Common/Utils/VDCheckoutLocalized.h"

VD_REGISTER_ABSTRACT_CLASS(VDCheckoutCommonDiscountInconsistencyHanlder, Object);

void VDCheckoutCommonDiscountInconsistencyHanlder::continueFlow() {
  if (auto resolver = resolver_.lock()) resolver->continuePaymentFlow();
}

void VDCheckoutCommonDiscountInconsistencyHanlder::checkForDiscountInconsistency() {
  auto discounts = manager_->discountsDelegate();
  auto lost = discounts ? discounts->nonApplicableDiscountAmount() : platform::Decimal(0);
  auto navigation = manager_->navigationController();
  if (lost <= platform::Decimal(0) || !navigation) {
    continueFlow();
    return;
  }
  pendingResolver_ = resolver_.lock();
  auto self = this->self<VDCheckoutCommonDiscountInconsistencyHanlder>();
  auto message =
      VDCheckoutCommonLocalized::localizedString(kVDCheckoutDiscountWarningMessageKey) + " " + lost.toString(2);
  warning_ = platform::AlertController::make(std::nullopt, message);
  warning_->addAction(
      platform::AlertAction::make(VDCheckoutCommonLocalized::localizedString(kVDCheckoutDiscountWarningContinueKey),
                                  platform::AlertActionStyle::Default, [self](platform::AlertAction&) {
                                    if (auto discounts = self->manager_->discountsDelegate())
                                      discounts->clearDiscounts();
                                    self->continueFlow();
                                    self->warning_ = nullptr;
                                    self->pendingResolver_ = nullptr;
                                  }));
  warning_->addAction(platform::AlertAction::make(
      VDCheckoutCommonLocalized::localizedString(kVDCheckoutDiscountWarningChangeKey),
      platform::AlertActionStyle::Cancel, [self](platform::AlertAction&) {
        self->manager_->goToViewController(VDCheckoutCommonPaymentOptionsSelectorViewController::staticClassName());
        self->warning_ = nullptr;
        self->pendingResolver_ = nullptr;
      }));
  auto presenter = navigation->topViewController() ? navigation->topViewController() : navigation;
  presenter->presentViewController(warning_, true);
}
