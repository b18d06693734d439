#include "KeltoSDK/LibraryComponents/Login/VDLoginPresenter.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginRBAWebViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginViewController.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Views/Window.h"
#include "VDNetworking/Session/VDRestClientManager.h"

using platform::Ref;
using platform::ViewController;

VD_REGISTER_CLASS(VDLoginPresenter, Object);

void VDLoginPresenter::load() { sharedInstance(); }

Ref<VDLoginPresenter> VDLoginPresenter::sharedInstance() {
  static platform::SharedInstance<VDLoginPresenter> shared("VDLoginPresenter", [] {
    auto presenter = std::make_shared<VDLoginPresenter>();
    presenter->init();
    return presenter;
  });
  return shared.get();
}

void VDLoginPresenter::init() {
  platform::Weak<VDLoginPresenter> weak = self<VDLoginPresenter>();
  platform::NotificationCenter::defaultCenter()->addObserver(
      self<VDLoginPresenter>(), VDRestClientNeedsLoginNotification, [weak](const platform::Notification& note) {
        if (auto presenter = weak.lock()) presenter->needsLoginNotification(note);
      });
}

VDLoginPresenter::~VDLoginPresenter() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDLoginPresenter::needsLoginNotification(const platform::Notification&) {
  platform::Weak<VDLoginPresenter> weak = self<VDLoginPresenter>();
  platform::dispatchAsyncMain([weak] {
    auto presenter = weak.lock();
    if (!presenter) return;
    // One login at a time: a request that needs it while it shows waits for the outcome of that login.
    auto shown = presenter->shownLogin_.lock();
    if (shown && shown->presentingViewController()) return;
    presenter->presentLoginWithPresenterCompletion(presenter->getTopViewController(), {});
  });
}

void VDLoginPresenter::presentLoginWithPresenterCompletion(const Ref<ViewController>& presenter,
                                                           std::function<void()> completion) {
  if (!presenter) {
    platform::log::warning("login", "No screen to present the login from");
    return;
  }
  auto username = VDLoginUserDefaults::loginUserDefaults()->username();
  Ref<ViewController> root;
  if (!username || username->empty()) root = splashViewController();
  // Without a sign-up screen the login form stands in: a user who has an account can still sign in.
  if (!root) root = loginViewController();
  auto center = platform::NotificationCenter::defaultCenter();
  center->postNotificationName(VDLoginWillShowNotification);
  auto navigation = platform::NavigationController::withRoot(root);
  shownLogin_ = navigation;
  presenter->presentViewController(navigation, true, [completion] {
    platform::NotificationCenter::defaultCenter()->postNotificationName(VDLoginDidShowNotification);
    if (completion) completion();
  });
}

Ref<VDLoginViewController> VDLoginPresenter::loginViewController() { return VDLoginViewController::controller(); }

Ref<ViewController> VDLoginPresenter::splashViewController() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto url = platform::Url::parse(
      "kelto://registration?site_id=" + platform::percentEncode(siteId, platform::Allowed::QueryValue) +
      "&user_identified=NO");
  if (!url) return nullptr;
  return VDRouter::router()->viewControllerForURLIsPublic(*url, false);
}

Ref<VDLoginRBAWebViewController> VDLoginPresenter::rbaViewControllerForURLStringWithTransactionId(
    const std::string& url, const std::string& transactionId) {
  auto screen = VDNativeWebViewController::controllerWithURLCallbacksStackMode<VDLoginRBAWebViewController>(
      url, std::vector<std::string>{kVDLoginRBASuccessCallback, kVDLoginRBAFailureCallback}, false);
  screen->setTransactionId(transactionId);
  return screen;
}

Ref<ViewController> VDLoginPresenter::getRootViewController() {
  auto window = platform::Window::keyWindow();
  if (!window) return nullptr;
  return getVisibleViewController(window->rootViewController());
}

Ref<ViewController> VDLoginPresenter::getVisibleViewController(const Ref<ViewController>& vc) {
  if (!vc) return nullptr;
  auto presented = vc->presentedViewController();
  if (!presented) return vc;
  if (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(presented)) {
    const auto& stack = navigation->viewControllers();
    return stack.empty() ? Ref<ViewController>(navigation) : getVisibleViewController(stack.back());
  }
  if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(presented)) {
    auto selected = tabs->selectedViewController();
    return selected ? getVisibleViewController(selected) : Ref<ViewController>(tabs);
  }
  return getVisibleViewController(presented);
}

Ref<ViewController> VDLoginPresenter::getTopViewController() {
  auto top = getRootViewController();
  while (top) {
    auto presented = top->presentedViewController();
    if (!presented) break;
    top = presented;
  }
  return top;
}
