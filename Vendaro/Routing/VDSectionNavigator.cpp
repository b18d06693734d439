#include "Vendaro/Routing/VDSectionNavigator.h"

#include "Foundation/Testing/Reset.h"
#include "Vendaro/Shell/VDTabBarController.h"

VD_REGISTER_CLASS(VDSectionNavigator, Object);

platform::Ref<VDSectionNavigator> VDSectionNavigator::sharedVDSectionNavigator() {
  static platform::SharedInstance<VDSectionNavigator> instance("VDSectionNavigator");
  return instance.get();
}

VDSectionNavigator::VDSectionNavigator()
    : routerHelper_{
          {"VDSearchDeepLinkingRouter", "VDSearchSectionNavigatorTask"},
          {"VDVIPDeepLinkingRouter", "VDVIPSectionNavigatorTask"},
          {"VDSYIDeepLinkingRouter", "VDSYISectionNavigatorTask"},
          {"VDBuyerQuestionsDeepLinkingRouter", "VDBuyerQuestionNavigatorTask"},
          {"VDMessagesDeepLinkingRouter", "VDMessagesNavigatorTask"},
          {"VDSellerQuestionsDeepLinkingRouter", "VDSellerQuestionNavigatorTask"},
          {"VDSiteSecurityFeedbackNotificationRouter", "VDSiteSecurityFeedbackNavigatorTask"},
          {"VDSiteSecurityCodeNotificationRouter", "VDSiteSecurityCodeNavigatorTask"},
          {"VDSiteSecurityAccountValidationNotificationRouter", "VDSiteSecurityAccountValidationNavigatorTask"},
          {"VDSiteSecurityEnrollmentNotificationRouter", "VDSiteSecurityEnrollmentNavigatorTask"},
          {"VDCheckoutDeepLinkingRouter", "VDCheckoutSectionNavigatorTask"},
          {"VDPurchasesDeepLinkingRouter", "VDPurchasesSectionNavigatorTask"},
          {"VDSalesDeepLinkingRouter", "VDSalesSectionNavigatorTask"},
          {"VDReputationDeepLinkingRouter", "VDReputationSectionNavigatorTask"},
          {"VDListingsDetailDeepLinkingRouter", "VDListingsDetailNavigatorTask"},
          {"VDNotificationFavoriteActionRouter", "VDNotificationFavoriteActionNavigatorTask"},
          {"VDNotificationPostponeActionRouter", "VDNotificationPostponeActionNavigatorTask"},
          {"VDNotificationListingsDetailRouter", "VDNotificationListingsDetailNavigatorTask"},
          {"VDNotificationShippingActionRouter", "VDNotificationShippingActionNavigatorTask"},
          {"VDNotificationAskQuestionActionRouter", "VDNotificationAskQuestionActionNavigatorTask"},
          {"VDNotificationAnswerQuestionActionRouter", "VDNotificationAnswerQuestionActionNavigatorTask"},
          {"VDNotificationCheckoutActionRouter", "VDNotificationCheckoutActionNavigatorTask"},
          {"VDHomeDeepLinkingRouter", "VDHomeNavigatorTask"},
          {"VDHomeGenericDeepLinkingRouter", "VDHomeGenericDeepLinkingNavigatorTask"},
          {"VDMyAccountGenericDeeplinkRouter", "VDMyAccountGenericDeeplinkNavigatorTask"},
          {"VDLoyaltyDeepLinkRouter", "VDLoyaltyNavigatorTask"},
          {"VDSuggestedDiscountsDeepLinkingRouter", "VDSuggestedDiscountsNavigatorTask"},
          {"VDNotificationSellActionRouter", "VDNotificationSellItemPostNavigatorTask"},
          {"VDCartDeepLinkingRouter", "VDCartSectionNavigatorTask"},
          {"VDNotificationCallActionRouter", "VDNotificationCallActionNavigatorTask"},
          {"VDNotificationMessageActionRouter", "VDNotificationMessageNavigatorTask"},
          {"VDNotificationURLActionRouter", "VDNotificationURLActionNavigatorTask"},
          {"VDNotificationUpdateListingTypeRouter", "VDNotificationUpdateListingTypeNavigatorTask"},
          {"VDNotificationContractActionRouter", "VDNotificationContractNavigatorTask"},
      } {}

void VDSectionNavigator::makeNavigationForRouter(const platform::Ref<VDLegacyRouter>& router) {
  if (!router) return;
  auto entry = routerHelper_.find(router->className());
  if (entry == routerHelper_.end()) return;
  auto object = platform::Class::create(entry->second);
  auto* task = dynamic_cast<VDSectionNavigatorTask*>(object.get());
  if (task == nullptr) return;
  task->setRouter(router);
  task->setTabBarController(VDTabBarController::currentTabBar());
  while (pendingNavigators_.count(nextKey_) != 0) ++nextKey_;
  const int64_t key = nextKey_++;
  pendingNavigators_[key] = object;
  platform::Weak<VDSectionNavigator> weakNavigator = self<VDSectionNavigator>();
  task->setCompletionHandler([weakNavigator, key] {
    if (auto navigator = weakNavigator.lock()) navigator->pendingNavigators_.erase(key);
  });
  if (router->notificationPayload()) {
    navigateForPayload(object);
  } else {
    task->navigate();
  }
}

void VDSectionNavigator::navigateForPayload(const platform::Ref<platform::Object>& task) {
  if (auto* navigatorTask = dynamic_cast<VDSectionNavigatorTask*>(task.get())) navigatorTask->navigate();
}

void VDSectionNavigatorTaskUtils::loadViewForControllers(
    const platform::Ref<platform::NavigationController>& navigationController) {
  if (!navigationController) return;
  for (const auto& screen : navigationController->viewControllers()) screen->view();
}
