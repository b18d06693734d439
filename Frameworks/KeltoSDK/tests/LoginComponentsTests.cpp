// The login form's pieces (text field, error setter, footer), the login tracks and the stored user name.
#include <gtest/gtest.h>

#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorSetter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginFooterView.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginTextFieldTableViewCell.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginTrackingUtils.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"
#include "LoginTestSupport.h"
#include "UI/Controls/Label.h"

using platform::Ref;

namespace {

// A host without a bottom constraint: its error is laid by frame.
class FrameHost : public platform::View, public VDLoginErrorSetterProtocol {
 public:
  FrameHost() : box(std::make_shared<platform::View>(platform::Rect(0, 0, 300, 40))) {
    setFrame(platform::Rect(0, 0, 300, 40));
    addSubview(box);
  }
  Ref<platform::View> containerViewForErrorSetter() override { return box; }
  Ref<platform::View> box;
};

double rowHeight(const Ref<platform::View>& row) {
  return row->sizeThatFits(platform::Size{320, platform::kUnlimited}).height;
}

}  // namespace

TEST(LoginErrorSetter, OneErrorPerRowAndHidingRestoresTheRow) {
  auto cell = VDLoginTextFieldTableViewCell::cell();
  cell->setFrame(platform::Rect(0, 0, 320, kVDLoginFieldBoxHeight));
  auto setter = std::make_shared<VDLoginErrorSetter>();
  double plain = rowHeight(cell);
  auto content = cell->contentView();

  setter->hideErrorOfView(cell);  // nothing to hide
  EXPECT_EQ(rowHeight(cell), plain);

  setter->setErrorInView("first message", cell);
  setter->setErrorInView("Check your password.", cell);
  auto errors = content->descendantsOfType<VDLoginErrorView>();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]->errorDescription(), "Check your password.");
  EXPECT_EQ(setter->errorDescriptionOfView(cell), "Check your password.");
  EXPECT_GT(rowHeight(cell), plain);
  // The row's bottom constraint is out while the error shows, and kept by the cache.
  auto& installed = content->constraints();
  EXPECT_EQ(std::count(installed.begin(), installed.end(), cell->bottomConstraint()), 0);
  EXPECT_EQ(VDLoginErrorSetterCache::sharedErrorViewCache()->bottomConstraintFromView(cell), cell->bottomConstraint());

  setter->hideErrorOfView(cell);
  EXPECT_TRUE(content->descendantsOfType<VDLoginErrorView>().empty());
  EXPECT_EQ(std::count(content->constraints().begin(), content->constraints().end(), cell->bottomConstraint()), 1);
  EXPECT_EQ(content->constraints().size(), 1u);  // the error's own constraints left with it
  EXPECT_EQ(rowHeight(cell), plain);
  EXPECT_FALSE(setter->errorDescriptionOfView(cell));
}

TEST(LoginErrorSetter, FrameLaidErrorsGrowAndShrinkTheHostAlike) {
  auto host = std::make_shared<FrameHost>();
  auto setter = std::make_shared<VDLoginErrorSetter>();
  setter->setErrorInView("Fill in this field.", host);
  auto errors = host->descendantsOfType<VDLoginErrorView>();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]->frame().y(), 40);
  EXPECT_EQ(errors[0]->frame().width(), 300);
  EXPECT_EQ(host->frame().height(), 40 + errors[0]->frame().height());
  setter->setErrorInView("Fill in this field.", host);  // replaces, does not stack
  setter->hideErrorOfView(host);
  EXPECT_EQ(host->frame().height(), 40);

  // A view that cannot carry an error is refused, not crashed on.
  platform::clearFailedAssertions();
  setter->setErrorInView("x", std::make_shared<platform::View>());
  EXPECT_EQ(platform::failedAssertions().size(), 1u);
}

TEST(LoginErrorSetter, TheCacheForgetsHostsThatAreGone) {
  auto setter = std::make_shared<VDLoginErrorSetter>();
  {
    auto host = std::make_shared<FrameHost>();
    setter->setErrorInView("message", host);
    EXPECT_EQ(VDLoginErrorSetterCache::sharedErrorViewCache()->count(), 1u);
  }
  EXPECT_EQ(VDLoginErrorSetterCache::sharedErrorViewCache()->count(), 0u);
  VDLoginErrorSetterCache::sharedErrorViewCache()->setErrorViewOfViewBottomConstraint(
      nullptr, std::make_shared<FrameHost>(), nullptr);
  EXPECT_EQ(VDLoginErrorSetterCache::sharedErrorViewCache()->count(), 0u);
}

TEST(LoginTextField, ShowHideFlipsMaskingAndKeepsTheText) {
  auto field = std::make_shared<VDLoginTextField>();
  EXPECT_FALSE(field->rightView());
  field->setShowHideButtonWithSecureInput(true);
  EXPECT_TRUE(field->isSecureTextEntry());
  auto button = field->showHidePasswordButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(field->rightView(), button);
  EXPECT_EQ(button->title(), "Show");
  EXPECT_EQ(button->frame().width(), kVDLoginShowHideButtonWidth);
  field->setText(" secret ");

  ASSERT_TRUE(button->simulateTap());
  EXPECT_FALSE(field->isSecureTextEntry());
  EXPECT_EQ(button->title(), "Hide");
  EXPECT_EQ(field->text(), " secret ");
  ASSERT_TRUE(button->simulateTap());
  EXPECT_TRUE(field->isSecureTextEntry());
  EXPECT_EQ(button->title(), "Show");
  EXPECT_EQ(field->text(), " secret ");

  field->setShowHideButtonWithSecureInput(false);
  EXPECT_FALSE(field->rightView());
  EXPECT_EQ(field->rightViewMode(), platform::TextFieldViewMode::Never);
  field->setShowHideButtonWithSecureInput(true);
  EXPECT_EQ(field->showHidePasswordButton(), button);  // made once, reused

  // Switching off leaves a right view that is not the button.
  auto other = std::make_shared<platform::View>();
  field->setRightView(other);
  field->setShowHideButtonWithSecureInput(false);
  EXPECT_EQ(field->rightView(), other);
}

TEST(LoginFooter, TheSignUpBoxFollowsTheFlag) {
  auto with = VDLoginFooterView::viewWithRegisterButtons(true);
  auto without = VDLoginFooterView::viewWithRegisterButtons(false);
  EXPECT_FALSE(with->registerButtonsContainer()->isHidden());
  EXPECT_EQ(with->registerHeightConstraint()->constant(), kVDLoginRegisterBoxHeight);
  EXPECT_EQ(with->registerLabel()->text(), "Don't have an account?");
  EXPECT_TRUE(without->registerButtonsContainer()->isHidden());
  EXPECT_EQ(without->registerHeightConstraint()->constant(), 0);
  EXPECT_EQ(rowHeight(with) - rowHeight(without), kVDLoginRegisterBoxHeight);

  struct Expected {
    Ref<VDButton> button;
    int style;
    std::string title;
    std::string id;
  };
  for (const auto& e : {Expected{with->forgotPasswordButton(), 2, "I forgot my password", ""},
                        Expected{with->signInButton(), 0, "Log in", "Ingresar"},
                        Expected{with->registerButton(), 1, "Create account", "register_button"}}) {
    EXPECT_EQ(e.button->style(), e.style) << e.title;
    EXPECT_EQ(e.button->buttonTitle(), e.title);
    EXPECT_EQ(e.button->accessibilityIdentifier(), e.id);
  }
}

TEST(LoginUserDefaults, KeepsTheLastNonEmptyUserName) {
  auto defaults = VDLoginUserDefaults::loginUserDefaults();
  EXPECT_FALSE(defaults->username());
  defaults->setUsername("ana@example.com");
  defaults->setUsername("");
  defaults->setUsername(std::nullopt);
  EXPECT_EQ(defaults->username(), "ana@example.com");
  // The store "login" is shared by every reader.
  EXPECT_EQ(VDLoginUserDefaults().username(), "ana@example.com");
  EXPECT_EQ(VDLoginUserDefaults().identifier(), "login");
}

TEST(LoginTracking, EachStepSendsItsEventWithTheFixedData) {
  VDKeltodata::setTrackerEnabledOnSharedTracker(true);
  VDLoginTrackingUtils::trackLoginForm();
  VDLoginTrackingUtils::trackAuthenticationAttempt();
  VDLoginTrackingUtils::trackAuthenticationSuccess();
  VDLoginTrackingUtils::trackAuthenticationFailure("INVALID_PWD");
  VDLoginTrackingUtils::trackAccountRecovery();
  VDLoginTrackingUtils::trackRegistration();

  auto events = logintest::sentEvents();
  ASSERT_EQ(events.size(), 6u);
  using platform::json::Object;
  EXPECT_EQ(events[0].path, "/login/form");
  EXPECT_EQ(events[0].data, (Object{{"has_error", false}, {"challenge", "pass"}, {"recaptcha", false}}));
  EXPECT_EQ(events[1].path, "/login/auth");
  EXPECT_EQ(events[1].data, (Object{{"is_otp", false}, {"is_admin_otp", false}}));
  EXPECT_EQ(events[2].path, "/login/auth/success");
  EXPECT_EQ(events[2].data,
            (Object{{"is_otp", false}, {"is_admin_otp", false}, {"user_reg_date", ""}, {"challenge", "pass"}}));
  EXPECT_FALSE(events[2].data.contains("user_points"));
  EXPECT_EQ(events[3].path, "/login/auth/failure");
  EXPECT_EQ(events[3].data,
            (Object{{"is_otp", false}, {"is_admin_otp", false}, {"reason", "INVALID_PWD"}, {"challenge", "pass"}}));
  EXPECT_EQ(events[4].path, "/login/recovery");
  EXPECT_TRUE(events[4].data.empty());
  EXPECT_EQ(events[5].path, "/login/registration");
  EXPECT_TRUE(events[5].data.empty());
}
