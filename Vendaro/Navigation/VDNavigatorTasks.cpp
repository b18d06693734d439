#include "Vendaro/Navigation/VDNavigatorTasks.h"

#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Application/Application.h"
#include "VDAppRater/VDAppRatingManager.h"
#include "Vendaro/Placeholders/Navigation/VDNavigationPlaceholders.h"
#include "Vendaro/Placeholders/Routing/VDNeighbourRouters.h"
#include "Vendaro/Routing/VDAuthorisedPageLinks.h"
#include "Vendaro/Routing/VDCheckoutDeepLinkBuilder.h"
#include "Vendaro/Routing/VDDeepLinkingRouters.h"
#include "Vendaro/Routing/VIPDeepLinkBuilder.h"

VD_REGISTER_CLASS(VDHomeNavigatorTask, Object);
VD_REGISTER_CLASS(VDHomeGenericDeepLinkingNavigatorTask, VDHomeNavigatorTask);
VD_REGISTER_CLASS(VDCartSectionNavigatorTask, VDHomeNavigatorTask);
VD_REGISTER_CLASS(VDSearchSectionNavigatorTask, VDHomeNavigatorTask);
VD_REGISTER_CLASS(VDVIPSectionNavigatorTask, VDHomeNavigatorTask);
VD_REGISTER_CLASS(VDMyAccountNavigatorTask, Object);
VD_REGISTER_CLASS(VDMyAccountGenericDeeplinkNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDPurchasesSectionNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDSalesSectionNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDSuggestedDiscountsNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDNotificationListingsDetailNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDBuyerQuestionNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDSellerQuestionNavigatorTask, VDMyAccountNavigatorTask);
VD_REGISTER_CLASS(VDMessagesNavigatorTask, Object);
VD_REGISTER_CLASS(VDCheckoutSectionNavigatorTask, Object);
VD_REGISTER_CLASS(VDReputationSectionNavigatorTask, Object);
VD_REGISTER_CLASS(VDLoyaltyNavigatorTask, Object);
VD_REGISTER_CLASS(VDSiteSecurityAccountValidationNavigatorTask, Object);
VD_REGISTER_CLASS(VDSiteSecurityCodeNavigatorTask, Object);
VD_REGISTER_CLASS(VDSiteSecurityEnrollmentNavigatorTask, Object);
VD_REGISTER_CLASS(VDSiteSecurityFeedbackNavigatorTask, Object);

using platform::NavigationController;
using platform::Ref;
using platform::ViewController;

namespace {

Ref<ViewController> screenForURL(const std::optional<platform::Url>& url, bool isPublic) {
  if (!url) return nullptr;
  return VDRouter::router()->viewControllerForURLIsPublic(url, isPublic);
}

// The screen for the link of a router of class R (exact kind), or nothing.
template <class R>
Ref<ViewController> screenForDeeplinkOf(const Ref<VDLegacyRouter>& router, bool isPublic) {
  auto typed = std::dynamic_pointer_cast<R>(router);
  if (!typed || router->className() != R::staticClassName()) return nullptr;
  return screenForURL(typed->deeplink(), isPublic);
}

// `from` pushes the screen of `url` onto its own stack, as VDViewController does.
void pushScreenForURL(const Ref<ViewController>& from, const std::optional<platform::Url>& url, bool animated) {
  if (!from || !url) return;
  if (auto screen = std::dynamic_pointer_cast<VDViewController>(from)) {
    screen->pushViewControllerForURLAnimated(*url, animated);
    return;
  }
  auto stack = from->navigationController();
  auto target = screenForURL(url, false);
  if (stack && target) stack->pushViewController(target, animated);
}

}  // namespace

// --- Shared ------------------------------------------------------------------------------------------------

void VDNavigatorTaskProperties::completeAction() {
  if (completionHandler_) completionHandler_();
}

bool VDNavigatorTaskProperties::pushWithRouterViewController(const Ref<ViewController>& screen) {
  if (!router_ || !router_->pusherViewController()) return false;
  if (auto stack = router_->pusherViewController()->navigationController())
    stack->pushViewController(screen, router_->pushAnimated());
  return true;
}

Ref<NavigationController> VDNavigatorTaskProperties::navigationControllerOfTab(size_t index) {
  auto tabBar = tabBarController();
  if (!tabBar || index >= tabBar->viewControllers().size()) return nullptr;
  return std::dynamic_pointer_cast<NavigationController>(tabBar->viewControllers()[index]);
}

void VDNavigatorTaskProperties::dismissTop(const Ref<NavigationController>& stack, bool animated) {
  if (!stack || stack->viewControllers().empty()) return;
  stack->viewControllers().back()->dismissViewController(animated, [] {});
}

// --- Home family -------------------------------------------------------------------------------------------

void VDHomeNavigatorTask::navigate() {
  auto screen = controllerToPushForRouter(router());
  if (!screen || pushWithRouterViewController(screen)) return completeAction();
  auto tabBar = tabBarController();
  if (!tabBar || tabBar->viewControllers().empty()) return completeAction();
  tabBar->setSelectedIndex(0);
  if (auto stack = navigationControllerOfTab(0)) {
    if (popToRootViewController(router())) {
      dismissTop(stack, true);
      stack->popToRootViewController(false);
    } else {
      VDSectionNavigatorTaskUtils::loadViewForControllers(stack);
      stack->pushViewController(screen, false);
    }
  }
  completeAction();
}

Ref<ViewController> VDHomeNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDHomeDeepLinkingRouter>(router, false);
}

bool VDHomeNavigatorTask::popToRootViewController(const Ref<VDLegacyRouter>& router) {
  auto home = std::dynamic_pointer_cast<VDHomeDeepLinkingRouter>(router);
  return home && home->popToRootViewController();
}

Ref<ViewController> VDHomeGenericDeepLinkingNavigatorTask::controllerToPushForRouter(
    const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDHomeGenericDeepLinkingRouter>(router, false);
}

bool VDHomeGenericDeepLinkingNavigatorTask::popToRootViewController(const Ref<VDLegacyRouter>& router) {
  if (auto generic = std::dynamic_pointer_cast<VDHomeGenericDeepLinkingRouter>(router))
    return generic->popToRootViewController();
  return VDHomeNavigatorTask::popToRootViewController(router);
}

Ref<ViewController> VDCartSectionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDCartDeepLinkingRouter>(router, false);
}

Ref<ViewController> VDSearchSectionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDSearchDeepLinkingRouter>(router, false);
}

Ref<ViewController> VDVIPSectionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  auto item = std::dynamic_pointer_cast<VDVIPDeepLinkingRouter>(router);
  if (!item) return nullptr;
  return screenForURL(VIPDeepLinkBuilder::buildURLSource(item->itemId(), item->source()), false);
}

// --- My-account family ---------------------------------------------------------------------------------------

void VDMyAccountNavigatorTask::navigate() {
  auto screen = controllerToPushForRouter(router());
  if (!screen || pushWithRouterViewController(screen)) return completeAction();
  if (auto tabBar = tabBarController(); tabBar && tabBar->viewControllers().size() > 4) tabBar->setSelectedIndex(4);
  if (auto stack = navigationControllerOfTab(4)) {
    dismissTop(stack, true);
    stack->popToRootViewController(false);
    VDSectionNavigatorTaskUtils::loadViewForControllers(stack);
    stack->pushViewController(screen, false);
  }
  completeAction();
}

Ref<ViewController> VDMyAccountGenericDeeplinkNavigatorTask::controllerToPushForRouter(
    const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDMyAccountGenericDeeplinkRouter>(router, false);
}

Ref<ViewController> VDPurchasesSectionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDPurchasesDeepLinkingRouter>(router, false);
}

Ref<ViewController> VDSalesSectionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDSalesDeepLinkingRouter>(router, false);
}

Ref<ViewController> VDSuggestedDiscountsNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDSuggestedDiscountsDeepLinkingRouter>(router, false);
}

Ref<ViewController> VDNotificationListingsDetailNavigatorTask::controllerToPushForRouter(
    const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDNotificationListingsDetailRouter>(router, false);
}

Ref<ViewController> VDBuyerQuestionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDBuyerQuestionsDeepLinkingRouter>(router, true);
}

Ref<ViewController> VDSellerQuestionNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  VDAppRatingManager::addTrack(kVDAppRatingQuestionResponseReceived);
  return screenForDeeplinkOf<VDSellerQuestionsDeepLinkingRouter>(router, true);
}

// --- Messages ------------------------------------------------------------------------------------------------

Ref<ViewController> VDMessagesNavigatorTask::controllerToPushForRouter(const Ref<VDLegacyRouter>& router) {
  return screenForDeeplinkOf<VDMessagesDeepLinkingRouter>(router, true);
}

void VDMessagesNavigatorTask::navigate() {
  auto screen = controllerToPushForRouter(router());
  if (!screen || pushWithRouterViewController(screen)) return completeAction();
  if (auto tabBar = tabBarController(); tabBar && tabBar->viewControllers().size() > 3) tabBar->setSelectedIndex(3);
  if (auto account = navigationControllerOfTab(4)) {
    dismissTop(account, true);
    account->popToRootViewController(true);
  }
  if (auto notifications = navigationControllerOfTab(3)) {
    dismissTop(notifications, false);
    notifications->popToRootViewController(false);
    VDSectionNavigatorTaskUtils::loadViewForControllers(notifications);
    notifications->pushViewController(screen, false);
  }
  completeAction();
}

// --- Checkout, reputation, loyalty -----------------------------------------------------------------------------

namespace {

// A link without a quantity (or with an empty one) buys the proxy's default quantity, never "quantity=".
std::string quantityOrDefault(const std::optional<std::string>& quantity) {
  return quantity && !quantity->empty() ? *quantity : kVDCheckoutDeeplinkDefaultQuantity;
}

}  // namespace

void VDCheckoutSectionNavigatorTask::navigate() {
  auto tabBar = tabBarController();
  auto checkout = std::dynamic_pointer_cast<VDCheckoutDeepLinkingRouter>(router());
  if (tabBar && !tabBar->viewControllers().empty() && checkout) {
    VDCheckoutDeepLinkBuilder builder;
    auto url =
        checkout->congrats()
            ? builder.buildURLForCongratsWithOrderIdAndPaymentId(checkout->orderId(), checkout->paymentId())
            : builder.buildURLbyItemIdQuantityVariationId(
                  checkout->itemId().value_or(""), quantityOrDefault(checkout->quantity()), checkout->variationId());
    if (checkout->pusherViewController()) {
      pushScreenForURL(checkout->pusherViewController(), url, checkout->pushAnimated());
    } else {
      tabBar->setSelectedIndex(0);
      if (auto stack = navigationControllerOfTab(0)) {
        stack->popToRootViewController(false);
        if (!stack->viewControllers().empty()) pushScreenForURL(stack->viewControllers().front(), url, true);
      }
    }
  }
  completeAction();
}

void VDReputationSectionNavigatorTask::navigate() {
  if (auto reputation = std::dynamic_pointer_cast<VDReputationDeepLinkingRouter>(router())) {
    auto url = platform::Url::parse(kVDReputationNavigatorURL);
    auto tabBar = tabBarController();
    if (reputation->pusherViewController()) {
      pushScreenForURL(reputation->pusherViewController(), url, reputation->pushAnimated());
    } else if (tabBar && tabBar->viewControllers().size() > 4) {
      tabBar->setSelectedIndex(4);
      if (auto stack = navigationControllerOfTab(4)) {
        stack->popToRootViewController(false);
        VDSectionNavigatorTaskUtils::loadViewForControllers(stack);
        pushScreenForURL(stack->topViewController(), url, true);
      }
    }
  }
  completeAction();
}

void VDLoyaltyNavigatorTask::navigate() {
  auto loyalty = std::dynamic_pointer_cast<VDLoyaltyDeepLinkRouter>(router());
  auto screen = loyalty ? screenForURL(loyalty->deepLink(), false) : nullptr;
  auto tabBar = tabBarController();
  if (screen && tabBar) {
    if (auto stack = std::dynamic_pointer_cast<NavigationController>(tabBar->selectedViewController()))
      stack->pushViewController(screen, true);
  }
  completeAction();
}

// --- Account security ----------------------------------------------------------------------------------------

void VDSiteSecurityTaskBase::navigate() {
  if (router() && acceptsRouter(*router())) {
    auto screen = makeScreen();
    if (screen && !(triesPusher() && pushWithRouterViewController(screen))) {
      if (auto tabBar = tabBarController()) tabBar->presentViewController(NavigationController::withRoot(screen), true);
    }
    if (turnsOnActivityIndicator()) platform::Application::shared()->setNetworkActivityIndicatorVisible(true);
  }
  completeAction();
}

namespace {

std::optional<std::string> payloadUrl(const Ref<VDLegacyRouter>& router) {
  return router && router->notificationPayload() ? router->notificationPayload()->url() : std::nullopt;
}
std::optional<std::string> payloadUserId(const Ref<VDLegacyRouter>& router) {
  return router && router->notificationPayload() ? router->notificationPayload()->userId() : std::nullopt;
}

}  // namespace

bool VDSiteSecurityAccountValidationNavigatorTask::acceptsRouter(const VDLegacyRouter& router) const {
  return router.isKindOf("VDSiteSecurityAccountValidationNotificationRouter");
}
Ref<ViewController> VDSiteSecurityAccountValidationNavigatorTask::makeScreen() {
  return VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithUserIdUserService(
      payloadUrl(router()), payloadUserId(router()));
}
bool VDSiteSecurityAccountValidationNavigatorTask::triesPusher() const { return true; }
bool VDSiteSecurityAccountValidationNavigatorTask::turnsOnActivityIndicator() const { return true; }

bool VDSiteSecurityCodeNavigatorTask::acceptsRouter(const VDLegacyRouter& router) const {
  return router.isKindOf("VDSiteSecurityCodeNotificationRouter");
}
Ref<ViewController> VDSiteSecurityCodeNavigatorTask::makeScreen() {
  auto payload = std::dynamic_pointer_cast<VDNotificationSiteSecurityCodePayload>(router()->notificationPayload());
  return VDSiteSecurityNotificationWebViewController::
      controllerWithURLControllerWithCodeControllerWithUserIdUserService(
          payloadUrl(router()), payload ? payload->code() : std::nullopt, payloadUserId(router()));
}
bool VDSiteSecurityCodeNavigatorTask::triesPusher() const { return false; }
bool VDSiteSecurityCodeNavigatorTask::turnsOnActivityIndicator() const { return true; }

bool VDSiteSecurityEnrollmentNavigatorTask::acceptsRouter(const VDLegacyRouter& router) const {
  return router.isKindOf("VDSiteSecurityEnrollmentNotificationRouter");
}
Ref<ViewController> VDSiteSecurityEnrollmentNavigatorTask::makeScreen() {
  auto enrollment = std::dynamic_pointer_cast<VDSiteSecurityEnrollmentNotificationRouter>(router());
  auto screen = std::dynamic_pointer_cast<VDViewController>(platform::Class::create("VDSiteSecurityViewController"));
  if (!screen || !enrollment) return nullptr;
  if (enrollment->url() && !VDIsAuthorisedPage(*enrollment->url(), "kelto://sitesec_enrollment")) return nullptr;
  platform::json::Object parameters{
      {"callbacks", platform::json::Array{kVDEnrollmentSuccessCallback, kVDEnrollmentFailureCallback}},
      {"stackMode", false}};
  if (enrollment->url()) parameters["url"] = *enrollment->url();
  screen->initWithDictionary(parameters);
  return screen;
}
bool VDSiteSecurityEnrollmentNavigatorTask::triesPusher() const { return true; }
bool VDSiteSecurityEnrollmentNavigatorTask::turnsOnActivityIndicator() const { return false; }

bool VDSiteSecurityFeedbackNavigatorTask::acceptsRouter(const VDLegacyRouter& router) const {
  return router.isKindOf("VDSiteSecurityFeedbackNotificationRouter");
}
Ref<ViewController> VDSiteSecurityFeedbackNavigatorTask::makeScreen() {
  return VDSiteSecurityNotificationWebViewController::controllerWithURLControllerWithUserIdUserService(
      payloadUrl(router()), payloadUserId(router()));
}
bool VDSiteSecurityFeedbackNavigatorTask::triesPusher() const { return false; }
bool VDSiteSecurityFeedbackNavigatorTask::turnsOnActivityIndicator() const { return false; }
