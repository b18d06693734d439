// The sign-in screen driven as a user would, against the sign-in endpoint on a loopback server: the form check,
// each outcome of a sign-in, cancel, the risk-based step and password recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "KeltoSDK/LibraryComponents/Login/VDLoginPresenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginRBAWebViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "LoginTestSupport.h"
#include "UI/Keyboard/Keyboard.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Testing/UIDriver.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Snackbar/VDSnackBarPresentation.h"

using logintest::NotificationLog;
using platform::NavigationController;
using platform::Ref;
using platform::json::Object;
using platform::testing::UIDriver;
using testserver::Answer;

namespace {

const std::string kSession = R"({"access_token":"tok-1","user_id":"77","nickname":"ANA","expires_in":3600})";
const std::string kRBAPage = "https://www.vendaro.com/security/check?tx=tx-1";

Answer errorAnswer(const std::string& kind) { return Answer::json(R"({"error":")" + kind + R"("})", 400); }

class LoginScreenTest : public logintest::LoginServerTest {
 protected:
  void SetUp() override {
    LoginServerTest::SetUp();
    VDCoreUserDefaults::coreUserDefaults()->setSiteId("VDA");
  }

  // The login presented over a home screen, as a need-login brings it up.
  void presentLogin() {
    home = std::make_shared<VDViewController>();
    driver.emplace(UIDriver::forRoot(NavigationController::withRoot(home)));
    login = VDLoginViewController::controller();
    home->presentViewController(NavigationController::withRoot(login), true);
    driver->settle();
  }

  void fillIn(const std::string& user, const std::string& password) {
    ASSERT_TRUE(driver->typeText(kVDLoginUsernameAccessibilityId, user)) << driver->screenText();
    ASSERT_TRUE(driver->typeText(kVDLoginPasswordAccessibilityId, password));
  }

  // Taps sign in and waits for the answer to be handled.
  void signIn() {
    size_t before = server.requestCount();
    ASSERT_TRUE(driver->tap(kVDLoginSignInAccessibilityId)) << driver->screenText();
    ASSERT_TRUE(waitFor([&] { return server.requestCount() > before && !vd_isLoadingMessage(login); }));
    driver->settle();
  }

  std::optional<std::string> errorUnder(const Ref<VDLoginTextFieldTableViewCell>& row) {
    return login->errorSetter()->errorDescriptionOfView(row);
  }

  size_t countOf(const std::string& path) {
    auto paths = logintest::sentEventPaths();
    return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
  }

  Ref<VDViewController> home;
  Ref<VDLoginViewController> login;
  std::optional<UIDriver> driver;
};

}  // namespace

TEST_F(LoginScreenTest, BlankFieldsAreReportedBeforeAnyRequest) {
  presentLogin();
  EXPECT_EQ(login->title(), "Welcome");
  EXPECT_EQ(login->screenName(), "/LOGIN/MAIN/");
  auto bar = login->navigationController()->navigationBar();
  EXPECT_FALSE(bar->isTranslucent());
  EXPECT_EQ(bar->barTintColor(), vd_navigationBarColor());
  EXPECT_EQ(login->navigationItem()->leftBarButtonItem()->title(), "Cancel");
  EXPECT_EQ(login->secondCell()->textfield()->placeholder(), "Password");
  EXPECT_EQ(login->firstCell()->textfield()->keyboardType(), platform::KeyboardType::EmailAddress);
  EXPECT_TRUE(login->firstCell()->textfield()->isFirstResponder());  // nothing typed yet

  // The keyboard makes room under the form.
  platform::Keyboard::shared()->simulateShow(300);
  EXPECT_EQ(login->tableView()->contentInset().bottom, 300);
  platform::Keyboard::shared()->simulateHide();
  EXPECT_EQ(login->tableView()->contentInset().bottom, 0);
  fillIn(" \t ", "  ");
  ASSERT_TRUE(driver->tap(kVDLoginSignInAccessibilityId));
  EXPECT_EQ(errorUnder(login->firstCell()), "Fill in this field.");
  EXPECT_EQ(errorUnder(login->secondCell()), "Fill in this field.");
  EXPECT_TRUE(driver->showsText("Fill in this field."));
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_EQ(countOf("/login/auth"), 0u);
  auto events = logintest::sentEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().path, "/login/form");
  EXPECT_EQ(events.back().path, "/login/auth/failure");
  EXPECT_EQ(events.back().data.at("reason"), "EMPTY_CREDENTIALS");

  // Filling one field clears its error only; the rows grow and shrink with their errors.
  double errorHeight = *login->heightForRowAt(*login->tableView(), platform::IndexPath{0, 0});
  ASSERT_TRUE(driver->typeText(kVDLoginUsernameAccessibilityId, "ana"));
  ASSERT_TRUE(driver->tap(kVDLoginSignInAccessibilityId));
  EXPECT_FALSE(errorUnder(login->firstCell()));
  EXPECT_EQ(errorUnder(login->secondCell()), "Fill in this field.");
  EXPECT_LT(*login->heightForRowAt(*login->tableView(), platform::IndexPath{0, 0}), errorHeight);
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(LoginScreenTest, ASignInSendsTheTrimmedNameAndTheTypedPasswordThenEndsTheLogin) {
  server.route("POST", "/oauth/token", Answer::json(kSession));
  presentLogin();
  NotificationLog log(logintest::allLoginNotifications());
  fillIn("  ana\t", " p4ss word ");
  ASSERT_TRUE(driver->tap(kVDLoginSignInAccessibilityId));
  EXPECT_TRUE(vd_isLoadingMessage(login));
  ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));

  auto bodies = tokenRequests();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0].at("username"), "ana");
  EXPECT_EQ(bodies[0].at("password"), " p4ss word ");
  EXPECT_FALSE(bodies[0].contains("notification_token"));  // the device has no push token
  EXPECT_EQ(log.posted, (std::vector<std::string>{VDLoginWillHideNotification, VDRestClientLoginEndedNotification,
                                                  VDLoginDidHideNotification}));
  // Only the name is kept.
  EXPECT_EQ(VDLoginUserDefaults::loginUserDefaults()->username(), "ana");
  EXPECT_FALSE(VDLoginUserDefaults::loginUserDefaults()->objectForKey("password"));
  EXPECT_EQ(logintest::sentEventPaths(),
            (std::vector<std::string>{"/login/form", "/login/auth", "/login/auth/success"}));
  EXPECT_TRUE(VDRestClientManager::sharedInstance()->isUserAuthenticated());
}

TEST_F(LoginScreenTest, TheStoredNameAndPushTokenAreUsed) {
  VDLoginUserDefaults::loginUserDefaults()->setUsername("ana@x.com");
  VDDeviceUserDefaults::deviceUserDefaults()->setNotificationsToken("push-1");
  server.route("POST", "/oauth/token", errorAnswer("invalid_password"));
  presentLogin();
  EXPECT_EQ(login->firstCell()->textfield()->text(), "ana@x.com");
  EXPECT_TRUE(login->secondCell()->textfield()->isFirstResponder());
  // The return key: from the name to the password, from the password to signing in.
  login->firstCell()->textfield()->becomeFirstResponder();
  ASSERT_TRUE(driver->pressReturn());
  EXPECT_TRUE(login->secondCell()->textfield()->isFirstResponder());
  ASSERT_TRUE(driver->typeText(kVDLoginPasswordAccessibilityId, "x"));
  size_t before = server.requestCount();
  ASSERT_TRUE(driver->pressReturn());
  ASSERT_TRUE(waitFor([&] { return server.requestCount() > before && !vd_isLoadingMessage(login); }));
  auto bodies = tokenRequests();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0].at("notification_token"), "push-1");
  EXPECT_EQ(bodies[0].at("username"), "ana@x.com");
}

TEST_F(LoginScreenTest, EachFailureShowsItsMessageUnderItsRowAndKeepsWhatWasTyped) {
  struct Case {
    Answer answer;
    std::string user;
    std::string reason;
    std::string message;
    bool underPassword;
  };
  for (const auto& c :
       {Case{errorAnswer("invalid_password"), "ana", "INVALID_PWD", "Check your password.", true},
        Case{errorAnswer("user_not_found"), "ana", "USER_NOT_FOUND", "Check your user name.", false},
        Case{errorAnswer("user_not_found"), "ana@x.com", "USER_NOT_FOUND", "Check your e-mail address.", false},
        Case{errorAnswer("attempts_exceeded"), "ana", "ATTEMPTS_EXCEEDED", "Too many attempts. Try again later.",
             false},
        Case{Answer::json("{}", 500), "ana", "UNKNOWN_ERROR", "Something went wrong. Try again.", true}}) {
    server.route("POST", "/oauth/token", c.answer);
    presentLogin();
    fillIn(c.user, "secret");
    signIn();
    auto row = c.underPassword ? login->secondCell() : login->firstCell();
    auto other = c.underPassword ? login->firstCell() : login->secondCell();
    EXPECT_EQ(errorUnder(row), c.message) << c.reason;
    EXPECT_FALSE(errorUnder(other)) << c.reason;
    EXPECT_EQ(logintest::sentEvents().back().data.at("reason"), platform::json::Value(c.reason));
    EXPECT_EQ(login->firstCell()->textfield()->text(), c.user);
    EXPECT_EQ(login->secondCell()->textfield()->text(), "secret");
    EXPECT_EQ(driver->topScreen(), login);
    home->dismissViewController(false);
    driver->settle();
  }
}

TEST_F(LoginScreenTest, AConnectionFailureOffersARetryOnABanner) {
  server.route("POST", "/oauth/token", Answer::dropConnection());
  presentLogin();
  fillIn("ana", "secret");
  signIn();
  EXPECT_EQ(logintest::sentEvents().back().data.at("reason"), "CONNECTION_ERROR");
  auto banners = vd_presentedSnackBars(login);
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_FALSE(errorUnder(login->firstCell()));
  EXPECT_FALSE(errorUnder(login->secondCell()));

  server.route("POST", "/oauth/token", Answer::json(kSession));
  ASSERT_TRUE(driver->tap("snackbar_action")) << driver->screenText();
  ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
  EXPECT_EQ(tokenRequests().size(), 2u);
  EXPECT_EQ(countOf("/login/auth/success"), 1u);
}

TEST_F(LoginScreenTest, CancelDismissesThenTellsTheWaitingFeatures) {
  presentLogin();
  NotificationLog log(logintest::allLoginNotifications());
  ASSERT_TRUE(driver->tap(kVDLoginCancelAccessibilityId)) << driver->screenText();
  EXPECT_FALSE(home->presentedViewController());
  EXPECT_EQ(log.posted,
            (std::vector<std::string>{VDLoginWillHideNotification, VDRestClientLoginCanceledNotification,
                                      kVDRegistrationFlowCleanConfigurationNotification, VDLoginDidHideNotification}));

  // Cancelling while a sign-in is on its way: its late answer does not end the login a second time.
  server.route("POST", "/oauth/token", Answer::json(kSession).withDelay(50));
  presentLogin();
  fillIn("ana", "secret");
  ASSERT_TRUE(driver->tap(kVDLoginSignInAccessibilityId));
  log.posted.clear();
  ASSERT_TRUE(driver->tap(kVDLoginCancelAccessibilityId));
  ASSERT_TRUE(server.waitForRequests(1));
  ASSERT_TRUE(waitFor([&] { return VDRestClientManager::sharedInstance()->isUserAuthenticated(); }));
  driver->settle();
  EXPECT_EQ(std::count(log.posted.begin(), log.posted.end(), VDRestClientLoginEndedNotification), 0);
  EXPECT_EQ(std::count(log.posted.begin(), log.posted.end(), VDRestClientLoginCanceledNotification), 1);

  // A login pushed on a stack has no cancel button and no title item of its own.
  auto pushed = VDLoginViewController::controller();
  home->navigationController()->pushViewController(pushed, false);
  driver->settle();
  EXPECT_FALSE(pushed->navigationItem()->leftBarButtonItem());
  EXPECT_FALSE(driver->tap(kVDLoginCancelAccessibilityId));
}

TEST_F(LoginScreenTest, ARiskCheckOpensItsPageAndTheTransactionEndsTheLogin) {
  server.route(
      "POST", "/oauth/token",
      Answer::json(
          R"({"error":"transaction_required","transaction_url":")" + kRBAPage + R"(","transaction_id":"tx-1"})", 400));
  presentLogin();
  NotificationLog log(logintest::allLoginNotifications());
  fillIn(" ana ", "secret");
  signIn();
  auto rba = std::dynamic_pointer_cast<VDLoginRBAWebViewController>(driver->topScreen());
  ASSERT_TRUE(rba) << driver->screenText();
  EXPECT_EQ(rba->loginDelegate(), login);
  EXPECT_EQ(rba->transactionId(), "tx-1");
  EXPECT_EQ(rba->title(), "Security check");
  EXPECT_EQ(rba->screenName(), "/LOGIN/RBA/");
  EXPECT_EQ(rba->webView()->url(), kRBAPage);
  EXPECT_FALSE(vd_isLoadingMessage(login));
  // The name is kept before the check has an outcome.
  EXPECT_EQ(VDLoginUserDefaults::loginUserDefaults()->username(), "ana");

  server.route("POST", "/oauth/token", Answer::json(kSession));
  rba->webView()->simulateLoadFinished();
  ASSERT_TRUE(rba->webView()->simulateLinkTap("https://www.vendaro.com/security/done?status=rbamobilesuccess"));
  ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
  auto bodies = tokenRequests();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1].at("grant_type"), "transaction");
  EXPECT_EQ(bodies[1].at("transaction_id"), "tx-1");
  EXPECT_EQ(log.posted, (std::vector<std::string>{VDLoginWillHideNotification, VDRestClientLoginEndedNotification,
                                                  VDLoginDidHideNotification}));
}

TEST_F(LoginScreenTest, RiskCheckFailuresGoBackToTheFormOrStayOnThePage) {
  server.route(
      "POST", "/oauth/token",
      Answer::json(
          R"({"error":"transaction_required","transaction_url":")" + kRBAPage + R"(","transaction_id":"tx-1"})", 400));
  presentLogin();
  fillIn("ana", "secret");
  signIn();
  auto rba = std::dynamic_pointer_cast<VDLoginRBAWebViewController>(driver->topScreen());
  ASSERT_TRUE(rba);
  rba->webView()->simulateLoadFinished();

  // A connection failure stays on the page as a full-screen error whose retry asks again.
  server.route("POST", "/oauth/token", Answer::dropConnection());
  rba->webView()->simulateLinkTap("https://www.vendaro.com/security/done?RBAMobileFailed");
  ASSERT_TRUE(waitFor([&] { return tokenRequests().size() >= 2 && !vd_isLoadingMessage(rba); }));
  EXPECT_EQ(driver->topScreen(), rba);
  EXPECT_EQ(vd_presentedSnackBars(rba).size(), 1u);
  EXPECT_TRUE(driver->showsText("Try again") || driver->showsText("Retry")) << driver->screenText();

  // The retry: the user is not known, so the form shows it.
  server.route("POST", "/oauth/token", errorAnswer("user_not_found"));
  size_t formShown = countOf("/login/form");
  size_t asked = tokenRequests().size();
  ASSERT_TRUE(driver->tap("full_screen_error_button")) << driver->screenText();
  ASSERT_TRUE(waitFor([&] { return tokenRequests().size() > asked && driver->topScreen() == login; }));
  EXPECT_EQ(tokenRequests().back().at("transaction_id"), "tx-1");
  EXPECT_EQ(errorUnder(login->firstCell()), "Check your user name.");
  EXPECT_EQ(countOf("/login/form"), formShown + 1);  // the form is tracked again when it shows again
}

TEST_F(LoginScreenTest, PasswordRecoveryCanEndInASignInWithAOneTimePassword) {
  server.route("POST", "/oauth/token", Answer::json(kSession));
  presentLogin();
  ASSERT_TRUE(driver->typeText(kVDLoginUsernameAccessibilityId, " ana@x.com "));
  ASSERT_TRUE(driver->tap("I forgot my password"));
  auto recovery = std::dynamic_pointer_cast<VDLoginAccountRecoveryWebViewController>(driver->topScreen());
  ASSERT_TRUE(recovery) << driver->screenText();
  EXPECT_EQ(recovery->webView()->url(),
            "https://www.vendaro.com.ar/account-recovery?mail=ana@x.com&source_device=app_mobile&nativeMobile=iOS");
  EXPECT_EQ(recovery->title(), "Recover your account");
  EXPECT_EQ(countOf("/login/recovery"), 1u);

  NotificationLog log(logintest::allLoginNotifications());
  recovery->webView()->simulateLoadFinished();
  recovery->webView()->simulateLinkTap(
      "https://www.vendaro.com.ar/recovery/end?redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D9876&x=1");
  EXPECT_EQ(driver->topScreen(), recovery);  // the page stays until the sign-in ends
  ASSERT_TRUE(waitFor([&] { return !home->presentedViewController(); }));
  auto bodies = tokenRequests();
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0].at("grant_type"), "one_time_password");
  EXPECT_EQ(bodies[0].at("one_time_password"), "9876");
  EXPECT_EQ(countOf("/login/auth"), 0u);
  EXPECT_EQ(countOf("/login/auth/success"), 1u);
  EXPECT_EQ(log.posted.at(1), VDRestClientLoginEndedNotification);
  // The page's query (and its password) never reaches the log.
  EXPECT_FALSE(platform::log::containsText("9876"));
}

TEST_F(LoginScreenTest, AFailedRecoveryComesBackToTheFormWithTheUnknownError) {
  presentLogin();
  ASSERT_TRUE(driver->tap("I forgot my password"));
  auto recovery = std::dynamic_pointer_cast<VDLoginAccountRecoveryWebViewController>(driver->topScreen());
  ASSERT_TRUE(recovery);
  recovery->webView()->simulateLoadFinished();
  // A success without a password is a failure too.
  recovery->webView()->simulateLinkTap(
      "https://www.vendaro.com.ar/end?redirectUrl=nativeMobileRecoverySuccess%3Fotp%3D");
  driver->settle();
  EXPECT_EQ(driver->topScreen(), login);
  EXPECT_FALSE(vd_isLoadingMessage(login));
  EXPECT_EQ(errorUnder(login->secondCell()), "Something went wrong. Try again.");
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(LoginScreenTest, SignUpIsTrackedAndOpensTheRegistrationRoute) {
  presentLogin();
  ASSERT_TRUE(driver->tap(kVDLoginRegisterAccessibilityId));
  EXPECT_EQ(countOf("/login/registration"), 1u);
  // Without a sign-up footer the button is not there.
  home->dismissViewController(false);
  driver->settle();
  auto noSignUp = VDLoginViewController::controller();
  noSignUp->setShowRegisterButtons(false);
  home->presentViewController(NavigationController::withRoot(noSignUp), false);
  driver->settle();
  EXPECT_FALSE(driver->tap(kVDLoginRegisterAccessibilityId));
}
