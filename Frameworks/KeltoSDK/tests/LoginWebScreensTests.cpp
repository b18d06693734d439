// The new-user screen and the account-recovery page's contract.
#include <gtest/gtest.h>

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginAccountRecoveryWebViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginRegisterSelectionViewController.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRoute.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouteHandler.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "LoginTestSupport.h"
#include "UI/Application/Application.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"

using logintest::NotificationLog;
using platform::HttpRequest;
using platform::NavigationController;
using platform::Ref;
using platform::testing::UIDriver;

namespace {

// The sign-up screens of the registration module, by their route.
class RegisterMailTestScreen : public VDViewController {
  VD_OBJECT(RegisterMailTestScreen)
};
class RegisterFacebookTestScreen : public VDViewController {
  VD_OBJECT(RegisterFacebookTestScreen)
};
class RegisterTestHandler : public VDRouteHandler {
  VD_OBJECT(RegisterTestHandler)
 public:
  RegisterTestHandler() {
    registerRoute(VDRoute::initWithPathViewController("/mail", "RegisterMailTestScreen"));
    registerRoute(VDRoute::initWithPathViewController("/facebook", "RegisterFacebookTestScreen"));
  }
};

VD_REGISTER_CLASS(RegisterMailTestScreen, VDViewController);
VD_REGISTER_CLASS(RegisterFacebookTestScreen, VDViewController);
VD_REGISTER_CLASS(RegisterTestHandler, VDRouteHandler);
VD_REGISTER_ROUTE_HANDLER(RegisterTestHandler, "register");

struct NewUserScreen {
  Ref<VDViewController> home = std::make_shared<VDViewController>();
  Ref<VDLoginRegisterSelectionViewController> screen;
  UIDriver driver = UIDriver::forRoot(NavigationController::withRoot(home));

  NewUserScreen(const std::string& site, bool showLoginButton) {
    VDCoreUserDefaults::coreUserDefaults()->setSiteId(site);
    screen = VDLoginRegisterSelectionViewController::controller();
    screen->setShowLoginButton(showLoginButton);
    home->presentViewController(NavigationController::withRoot(screen), true);
    driver.settle();
  }
};

class RecordingRecoveryDelegate : public VDLoginAccountRecoveryControllerDelegate {
 public:
  void webViewAccountRecoveryCompletesSuccessfully(const std::string& password) override {
    outcomes.push_back(password);
  }
  void webViewAccountRecoveryCompletesWithFailure() override { outcomes.push_back("failure"); }
  std::vector<std::string> outcomes;
};

}  // namespace

TEST(LoginNewUser, ButtonsAreStyledInTheOrderTheyShow) {
  struct Case {
    std::string site;
    bool showLogin;
    bool facebook;
    int emailStyle;
    std::optional<int> loginStyle;
  };
  for (const auto& c : {Case{"VDA", true, true, 1, 2}, Case{"VDA", false, true, 1, std::nullopt},
                        Case{"VPT", true, false, 0, 1}, Case{"VPT", false, false, 0, std::nullopt}}) {
    NewUserScreen s(c.site, c.showLogin);
    auto& screen = *s.screen;
    std::string label = c.site + (c.showLogin ? " login" : " no login");
    EXPECT_EQ(screen.title(), "Welcome") << label;
    EXPECT_EQ(screen.screenName(), "/LOGIN/NEW_USER/");
    EXPECT_EQ(screen.messageLabel()->text(), "Create your account to buy and sell.");
    EXPECT_EQ(screen.registerFacebookButton()->alpha(), c.facebook ? 1 : 0) << label;
    EXPECT_EQ(screen.facebookButtonHeightConstraint()->constant(), c.facebook ? 48 : 0) << label;
    EXPECT_EQ(screen.bottomFacebookButtonConstraint()->constant() > 0, c.facebook) << label;
    EXPECT_EQ(c.facebook ? screen.registerFacebookButton()->style() : 0, 0) << label;
    EXPECT_EQ(screen.registerEmailButton()->style(), c.emailStyle) << label;
    EXPECT_EQ(screen.signInButton()->alpha(), c.loginStyle ? 1 : 0) << label;
    EXPECT_EQ(screen.signInButtonHeightConstraint()->constant(), c.loginStyle ? 48 : 0) << label;
    EXPECT_EQ(screen.topSignInButtonConstraint()->constant() > 0, c.loginStyle.has_value()) << label;
    if (c.loginStyle) {
      EXPECT_EQ(screen.signInButton()->style(), *c.loginStyle) << label;
    }
    // What a user can tap follows what shows.
    EXPECT_EQ(s.driver.showsText("Sign up with Facebook"), c.facebook) << label;
    EXPECT_EQ(s.driver.showsText("I already have an account"), c.loginStyle.has_value()) << label;
    EXPECT_TRUE(s.driver.showsText("Sign up with your e-mail")) << label;
  }
}

TEST(LoginNewUser, TheContractSummaryShowsOnlyWhereTheSiteHasOne) {
  NewUserScreen br("VDB", true);
  EXPECT_FALSE(br.screen->summaryContractWebview()->isHidden());
  EXPECT_NE(br.screen->summaryContractWebview()->html().find("Summary of the terms"), std::string::npos);
  EXPECT_NE(br.screen->termsAndConditionsWebview()->html().find("Terms and conditions"), std::string::npos);
  // The HTML loads; once a page finishes its margins go.
  br.driver.settle();
  EXPECT_EQ(br.screen->termsAndConditionsWebview()->evaluatedScripts(),
            std::vector<std::string>{kVDLoginWebViewMarginScript});

  NewUserScreen ar("VDA", true);
  EXPECT_TRUE(ar.screen->summaryContractWebview()->isHidden());
  EXPECT_EQ(ar.screen->widthSummaryContractConstraint()->constant(), 0);
  EXPECT_EQ(ar.screen->bottomSummaryContractConstraint()->constant(), 0);
  EXPECT_TRUE(ar.screen->summaryContractWebview()->html().empty());
  EXPECT_FALSE(ar.screen->termsAndConditionsWebview()->html().empty());
}

TEST(LoginNewUser, TappedLinksOfTheTextsOpenOutsideTheApp) {
  NewUserScreen s("VDA", true);
  auto terms = s.screen->termsAndConditionsWebview();
  std::string html = terms->html();
  terms->simulateLinkTap("https://www.vendaro.com/terms");
  EXPECT_FALSE(terms->isLoading());
  EXPECT_EQ(terms->html(), html);
  auto records = platform::Application::shared()->openURLRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].url, "https://www.vendaro.com/terms");
}

TEST(LoginNewUser, EachButtonLeadsWhereItSays) {
  NewUserScreen s("VDA", true);
  ASSERT_TRUE(s.driver.tap(kVDLoginRegisterEmailAccessibilityId));
  EXPECT_TRUE(std::dynamic_pointer_cast<RegisterMailTestScreen>(s.driver.topScreen()));
  ASSERT_TRUE(s.driver.goBack());
  ASSERT_TRUE(s.driver.tap("register_with_facebook_button"));
  EXPECT_TRUE(std::dynamic_pointer_cast<RegisterFacebookTestScreen>(s.driver.topScreen()));
  ASSERT_TRUE(s.driver.goBack());
  ASSERT_TRUE(s.driver.tap(kVDLoginAlreadyHaveAccountAccessibilityId));
  auto login = std::dynamic_pointer_cast<VDLoginViewController>(s.driver.topScreen());
  ASSERT_TRUE(login);
  EXPECT_FALSE(login->showRegisterButtons());
  EXPECT_TRUE(login->footerView()->registerButtonsContainer()->isHidden());
  EXPECT_FALSE(login->navigationItem()->leftBarButtonItem());  // pushed: the back button, no cancel
}

TEST(LoginNewUser, CancelPostsTheCancellationWithoutWaitingForTheDismissal) {
  NewUserScreen s("VDA", true);
  NotificationLog log(logintest::allLoginNotifications());
  auto cancel = s.screen->navigationItem()->leftBarButtonItem();
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->title(), "Cancel");
  ASSERT_TRUE(cancel->simulateTap());
  EXPECT_EQ(log.posted, (std::vector<std::string>{VDLoginWillHideNotification, VDRestClientLoginCanceledNotification}));
  s.driver.settle();
  EXPECT_EQ(log.posted.back(), VDLoginDidHideNotification);
  EXPECT_FALSE(s.home->presentedViewController());

  // Pushed on top of another screen it keeps the back button.
  auto pushed = VDLoginRegisterSelectionViewController::controller();
  s.home->navigationController()->pushViewController(pushed, false);
  s.driver.settle();
  EXPECT_FALSE(pushed->navigationItem()->leftBarButtonItem());
}

TEST(LoginRecovery, TheOneTimePasswordComesFromTheRedirectValue) {
  struct Case {
    std::string url;
    std::optional<std::string> password;
  };
  const std::string base = "https://www.vendaro.com.ar/end?";
  for (const auto& c : {
           Case{base + "redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D1234", "1234"},
           Case{base + "a=1&redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D1234%3Dextra", "1234"},
           Case{base + "redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D", ""},
           Case{base + "redirectUrl=nativeMobileRecoverySuccess%3Fcode%3D1234", std::nullopt},
           Case{base + "redirectUrl=nativeMobileRecoverySuccess", std::nullopt},
           Case{base + "other=nativeMobileRecoverySuccess%3Fotp%3D1", std::nullopt},
           Case{"https://www.vendaro.com.ar/end", std::nullopt},
       }) {
    HttpRequest request;
    request.url = c.url;
    EXPECT_EQ(VDLoginAccountRecoveryWebViewController::getOneTimePasswordFromUrlCallback(request), c.password) << c.url;
  }
}

TEST(LoginRecovery, MalformedQueryPairsAreSkippedAndLoggedWithoutTheQuery) {
  platform::log::clear();
  auto query = VDLoginAccountRecoveryWebViewController::queryForURL(
      "https://www.vendaro.com.ar/end?empty=&=novalue&bad=%ZZ&a=1&a=2&x=y=z&plain&sp%20ace=v%20w&secret=s3cr3t");
  EXPECT_EQ(query, (std::map<std::string, std::string>{{"a", "2"}, {"sp%20ace", "v w"}, {"secret", "s3cr3t"}}));
  EXPECT_TRUE(platform::log::containsText("Invalid value  for key empty, url: https://www.vendaro.com.ar/end"));
  EXPECT_TRUE(platform::log::containsText("Invalid key , url: https://www.vendaro.com.ar/end"));
  EXPECT_TRUE(platform::log::containsText("for key bad, url:"));
  EXPECT_FALSE(platform::log::containsText("s3cr3t"));
  EXPECT_FALSE(platform::log::containsText("%ZZ"));
}

TEST(LoginRecovery, ThePageEndTellsTheDelegateAndTheScreenStays) {
  auto root = std::make_shared<platform::ViewController>();
  auto navigation = NavigationController::withRoot(root);
  auto driver = UIDriver::forRoot(navigation);
  auto recovery =
      VDNativeWebViewController::controllerWithURLCallbacksStackMode<VDLoginAccountRecoveryWebViewController>(
          "https://www.vendaro.com.ar/account-recovery",
          std::vector<std::string>{kVDLoginRecoverySuccessCallback, kVDLoginRecoveryFailureCallback}, false);
  auto delegate = std::make_shared<RecordingRecoveryDelegate>();
  recovery->setDelegate(delegate);
  navigation->pushViewController(recovery, true);
  recovery->loadWebView();
  driver.settle();
  recovery->webView()->simulateLoadFinished();
  for (const char* end : {"https://www.vendaro.com.ar/x?redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D42",
                          "https://www.vendaro.com.ar/x?redirectUrl=nativeMobileRecoverySuccess",
                          "https://www.vendaro.com.ar/x?result=nativeMobileRecoveryFailure"}) {
    ASSERT_TRUE(recovery->webView()->simulateLinkTap(end));
    driver.settle();
  }
  EXPECT_EQ(delegate->outcomes, (std::vector<std::string>{"42", "failure", "failure"}));
  EXPECT_EQ(navigation->topViewController(), recovery);
  EXPECT_EQ(recovery->webView()->url(), "https://www.vendaro.com.ar/account-recovery");

  // A delegate that is gone is not called.
  delegate.reset();
  recovery->webView()->simulateLinkTap("https://www.vendaro.com.ar/x?result=nativeMobileRecoveryFailure");
  driver.settle();
  EXPECT_EQ(navigation->topViewController(), recovery);
}
