#pragma once
// The navigator tasks of the app shell: each performs one navigation for one legacy router and then calls its
// completion handler, exactly once, on every path (none of them waits). The section navigator makes them by
// class name from its router → task table.
//
//   home family (tab 0)        VDHomeNavigatorTask, VDHomeGenericDeepLinkingNavigatorTask,
//                              VDCartSectionNavigatorTask, VDSearchSectionNavigatorTask, VDVIPSectionNavigatorTask
//   my-account family (tab 4)  VDMyAccountNavigatorTask (base only), VDMyAccountGenericDeeplinkNavigatorTask,
//                              VDPurchasesSectionNavigatorTask, VDSalesSectionNavigatorTask,
//                              VDSuggestedDiscountsNavigatorTask, VDBuyerQuestionNavigatorTask,
//                              VDSellerQuestionNavigatorTask, VDNotificationListingsDetailNavigatorTask
//   stand-alone                VDMessagesNavigatorTask (tab 3), VDCheckoutSectionNavigatorTask,
//                              VDReputationSectionNavigatorTask, VDLoyaltyNavigatorTask and the four
//                              account-security tasks (presented modally)
//
// A router with a pusher screen gets its screen pushed onto the pusher's stack (animated as the router says)
// and the selected tab does not change. A router of the wrong kind, without a link, or whose link no route
// serves shows nothing. Without a tab bar (or with too few tabs) the tab operations do nothing. Main loop only.

#include <functional>

#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "Vendaro/Routing/VDSectionNavigator.h"

// The three properties every task has; a C++ helper base, not a class of the registry.
class VDNavigatorTaskProperties : public platform::Object, public VDSectionNavigatorTask {
 public:
  platform::Ref<platform::TabBarController> tabBarController() override { return tabBarController_.lock(); }
  void setTabBarController(const platform::Ref<platform::TabBarController>& tabBarController) override {
    tabBarController_ = tabBarController;
  }
  std::function<void()> completionHandler() override { return completionHandler_; }
  void setCompletionHandler(std::function<void()> handler) override { completionHandler_ = std::move(handler); }
  platform::Ref<VDLegacyRouter> router() override { return router_; }
  void setRouter(const platform::Ref<VDLegacyRouter>& router) override { router_ = router; }

  // Calls the completion handler when one is set.
  void completeAction();

 protected:
  // The router's pusher pushes `screen` onto its navigation stack, animated as the router says: true. No
  // pusher: false, nothing done.
  bool pushWithRouterViewController(const platform::Ref<platform::ViewController>& screen);
  // The navigation controller of tab `index`, or nothing.
  platform::Ref<platform::NavigationController> navigationControllerOfTab(size_t index);
  // Dismisses what the top screen of `stack` presents, animated or not.
  static void dismissTop(const platform::Ref<platform::NavigationController>& stack, bool animated);

 private:
  platform::Weak<platform::TabBarController> tabBarController_;
  std::function<void()> completionHandler_;
  platform::Ref<VDLegacyRouter> router_;
};

// --- Home family -------------------------------------------------------------------------------------------

class VDHomeNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDHomeNavigatorTask)

 public:
  void navigate() override;
  virtual platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router);
  virtual bool popToRootViewController(const platform::Ref<VDLegacyRouter>& router);
};

class VDHomeGenericDeepLinkingNavigatorTask : public VDHomeNavigatorTask {
  VD_OBJECT(VDHomeGenericDeepLinkingNavigatorTask)

 public:
  platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router) override;
  bool popToRootViewController(const platform::Ref<VDLegacyRouter>& router) override;
};

class VDCartSectionNavigatorTask : public VDHomeNavigatorTask {
  VD_OBJECT(VDCartSectionNavigatorTask)

 public:
  platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router) override;
  bool popToRootViewController(const platform::Ref<VDLegacyRouter>&) override { return false; }
};

class VDSearchSectionNavigatorTask : public VDHomeNavigatorTask {
  VD_OBJECT(VDSearchSectionNavigatorTask)

 public:
  platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router) override;
  bool popToRootViewController(const platform::Ref<VDLegacyRouter>&) override { return false; }
};

class VDVIPSectionNavigatorTask : public VDHomeNavigatorTask {
  VD_OBJECT(VDVIPSectionNavigatorTask)

 public:
  platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router) override;
  bool popToRootViewController(const platform::Ref<VDLegacyRouter>&) override { return false; }
};

// --- My-account family ---------------------------------------------------------------------------------------

class VDMyAccountNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDMyAccountNavigatorTask)

 public:
  void navigate() override;
  // The base answers nothing.
  virtual platform::Ref<platform::ViewController> controllerToPushForRouter(const platform::Ref<VDLegacyRouter>&) {
    return nullptr;
  }
};

#define VD_MY_ACCOUNT_TASK(Name)                                       \
  class Name : public VDMyAccountNavigatorTask {                       \
    VD_OBJECT(Name)                                                    \
                                                                       \
   public:                                                             \
    platform::Ref<platform::ViewController> controllerToPushForRouter( \
        const platform::Ref<VDLegacyRouter>& router) override;         \
  };

VD_MY_ACCOUNT_TASK(VDMyAccountGenericDeeplinkNavigatorTask)
VD_MY_ACCOUNT_TASK(VDPurchasesSectionNavigatorTask)
VD_MY_ACCOUNT_TASK(VDSalesSectionNavigatorTask)
VD_MY_ACCOUNT_TASK(VDSuggestedDiscountsNavigatorTask)
VD_MY_ACCOUNT_TASK(VDNotificationListingsDetailNavigatorTask)
VD_MY_ACCOUNT_TASK(VDBuyerQuestionNavigatorTask)

#undef VD_MY_ACCOUNT_TASK

// Records the app-rating event "QUESTION_RESPONSE_RECEIVED" on every call, whatever the router.
class VDSellerQuestionNavigatorTask : public VDMyAccountNavigatorTask {
  VD_OBJECT(VDSellerQuestionNavigatorTask)

 public:
  platform::Ref<platform::ViewController> controllerToPushForRouter(
      const platform::Ref<VDLegacyRouter>& router) override;
};

// --- Stand-alone tasks -----------------------------------------------------------------------------------------

// Tab 3, after both the notifications and the my-account stacks are back at their roots.
class VDMessagesNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDMessagesNavigatorTask)

 public:
  void navigate() override;
  platform::Ref<platform::ViewController> controllerToPushForRouter(const platform::Ref<VDLegacyRouter>& router);
};

// The direct checkout (congrats form or item form) on the pusher's stack, else on the home tab's root.
class VDCheckoutSectionNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDCheckoutSectionNavigatorTask)

 public:
  void navigate() override;
};

// The user's own reputation ("kelto://reputation/me?from_notification=true") on the pusher's stack, else on
// the my-account tab when the tab bar has all five tabs.
inline const std::string kVDReputationNavigatorURL = "kelto://reputation/me?from_notification=true";
class VDReputationSectionNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDReputationSectionNavigatorTask)

 public:
  void navigate() override;
};

// The loyalty screen pushed, animated, onto the selected tab's stack.
class VDLoyaltyNavigatorTask : public VDNavigatorTaskProperties {
  VD_OBJECT(VDLoyaltyNavigatorTask)

 public:
  void navigate() override;
};

// The account-security pages, presented modally in their own navigation controller (the validation and
// enrollment tasks first try the pusher).
inline const std::string kVDEnrollmentSuccessCallback = "EnrollmentSuccessCallback";
inline const std::string kVDEnrollmentFailureCallback = "EnrollmentFailureCallback";

class VDSiteSecurityTaskBase : public VDNavigatorTaskProperties {
 public:
  void navigate() override;

 protected:
  virtual bool acceptsRouter(const VDLegacyRouter& router) const = 0;
  virtual platform::Ref<platform::ViewController> makeScreen() = 0;
  virtual bool triesPusher() const = 0;
  virtual bool turnsOnActivityIndicator() const = 0;
};

#define VD_SITE_SECURITY_TASK(Name)                                  \
  class Name : public VDSiteSecurityTaskBase {                       \
    VD_OBJECT(Name)                                                  \
                                                                     \
   protected:                                                        \
    bool acceptsRouter(const VDLegacyRouter& router) const override; \
    platform::Ref<platform::ViewController> makeScreen() override;   \
    bool triesPusher() const override;                               \
    bool turnsOnActivityIndicator() const override;                  \
  };

VD_SITE_SECURITY_TASK(VDSiteSecurityAccountValidationNavigatorTask)
VD_SITE_SECURITY_TASK(VDSiteSecurityCodeNavigatorTask)
VD_SITE_SECURITY_TASK(VDSiteSecurityEnrollmentNavigatorTask)
VD_SITE_SECURITY_TASK(VDSiteSecurityFeedbackNavigatorTask)

#undef VD_SITE_SECURITY_TASK
