// When the login appears and how it goes away: the presenter, the "login" route, the dismissal and the per-site
// rules of the login and sign-up screens.
#include <gtest/gtest.h>

#include <thread>

#include "KeltoSDK/LibraryComponents/Login/VDLoginPresenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginRegisterSelectionViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUtils.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/SDK/VDSDK.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "LoginTestSupport.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/TabBarController.h"
#include "UI/Testing/UIDriver.h"

using logintest::NotificationLog;
using platform::NavigationController;
using platform::Ref;
using platform::ViewController;
using platform::testing::UIDriver;

namespace {

// The sign-up flow's screen, as the registration module would register it.
class SignUpTestScreen : public VDViewController {
  VD_OBJECT(SignUpTestScreen)
 public:
  void initWithDictionary(const platform::json::Object& parameters) override {
    VDViewController::initWithDictionary(parameters);
    query = platform::json::Value(parameters.at("query")).as_object();
  }
  platform::json::Object query;
};

class SignUpTestHandler : public VDRouteHandler {
  VD_OBJECT(SignUpTestHandler)
 public:
  SignUpTestHandler() { registerRoute(VDRoute::initWithPathViewController("/", "SignUpTestScreen")); }
};

VD_REGISTER_CLASS(SignUpTestScreen, VDViewController);
VD_REGISTER_CLASS(SignUpTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(SignUpTestHandler, "registration");

Ref<ViewController> presentedRoot(const Ref<ViewController>& presenter) {
  auto navigation = std::dynamic_pointer_cast<NavigationController>(presenter->presentedViewController());
  return navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front() : nullptr;
}

}  // namespace

TEST(LoginUtils, RecoveryAddressAddsTheEncodedNameAndTheSource) {
  struct Case {
    std::string site;
    std::optional<std::string> user;
    std::optional<std::string> expected;
  };
  const std::string ar = "https://www.vendaro.com.ar/account-recovery";
  const std::string br = "https://www.vendaro.com.br/recuperar-conta?lang=pt";
  const std::string source = "source_device=app_mobile&nativeMobile=iOS";
  for (const auto& c : {Case{"VDA", "ana", ar + "?mail=ana&" + source}, Case{"VDA", std::nullopt, ar + "?" + source},
                        Case{"VDB", "a+b&c=d@x.com", br + "&mail=a%2Bb%26c%3Dd@x.com&" + source},
                        Case{"VDB", std::nullopt, br + "&" + source}, Case{"XXX", "ana", std::nullopt}}) {
    auto url = VDLoginUtils::forgetPasswordURLForSiteAndUsername(c.site, c.user);
    ASSERT_EQ(url.has_value(), c.expected.has_value()) << c.site;
    if (url) {
      EXPECT_EQ(url->absoluteString(), *c.expected);
    }
  }
}

TEST(LoginUtils, SiteRulesOfTheSignUpScreen) {
  EXPECT_TRUE(VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId("VDA"));
  EXPECT_FALSE(VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId("VPT"));
  EXPECT_FALSE(VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId("XXX"));
  EXPECT_FALSE(VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId(std::nullopt));
  for (const char* site : {"VDA", "VDM", "VPT", "XXX"}) {
    EXPECT_FALSE(VDLoginUtils::loginRegisterSelectionShouldShowSummaryContractForSiteId(std::string(site))) << site;
  }
  EXPECT_TRUE(VDLoginUtils::loginRegisterSelectionShouldShowSummaryContractForSiteId(std::string("VDB")));
}

TEST(LoginPresenter, ANeedLoginPresentsTheLoginOverTheTopScreenFromAnyThread) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  VDLoginUserDefaults::loginUserDefaults()->setUsername("ana");
  VDLoginPresenter::load();
  auto home = std::make_shared<VDViewController>();
  auto driver = UIDriver::forRoot(NavigationController::withRoot(home));
  NotificationLog log(logintest::allLoginNotifications());

  std::thread poster(
      [] { platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification); });
  poster.join();
  EXPECT_FALSE(home->presentedViewController());  // only on the main loop
  driver.settle();
  auto login = std::dynamic_pointer_cast<VDLoginViewController>(presentedRoot(home));
  ASSERT_TRUE(login);
  EXPECT_EQ(login->username(), "ana");
  EXPECT_EQ(log.posted, (std::vector<std::string>{VDLoginWillShowNotification, VDLoginDidShowNotification}));
  EXPECT_EQ(driver.topScreen(), login);
  EXPECT_TRUE(driver.showsText("ana"));

  // A second need-login while the login shows presents nothing more: its request waits for the same outcome.
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  driver.settle();
  auto first = login->navigationController();
  EXPECT_FALSE(first->presentedViewController());
  EXPECT_EQ(driver.topScreen(), login);
  EXPECT_EQ(log.posted.size(), 2u);

  // Once that login is gone, the next need-login presents one again.
  first->dismissViewController(false);
  driver.settle();
  EXPECT_FALSE(home->presentedViewController());
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  driver.settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<VDLoginViewController>(presentedRoot(home)));
}

TEST(LoginPresenter, TheFrameworkLoadStepStartsThePresenter) {
  VDLoginUserDefaults::loginUserDefaults()->setUsername("ana");
  auto home = std::make_shared<VDViewController>();
  auto driver = UIDriver::forRoot(home);
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  driver.settle();
  EXPECT_FALSE(home->presentedViewController());  // nobody listens before the load step
  KeltoSDKLoad();
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
  driver.settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<VDLoginViewController>(presentedRoot(home)));
}

TEST(LoginPresenter, ADeviceWithoutAKnownUserGetsTheSignUpFlow) {
  VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDB");
  auto home = std::make_shared<VDViewController>();
  auto driver = UIDriver::forRoot(home);
  auto presenter = VDLoginPresenter::sharedInstance();
  int completions = 0;

  // No stored name, then an empty one: both lead to the sign-up screen of the current site.
  for (bool storeEmpty : {false, true}) {
    if (storeEmpty) VDLoginUserDefaults::loginUserDefaults()->setObjectForKey("", kVDLoginUserDefaultsUsernameKey);
    presenter->presentLoginWithPresenterCompletion(home, [&] { ++completions; });
    driver.settle();
    auto signUp = std::dynamic_pointer_cast<SignUpTestScreen>(presentedRoot(home));
    ASSERT_TRUE(signUp) << storeEmpty;
    EXPECT_EQ(signUp->query, (platform::json::Object{{"site_id", "VDB"}, {"user_identified", "NO"}}));
    home->dismissViewController(false);
    driver.settle();
  }
  EXPECT_EQ(completions, 2);

  // Nothing to present from: nothing happens.
  NotificationLog log(logintest::allLoginNotifications());
  presenter->presentLoginWithPresenterCompletion(nullptr, [&] { ++completions; });
  driver.settle();
  EXPECT_TRUE(log.posted.empty());
  EXPECT_EQ(completions, 2);
}

TEST(LoginPresenter, TheSearchForThePresenterFollowsPresentedContainers) {
  auto presenter = VDLoginPresenter::sharedInstance();
  auto root = std::make_shared<ViewController>();
  auto driver = UIDriver::forRoot(root);
  EXPECT_EQ(presenter->getRootViewController(), root);

  // A presented tab bar leads to its selected screen, a presented navigation stack to its last screen.
  auto a = std::make_shared<ViewController>();
  auto tabs = std::make_shared<platform::TabBarController>();
  tabs->setViewControllers({std::make_shared<ViewController>(), a});
  tabs->setSelectedIndex(1);
  root->presentViewController(tabs, false);
  driver.settle();
  EXPECT_EQ(presenter->getVisibleViewController(root), a);
  EXPECT_EQ(presenter->getTopViewController(), a);

  auto last = std::make_shared<ViewController>();
  auto modal = NavigationController::withRoot(std::make_shared<ViewController>());
  modal->pushViewController(last, false);
  a->presentViewController(modal, false);
  driver.settle();
  EXPECT_EQ(presenter->getVisibleViewController(root), last);
  EXPECT_EQ(presenter->getTopViewController(), last);
}

TEST(LoginDismiss, APushedLoginPopsBelowItselfAndTellsBeforeTheCompletion) {
  auto a = std::make_shared<VDViewController>();
  auto b = std::make_shared<VDViewController>();
  auto login = VDLoginViewController::controller();
  auto after = std::make_shared<VDViewController>();
  auto navigation = NavigationController::withRoot(a);
  auto driver = UIDriver::forRoot(navigation);
  navigation->setViewControllers({a, b, login, after});
  driver.settle();
  NotificationLog log(logintest::allLoginNotifications());
  vd_dismissLoginViewControllerAnimatedCompletion(after, true, [&] { log.posted.push_back("completion"); });
  EXPECT_EQ(log.posted,
            (std::vector<std::string>{VDLoginWillHideNotification, VDLoginDidHideNotification, "completion"}));
  EXPECT_EQ(navigation->topViewController(), b);

  // A login at the bottom of the stack, or none at all: back to the root.
  for (bool loginAtBottom : {true, false}) {
    auto other = std::make_shared<VDViewController>();
    auto bottom = loginAtBottom ? Ref<ViewController>(VDLoginViewController::controller())
                                : Ref<ViewController>(std::make_shared<VDViewController>());
    navigation->setViewControllers({bottom, other});
    driver.settle();
    vd_dismissLoginViewControllerAnimatedCompletion(other, false);
    driver.settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << loginAtBottom;
  }
}

TEST(LoginDismiss, APresentedLoginIsDismissedAndTellsAfterTheCompletion) {
  auto home = std::make_shared<VDViewController>();
  auto driver = UIDriver::forRoot(home);
  auto login = VDLoginViewController::controller();
  home->presentViewController(NavigationController::withRoot(login), true);
  driver.settle();
  NotificationLog log(logintest::allLoginNotifications());
  vd_dismissLoginViewControllerAnimatedCompletion(login, true, [&] { log.posted.push_back("completion"); });
  EXPECT_EQ(log.posted, std::vector<std::string>{VDLoginWillHideNotification});
  driver.settle();
  EXPECT_EQ(log.posted,
            (std::vector<std::string>{VDLoginWillHideNotification, "completion", VDLoginDidHideNotification}));
  EXPECT_FALSE(home->presentedViewController());
}

TEST(LoginRoute, TheHostOpensTheLoginAndTheNewUserScreenWithTheirQueries) {
  VDLoginUserDefaults::loginUserDefaults()->setUsername("stored");
  auto open = [](const std::string& address) {
    return VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse(address), false);
  };
  auto plain = std::dynamic_pointer_cast<VDLoginViewController>(open("kelto://login/"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->username(), "stored");
  EXPECT_TRUE(plain->showRegisterButtons());

  auto withQuery = std::dynamic_pointer_cast<VDLoginViewController>(
      open("kelto://login/?username=bob%40x.com&show_register_button=false"));
  ASSERT_TRUE(withQuery);
  EXPECT_EQ(withQuery->username(), "bob@x.com");
  EXPECT_FALSE(withQuery->showRegisterButtons());

  auto splash = std::dynamic_pointer_cast<VDLoginRegisterSelectionViewController>(open("kelto://login/splash"));
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->showLoginButton());
  auto hidden = std::dynamic_pointer_cast<VDLoginRegisterSelectionViewController>(
      open("kelto://login/splash?show_login_button=0"));
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->showLoginButton());
}
