#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/HeaderController/VDHeaderController.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "VDCheckout/Common/Steps/VDCheckoutCommonStepViewControllers.h"
#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCheckout/Common/Utils/VDCheckoutViewLayout.h"

VD_REGISTER_CLASS(VDCheckoutCommonWorkflowManager, Object);
VD_REGISTER_CLASS(VDCheckoutCommonKeltodataStatus, Object);
VD_REGISTER_CLASS(VDCheckoutCommonContext, Object);

namespace {

// The app shell selects its home tab on this notification.
const std::string kSelectHomeTabNotification = "kTabBarSelectHome";

using ScreenRef = VDCheckoutCommonWorkflowManager::ScreenRef;

// The screen's own class, or its child's when it is a header container.
const std::string& screenClassName(const ScreenRef& screen) {
  if (auto header = std::dynamic_pointer_cast<VDHeaderController>(screen); header && header->childViewController()) {
    return header->childViewController()->className();
  }
  return screen->className();
}

}  // namespace

// --- Hooks ---------------------------------------------------------------------------------------------------------

std::string VDCheckoutCommonWorkflowManager::workflowName() {
  vd_ThrowExceptionNotImplementedMethod("workflowName");
  return {};
}

std::string VDCheckoutCommonWorkflowManager::baseGAPath() {
  vd_ThrowExceptionNotImplementedMethod("baseGAPath");
  return {};
}

std::string VDCheckoutCommonWorkflowManager::baseGAEventCategory() {
  vd_ThrowExceptionNotImplementedMethod("baseGAEventCategory");
  return {};
}

VDCheckoutCommonContextCacheDelegate* VDCheckoutCommonWorkflowManager::contextCacheDelegate() {
  vd_ThrowExceptionNotImplementedMethod("contextCacheDelegate");
  return nullptr;
}

VDCheckoutCommonPaymentPreferencesDelegate* VDCheckoutCommonWorkflowManager::paymentPreferencesDelegate() {
  vd_ThrowExceptionNotImplementedMethod("paymentPreferencesDelegate");
  return nullptr;
}

VDCheckoutCommonUserIdentificationDelegate* VDCheckoutCommonWorkflowManager::userIdentificationDelegate() {
  vd_ThrowExceptionNotImplementedMethod("userIdentificationDelegate");
  return nullptr;
}

VDCheckoutCommonBillingInfoDelegate* VDCheckoutCommonWorkflowManager::billingInfoDelegate() {
  vd_ThrowExceptionNotImplementedMethod("billingInfoDelegate");
  return nullptr;
}

VDCheckoutCommonDiscountsDelegate* VDCheckoutCommonWorkflowManager::discountsDelegate() {
  vd_ThrowExceptionNotImplementedMethod("discountsDelegate");
  return nullptr;
}

ScreenRef VDCheckoutCommonWorkflowManager::createCheckoutViewControllerBuilder(
    const std::string& viewControllerClass, const VDCheckoutCommonViewControllerBuilderRef& builder) {
  if (!factory_) {
    vd_ThrowExceptionNotImplementedMethod("createCheckoutViewController:builder:");
    return nullptr;
  }
  return factory_->createViewControllerWithWorkflowManagerAndBuilder(viewControllerClass,
                                                                     self<VDCheckoutCommonWorkflowManager>(), builder);
}

bool VDCheckoutCommonWorkflowManager::isReviewViewController(const ScreenRef&) {
  vd_ThrowExceptionNotImplementedMethod("isReviewViewController:");
  return false;
}

// --- Starting screens ----------------------------------------------------------------------------------------------

ScreenRef VDCheckoutCommonWorkflowManager::startViewControllerWithStackModeAnimatedBuilder(
    const std::string& viewControllerClass, VDCheckoutStackMode mode, bool animated,
    const VDCheckoutCommonViewControllerBuilderRef& builder) {
  platform::assertOnMainLoop();
  if (!platform::Class::isSubclassOf(viewControllerClass, VDCheckoutCommonViewController::staticClassName())) {
    return nullptr;
  }
  auto screen = createCheckoutViewControllerBuilder(viewControllerClass, builder);
  if (!screen || !navigationController_) return nullptr;
  if (mode == VDCheckoutStackModeClean) {
    auto weak = weakSelf<VDCheckoutCommonWorkflowManager>();
    vd_pushViewControllerAnimatedCompletion(navigationController_, screen, animated, [weak, screen] {
      auto manager = weak.lock();
      if (!manager) return;
      manager->removeAllCHOControllersExceptViewController(screen);
      triggerViewForViewControllers(manager->navigationController()->viewControllers());
    });
    return screen;
  }
  if (mode == VDCheckoutStackModeRecreate) return startRecreating(viewControllerClass, screen, animated);
  screen->setHidesBottomBarWhenPushed(true);
  navigationController_->pushViewController(screen, animated);
  return screen;
}

ScreenRef VDCheckoutCommonWorkflowManager::startRecreating(const std::string& viewControllerClass,
                                                           const ScreenRef& screen, bool animated) {
  if (isReviewViewController(screen)) {
    startReviewViewControllerRecreatingStackAnimated(screen, true);
    if (auto cache = contextCacheDelegate()) cache->setIsInEditMode(false);
    return screen;
  }
  if (screen->isKindOf(VDCheckoutCommonCongratsViewController::staticClassName())) {
    startCongratsViewControllerRecreatingStackAnimated(screen, true);
    return screen;
  }
  platform::log::error("VDCheckout", kVDCheckoutRecreateStackFailedMessage);
  return startViewControllerWithStackModeAnimated(viewControllerClass, VDCheckoutStackModePush, animated);
}

ScreenRef VDCheckoutCommonWorkflowManager::startViewControllerWithStackModeAnimated(
    const std::string& viewControllerClass, VDCheckoutStackMode mode, bool animated) {
  return startViewControllerWithStackModeAnimatedBuilder(viewControllerClass, mode, animated, nullptr);
}

ScreenRef VDCheckoutCommonWorkflowManager::startViewController(const std::string& viewControllerClass) {
  return startViewControllerWithStackModeAnimatedBuilder(viewControllerClass, VDCheckoutStackModePush, true, nullptr);
}

ScreenRef VDCheckoutCommonWorkflowManager::startViewControllerWithBuilder(
    const std::string& viewControllerClass, const VDCheckoutCommonViewControllerBuilderRef& builder) {
  return startViewControllerWithStackModeAnimatedBuilder(viewControllerClass, VDCheckoutStackModePush, true, builder);
}

void VDCheckoutCommonWorkflowManager::startViewControllerInstance(const ScreenRef& screen) {
  if (navigationController_ && screen) navigationController_->pushViewController(screen, true);
}

void VDCheckoutCommonWorkflowManager::startWebViewControllerInstance(const ScreenRef& screen) {
  startViewControllerInstance(screen);
}

void VDCheckoutCommonWorkflowManager::goToReview() {
  auto review = reviewViewControllerClass();
  if (!review) return;
  auto cache = contextCacheDelegate();
  bool editing = cache && cache->isInEditMode();
  (void)startViewControllerWithStackModeAnimated(*review,
                                                 editing ? VDCheckoutStackModeRecreate : VDCheckoutStackModePush, true);
}

void VDCheckoutCommonWorkflowManager::goToViewController(const std::string& viewControllerClass) {
  if (!navigationController_) return;
  const auto& stack = navigationController_->viewControllers();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (screenClassName(*it) != viewControllerClass) continue;
    auto target = *it;
    navigationController_->popToViewController(target, true);
    return;
  }
}

VDCheckoutCommonWorkflowManager::Screens VDCheckoutCommonWorkflowManager::stepsUnderReview(Screens screens) {
  if (auto shipping = firstShippingViewController()) {
    if (auto screen = createCheckoutViewControllerBuilder(*shipping, shippingBuilderForClass(*shipping))) {
      screens.push_back(std::move(screen));
    }
  }
  if (auto selector = createCheckoutViewControllerBuilder(
          VDCheckoutCommonPaymentOptionsSelectorViewController::staticClassName(), nullptr)) {
    screens.push_back(std::move(selector));
  }
  return screens;
}

void VDCheckoutCommonWorkflowManager::startReviewViewControllerRecreatingStackAnimated(const ScreenRef& review,
                                                                                       bool animated) {
  if (!navigationController_ || !review) return;
  auto weak = weakSelf<VDCheckoutCommonWorkflowManager>();
  vd_pushViewControllerAnimatedCompletion(navigationController_, review, animated, [weak, review] {
    auto manager = weak.lock();
    if (!manager) return;
    auto screens = manager->stepsUnderReview(manager->notCHOControllers());
    triggerViewForViewControllers(screens);
    screens.push_back(review);
    manager->navigationController()->setViewControllers(std::move(screens), false);
  });
}

void VDCheckoutCommonWorkflowManager::startCongratsViewControllerRecreatingStackAnimated(const ScreenRef& congrats,
                                                                                         bool animated) {
  if (!navigationController_ || !congrats) return;
  removeAllCHOControllersExceptViewController(navigationController_->topViewController());
  auto screens = navigationController_->viewControllers();
  if (!screens.empty()) screens.pop_back();
  screens = stepsUnderReview(std::move(screens));
  if (auto review = reviewViewController()) screens.push_back(std::move(review));
  screens.push_back(congrats);
  triggerViewForViewControllers(screens);
  navigationController_->setViewControllers(std::move(screens), animated);
}

// --- Deep links ----------------------------------------------------------------------------------------------------

void VDCheckoutCommonWorkflowManager::startViewControllerForDeeplink(const platform::Url& url) {
  startViewControllerForDeeplinkAnimated(url, false);
}

void VDCheckoutCommonWorkflowManager::startViewControllerForDeeplinkAnimated(const platform::Url& url, bool animated) {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
  if (screen && navigationController_) navigationController_->pushViewController(screen, animated);
}

void VDCheckoutCommonWorkflowManager::startViewControllerForDeepLinkAndExitCheckout(const platform::Url& url) {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
  if (!screen) platform::log::error("VDCheckout", kVDCheckoutMissingDeeplinkScreenMessage);
  if (!navigationController_) return;
  checkoutWillExit();
  removeAllCHOControllersExceptViewController(navigationController_->topViewController());
  auto screens = navigationController_->viewControllers();
  if (!screens.empty()) screens.pop_back();
  if (screen) screens.push_back(screen);
  if (screens.empty()) return;  // the checkout was the whole stack and nothing was routed: keep its last screen
  triggerViewForViewControllers(screens);
  navigationController_->setViewControllers(std::move(screens), true);
}

void VDCheckoutCommonWorkflowManager::startViewControllerForDeepLinkAndCleanStackVC(const platform::Url& url) {
  if (!navigationController_) return;
  navigationController_->popToRootViewController(false);
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
  if (screen) navigationController_->pushViewController(screen, false);
}

// --- Leaving -------------------------------------------------------------------------------------------------------

void VDCheckoutCommonWorkflowManager::goToHomeAndExitCheckout() {
  checkoutWillExit();
  platform::NotificationCenter::defaultCenter()->postNotificationName(kSelectHomeTabNotification);
  if (navigationController_) navigationController_->popToRootViewController(true);
}

void VDCheckoutCommonWorkflowManager::exitCheckout() {
  if (!navigationController_) return;
  checkoutWillExit();
  auto outside = notCHOControllers();
  // A checkout at the bottom of the stack leaves its bottom screen: a navigation stack is never empty.
  if (outside.empty()) {
    navigationController_->popToRootViewController(true);
    return;
  }
  navigationController_->setViewControllers(std::move(outside), true);
}

// --- Stack ---------------------------------------------------------------------------------------------------------

VDCheckoutCommonWorkflowManager::Screens VDCheckoutCommonWorkflowManager::notCHOControllers() const {
  Screens outside;
  if (!navigationController_) return outside;
  for (const auto& screen : navigationController_->viewControllers()) {
    if (isCheckoutViewController(screen)) break;
    outside.push_back(screen);
  }
  return outside;
}

void VDCheckoutCommonWorkflowManager::removeAllCHOControllersExceptViewController(const ScreenRef& screen) {
  if (!navigationController_) return;
  const auto& stack = navigationController_->viewControllers();
  auto firstCheckout = std::find_if(stack.begin(), stack.end(), isCheckoutViewController);
  if (firstCheckout == stack.end()) return;
  Screens screens(stack.begin(), firstCheckout);
  if (screen) screens.push_back(screen);
  // With the checkout at the bottom and no screen to keep, the bottom screen stays (a stack is never empty).
  if (screens.empty()) screens.push_back(stack.front());
  navigationController_->setViewControllers(std::move(screens), false);
}

bool VDCheckoutCommonWorkflowManager::isCheckoutViewController(const ScreenRef& screen) {
  if (!screen) return false;
  const auto& checkout = VDCheckoutCommonViewController::staticClassName();
  if (screen->isKindOf(checkout)) return true;
  auto header = std::dynamic_pointer_cast<VDHeaderController>(screen);
  return header && header->childViewController() && header->childViewController()->isKindOf(checkout);
}

void VDCheckoutCommonWorkflowManager::triggerViewForViewControllers(const Screens& screens) {
  for (const auto& screen : screens) {
    if (screen) screen->loadViewIfNeeded();
  }
}
