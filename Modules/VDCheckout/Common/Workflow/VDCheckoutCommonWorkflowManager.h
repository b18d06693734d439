#pragma once
// The base of the checkout's workflow managers: one per checkout flow, shared by every screen of the flow
// (each holds it) and by every resolver (made with it for one decision). It keeps the navigation controller
// the flow runs on and the flow's context, makes each next screen by class through the flow's screen factory
// and places it on the stack in one of three modes:
//
//   manager->startViewControllerWithStackModeAnimatedBuilder("VDCheckoutCommonShippingTypeSelectionViewController",
//                                                            VDCheckoutStackModeClean, true, nullptr);
//
//   Push      push it; the tab bar hides while it shows.
//   Clean     push it; once the push has finished, every other checkout screen goes from under it.
//   Recreate  the review or the result only: the stack under it is rebuilt as
//             [screens outside the checkout, first shipping screen, payment selection, (review,) the screen].
//
// A class that is not a checkout screen class makes nothing and leaves the stack alone. Screens outside the
// checkout are those below the first checkout screen (a checkout screen may sit inside a header container).
// Each flow's manager answers the hooks (delegates, factory, review and shipping classes); a hook that must
// be answered and is not reports "You must override <hook> in a subclass" and answers nothing.
// Main loop only: completions of the pushes run there once the transition has finished.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/NavigationController.h"
#include "VDAnalytics/Facade/VDAnalyticsFacade.h"
#include "VDCheckout/Common/Keltodata/VDCheckoutCommonKeltodataStatus.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonContext.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonStepDelegates.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonViewControllerFactory.h"

using VDCheckoutStackMode = long;
inline constexpr VDCheckoutStackMode VDCheckoutStackModePush = 0;
inline constexpr VDCheckoutStackMode VDCheckoutStackModeClean = 1;
inline constexpr VDCheckoutStackMode VDCheckoutStackModeRecreate = 2;

inline const std::string kVDCheckoutRecreateStackFailedMessage =
    "ERROR: VDCheckoutWorkflowManager.startViewController -> Recreate stack mode failed! Check user cases.";
inline const std::string kVDCheckoutMissingDeeplinkScreenMessage = "There must exists ViewController for this deeplink";

class VDCheckoutCommonWorkflowManager : public platform::Object {
  VD_OBJECT(VDCheckoutCommonWorkflowManager)

 public:
  using ScreenRef = platform::Ref<platform::ViewController>;
  using Screens = std::vector<ScreenRef>;

  VDCheckoutCommonWorkflowManager() = default;
  explicit VDCheckoutCommonWorkflowManager(platform::Ref<platform::NavigationController> navigationController,
                                           platform::Ref<VDCheckoutCommonContext> context = nullptr)
      : navigationController_(std::move(navigationController)), context_(std::move(context)) {}

  const platform::Ref<platform::NavigationController>& navigationController() const { return navigationController_; }
  void setNavigationController(platform::Ref<platform::NavigationController> navigation) {
    navigationController_ = std::move(navigation);
  }
  const platform::Ref<VDCheckoutCommonContext>& context() const { return context_; }
  void setContext(platform::Ref<VDCheckoutCommonContext> context) { context_ = std::move(context); }
  void setCheckoutContext(platform::Ref<VDCheckoutCommonContext> context) { setContext(std::move(context)); }

  // --- Hooks each flow's manager answers ----------------------------------------------------------------------
  // The flow's name in track keys ("cho", "cart").
  virtual std::string workflowName();
  virtual std::string baseGAPath();
  virtual std::string baseGAEventCategory();
  virtual VDCheckoutCommonContextCacheDelegate* contextCacheDelegate();
  virtual VDCheckoutCommonPaymentPreferencesDelegate* paymentPreferencesDelegate();
  virtual VDCheckoutCommonUserIdentificationDelegate* userIdentificationDelegate();
  virtual VDCheckoutCommonBillingInfoDelegate* billingInfoDelegate();
  virtual VDCheckoutCommonDiscountsDelegate* discountsDelegate();
  // A new screen of the class, made by the flow's factory (nothing when it cannot be made).
  virtual ScreenRef createCheckoutViewControllerBuilder(const std::string& viewControllerClass,
                                                        const VDCheckoutCommonViewControllerBuilderRef& builder);
  virtual bool isReviewViewController(const ScreenRef& screen);
  // Hooks whose base answers nothing.
  virtual ScreenRef reviewViewController() { return nullptr; }
  virtual std::optional<std::string> firstShippingViewController() { return std::nullopt; }
  virtual std::optional<std::string> reviewViewControllerClass() { return std::nullopt; }
  virtual VDCheckoutCommonViewControllerBuilderRef shippingBuilderForClass(const std::string&) { return nullptr; }
  virtual platform::Ref<VDCheckoutCommonKeltodataStatus> keltodataStatus() { return nullptr; }
  // The buyer leaves the checkout (exitCheckout, goToHomeAndExitCheckout, an exiting deep link): the flow
  // forgets what must not outlive it (card security codes). Nothing in the base.
  virtual void checkoutWillExit() {}
  // Runs the payment selection handler of that name ("didSelectCash", ...) when the flow answers it; false
  // (and nothing happens) otherwise. Each flow answers from its own table of handlers.
  virtual bool performPaymentHandler(const std::string&) { return false; }
  virtual std::optional<VDAnalyticsCustomDimensions> customDimensions() { return std::nullopt; }

  // --- Starting screens ----------------------------------------------------------------------------------------
  ScreenRef startViewControllerWithStackModeAnimatedBuilder(const std::string& viewControllerClass,
                                                            VDCheckoutStackMode mode, bool animated,
                                                            const VDCheckoutCommonViewControllerBuilderRef& builder);
  ScreenRef startViewControllerWithStackModeAnimated(const std::string& viewControllerClass, VDCheckoutStackMode mode,
                                                     bool animated);
  ScreenRef startViewController(const std::string& viewControllerClass);
  ScreenRef startViewControllerWithBuilder(const std::string& viewControllerClass,
                                           const VDCheckoutCommonViewControllerBuilderRef& builder);
  void startViewControllerInstance(const ScreenRef& screen);
  void startWebViewControllerInstance(const ScreenRef& screen);
  // Review: rebuilt in edit mode, pushed otherwise.
  void goToReview();
  // Back to the topmost screen of exactly that class (a header container counts as its child's class).
  void goToViewController(const std::string& viewControllerClass);
  void startReviewViewControllerRecreatingStackAnimated(const ScreenRef& review, bool animated);
  void startCongratsViewControllerRecreatingStackAnimated(const ScreenRef& congrats, bool animated);

  // --- Deep links from inside the flow (routed as links of the app, not public ones) ----------------------------
  void startViewControllerForDeeplink(const platform::Url& url);
  void startViewControllerForDeeplinkAnimated(const platform::Url& url, bool animated);
  void startViewControllerForDeepLinkAndExitCheckout(const platform::Url& url);
  void startViewControllerForDeepLinkAndCleanStackVC(const platform::Url& url);

  // --- Leaving -------------------------------------------------------------------------------------------------
  // Posts "kTabBarSelectHome" and pops the flow's stack to its root.
  void goToHomeAndExitCheckout();
  // Leaves only the screens outside the checkout.
  void exitCheckout();

  // --- Stack ---------------------------------------------------------------------------------------------------
  Screens notCHOControllers() const;
  void removeAllCHOControllersExceptViewController(const ScreenRef& screen);
  static bool isCheckoutViewController(const ScreenRef& screen);
  static void triggerViewForViewControllers(const Screens& screens);

 protected:
  // The flow's factory; each flow's manager makes its own subclass of it.
  void setViewControllerFactory(platform::Ref<VDCheckoutCommonViewControllerFactory> factory) {
    factory_ = std::move(factory);
  }
  const platform::Ref<VDCheckoutCommonViewControllerFactory>& viewControllerFactory() const { return factory_; }

 private:
  platform::Ref<platform::NavigationController> navigationController_;
  platform::Ref<VDCheckoutCommonContext> context_;
  platform::Ref<VDCheckoutCommonViewControllerFactory> factory_;

  ScreenRef startRecreating(const std::string& viewControllerClass, const ScreenRef& screen, bool animated);
  // [outside screens…, first shipping screen, payment selection]: the screens under a rebuilt review.
  Screens stepsUnderReview(Screens outside);
  // Sets the stack to the screens outside the checkout followed by `top` (when there is one).
  void replaceCheckoutWith(const ScreenRef& top, bool animated);
};
