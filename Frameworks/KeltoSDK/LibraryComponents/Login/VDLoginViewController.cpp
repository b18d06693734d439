#include "KeltoSDK/LibraryComponents/Login/VDLoginViewController.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericBannerErrorView.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginPresenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginRBAWebViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginTrackingUtils.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUserDefaults.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUtils.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Keyboard/Keyboard.h"
#include "UI/Views/Retained.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNotifications/Devices/VDDeviceUserDefaults.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::Ref;

VD_REGISTER_CLASS(VDLoginViewController, VDLoginBaseViewController);

namespace {

std::string trimmed(const std::string& text) {
  auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

void post(const std::string& name) { platform::NotificationCenter::defaultCenter()->postNotificationName(name); }

}  // namespace

VDLoginViewController::VDLoginViewController()
    : firstCell_(VDLoginTextFieldTableViewCell::cell()),
      secondCell_(VDLoginTextFieldTableViewCell::cell()),
      errorSetter_(std::make_shared<VDLoginErrorSetter>()) {
  firstCell_->setSelectionStyle(platform::CellSelectionStyle::None);
  auto user = firstCell_->textfield();
  user->setPlaceholder(VDLoginLocalizedString(kUsernamePlaceholder));
  user->setReturnKeyType(platform::ReturnKeyType::Next);
  user->setKeyboardType(platform::KeyboardType::EmailAddress);
  addSeparatorLineToView(firstCell_->contentView());

  auto password = secondCell_->textfield();
  password->setShowHideButtonWithSecureInput(true);
  secondCell_->setSelectionStyle(platform::CellSelectionStyle::None);
  password->setReturnKeyType(platform::ReturnKeyType::Done);
  // The password field's placeholder text lives under this key.
  password->setPlaceholder(VDLoginLocalizedString("LOGIN_PASSWORD_ERROR"));

  username_ = VDLoginUserDefaults::loginUserDefaults()->username();
  VDTestHelper::setAccessibilityIdForView(kVDLoginUsernameAccessibilityId, user);
  VDTestHelper::setAccessibilityIdForView(kVDLoginPasswordAccessibilityId, password);
  setScreenName(kVDLoginScreenName);
}

Ref<VDLoginViewController> VDLoginViewController::controller() { return std::make_shared<VDLoginViewController>(); }

Ref<VDLoginViewController> VDLoginViewController::selfRef() { return platform::retained<VDLoginViewController>(this); }

void VDLoginViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDLoginBaseViewController::initWithDictionary(parameters);
  const auto* query = vd_dictionaryForKey(parameters, kVDCommonRouteQueryKey);
  if (!query) return;
  if (auto name = vd_stringForKey(query, kUsernameQueryParams)) username_ = *name;
  if (vd_objectForKey(query, kShowRegisterButtonQueryParams)) {
    showRegisterButtons_ = vd_boolForKey(query, kShowRegisterButtonQueryParams);
  }
}

// --- View ------------------------------------------------------------------------------------------------------

void VDLoginViewController::addSeparatorLineToView(const Ref<platform::View>& view) {
  // "H:|-0-[lineSeparator]-0-|" and "V:[lineSeparator(1)]-1-|".
  auto line = std::make_shared<platform::View>(platform::Rect(0, kVDLoginFieldBoxHeight - 2, view->frame().width(), 1));
  line->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  line->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth | platform::Autoresizing::kFlexibleTopMargin);
  view->addSubview(line);
  using platform::LayoutAttribute;
  using platform::LayoutConstraint;
  using platform::LayoutRelation;
  view->addConstraints({
      LayoutConstraint::make(line, LayoutAttribute::Leading, LayoutRelation::Equal, view, LayoutAttribute::Leading),
      LayoutConstraint::make(view, LayoutAttribute::Trailing, LayoutRelation::Equal, line, LayoutAttribute::Trailing),
      LayoutConstraint::makeConstant(line, LayoutAttribute::Height, 1),
      LayoutConstraint::make(view, LayoutAttribute::Bottom, LayoutRelation::Equal, line, LayoutAttribute::Bottom, 1, 1),
  });
}

void VDLoginViewController::viewDidLoad() {
  VDLoginBaseViewController::viewDidLoad();
  auto self = selfRef();
  platform::Weak<VDLoginViewController> weak = self;
  auto root = view();
  root->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  setTitle(VDLoginLocalizedString("Bienvenido"));

  footerView_ = VDLoginFooterView::viewWithRegisterButtons(showRegisterButtons_);
  auto wire = [weak](const Ref<VDButton>& button, void (VDLoginViewController::*action)()) {
    button->addAction(platform::ControlEvent::TouchUpInside, [weak, action](platform::Control&) {
      if (auto screen = weak.lock()) ((*screen).*action)();
    });
  };
  wire(footerView_->signInButton(), &VDLoginViewController::mustSignIn);
  wire(footerView_->forgotPasswordButton(), &VDLoginViewController::forgotPassword);
  wire(footerView_->registerButton(), &VDLoginViewController::mustRegister);

  allCells_ = {firstCell_, secondCell_, footerView_};
  tableView_ =
      std::make_shared<platform::TableView>(platform::Rect(0, 0, root->frame().width(), root->frame().height()));
  tableView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  tableView_->setBackgroundColor(platform::Color::clear());
  tableView_->setAccessibilityIdentifier(kVDLoginTableAccessibilityId);
  tableView_->setDataSource(std::static_pointer_cast<platform::TableViewDataSource>(self));
  tableView_->setDelegate(std::static_pointer_cast<platform::TableViewDelegate>(self));
  root->addSubview(tableView_);
  firstCell_->textfield()->setDelegate(std::static_pointer_cast<platform::TextInputDelegate>(self));
  secondCell_->textfield()->setDelegate(std::static_pointer_cast<platform::TextInputDelegate>(self));

  auto navigation = navigationController();
  if (navigation && !navigation->viewControllers().empty() && navigation->viewControllers().front() == self) {
    auto cancelItem = platform::BarButtonItem::withTitle(
        VDLoginLocalizedString("Cancel"), platform::BarButtonStyle::Plain, [weak](platform::BarButtonItem&) {
          if (auto screen = weak.lock()) screen->cancel();
        });
    cancelItem->setTintColor(vd_textNavigationBarColor());
    cancelItem->setAccessibilityIdentifier(kVDLoginCancelAccessibilityId);
    navigationItem()->setLeftBarButtonItem(cancelItem);
  }
  if (username_) firstCell_->textfield()->setText(*username_);
}

void VDLoginViewController::viewWillAppear(bool animated) {
  VDLoginBaseViewController::viewWillAppear(animated);
  focusField();
  auto self = selfRef();
  platform::Weak<VDLoginViewController> weak = self;
  auto center = platform::NotificationCenter::defaultCenter();
  center->removeObserver(this);
  center->addObserver(self, platform::kKeyboardWillShowNotification, [weak](const platform::Notification& note) {
    if (auto screen = weak.lock()) screen->willShowKeyboard(note);
  });
  center->addObserver(self, platform::kKeyboardWillHideNotification, [weak](const platform::Notification& note) {
    if (auto screen = weak.lock()) screen->willHideKeyboard(note);
  });
  VDLoginTrackingUtils::trackLoginForm();
}

void VDLoginViewController::viewDidAppear(bool animated) {
  VDLoginBaseViewController::viewDidAppear(animated);
  // A presented form is in its window only now: take the focus here when viewWillAppear could not.
  auto user = firstCell_->textfield();
  auto password = secondCell_->textfield();
  if (!user->isFirstResponder() && !password->isFirstResponder()) focusField();
}

void VDLoginViewController::focusField() {
  // The rows join the table's tree when it lays them out.
  if (tableView_) tableView_->layoutIfNeeded();
  if (auto field = textfieldToBecomeFirstResponder()) field->becomeFirstResponder();
}

void VDLoginViewController::viewWillDisappear(bool animated) {
  VDLoginBaseViewController::viewWillDisappear(animated);
  firstCell_->textfield()->resignFirstResponder();
  secondCell_->textfield()->resignFirstResponder();
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDLoginViewController::willShowKeyboard(const platform::Notification& notification) {
  auto frame = platform::keyboardFrame(notification.userInfo, platform::kKeyboardFrameEndUserInfoKey);
  if (!frame || !tableView_) return;
  tableView_->setContentInset(platform::EdgeInsets{0, 0, frame->height(), 0});
}

void VDLoginViewController::willHideKeyboard(const platform::Notification&) {
  if (tableView_) tableView_->setContentInset(platform::EdgeInsets{0, 0, 0, 0});
}

Ref<VDLoginTextField> VDLoginViewController::textfieldToBecomeFirstResponder() const {
  return firstCell_->textfield()->text().empty() ? firstCell_->textfield() : secondCell_->textfield();
}

bool VDLoginViewController::shouldReturn(platform::TextInputView& input) {
  if (&input == firstCell_->textfield().get()) {
    secondCell_->textfield()->becomeFirstResponder();
    return false;
  }
  if (&input == secondCell_->textfield().get()) {
    mustSignIn();
    return true;
  }
  return true;
}

// --- Table -----------------------------------------------------------------------------------------------------

int VDLoginViewController::numberOfRowsInSection(platform::TableView&, int) {
  return static_cast<int>(allCells_.size());
}

Ref<platform::TableViewCell> VDLoginViewController::cellForRowAt(platform::TableView&,
                                                                 const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(allCells_.size())) return nullptr;
  return allCells_[indexPath.row];
}

std::optional<double> VDLoginViewController::heightForRowAt(platform::TableView& table,
                                                            const platform::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(allCells_.size())) return std::nullopt;
  return allCells_[indexPath.row]->sizeThatFits(platform::Size{table.frame().width(), platform::kUnlimited}).height + 1;
}

void VDLoginViewController::willDisplayCell(platform::TableView&, platform::TableViewCell& cell,
                                            const platform::IndexPath&) {
  cell.setSeparatorInset(platform::EdgeInsets{0, 0, 0, 0});
  cell.setLayoutMargins(platform::EdgeInsets{0, 0, 0, 0});
}

// --- Form ------------------------------------------------------------------------------------------------------

std::string VDLoginViewController::getUsername() const { return trimmed(firstCell_->textfield()->text()); }

std::string VDLoginViewController::getPassword() const { return secondCell_->textfield()->text(); }

bool VDLoginViewController::usernameIsEmailAddress() const { return getUsername().find('@') != std::string::npos; }

bool VDLoginViewController::isValidForm() {
  bool userFilled = !getUsername().empty();
  bool passwordFilled = !trimmed(getPassword()).empty();
  if (userFilled) {
    errorSetter_->hideErrorOfView(firstCell_);
  } else {
    errorSetter_->setErrorInView(VDLoginLocalizedString("LOGIN_BLANK_ERROR"), firstCell_);
  }
  if (passwordFilled) {
    errorSetter_->hideErrorOfView(secondCell_);
  } else {
    errorSetter_->setErrorInView(VDLoginLocalizedString("LOGIN_BLANK_ERROR"), secondCell_);
  }
  if (tableView_) tableView_->reloadData();
  return userFilled && passwordFilled;
}

// --- Signing in ------------------------------------------------------------------------------------------------

VDAuthenticationSuccessBlock VDLoginViewController::successBlock(uint64_t attempt) {
  auto self = selfRef();
  return [self, attempt](const Ref<const VDSession>&) {
    if (attempt != self->attempt_) return;
    self->attemptInFlight_ = false;
    VDLoginTrackingUtils::trackAuthenticationSuccess();
    vd_hideLoadingMessage(self);
    self->loginFinished();
  };
}

VDAuthenticationFailureBlock VDLoginViewController::failureBlock(uint64_t attempt) {
  auto self = selfRef();
  return [self, attempt](int errorType) {
    if (attempt != self->attempt_) return;
    self->attemptInFlight_ = false;
    // An error is shown on this screen: bring it back from a recovery page still above it.
    if (auto navigation = self->navigationController(); navigation && navigation->topViewController() != self) {
      navigation->popToViewController(self, true);
    }
    self->showError(errorType);
  };
}

VDAuthenticationTransactionBlock VDLoginViewController::transactionBlock(uint64_t attempt) {
  auto self = selfRef();
  return [self, attempt](const std::string& url, const std::string& transactionId) {
    if (attempt != self->attempt_) return;
    self->attemptInFlight_ = false;
    vd_hideLoadingMessage(self);
    self->showRBAWithTransactionURLTransactionId(url, transactionId);
    VDLoginUserDefaults::loginUserDefaults()->setUsername(self->getUsername());
  };
}

void VDLoginViewController::mustSignIn() {
  // One attempt at a time: the form is covered by the loading message until the answer.
  if (attemptInFlight_) return;
  vd_dismissAllGenericErrors();
  if (!isValidForm()) {
    VDLoginTrackingUtils::trackAuthenticationFailure(kVDLoginFailureEmptyCredentials);
    return;
  }
  vd_showCommonLoadingMessage(selfRef());
  VDLoginTrackingUtils::trackAuthenticationAttempt();
  uint64_t attempt = ++attempt_;
  attemptInFlight_ = true;
  VDAuthenticationManager::sharedInstance()
      ->createSessionWithNicknamePasswordNotificationTokenSuccessFailureAuthenticationByTransaction(
          getUsername(), getPassword(), VDDeviceUserDefaults::deviceUserDefaults()->notificationsToken(),
          successBlock(attempt), failureBlock(attempt), transactionBlock(attempt));
}

void VDLoginViewController::showError(int errorType) {
  vd_hideLoadingMessage(selfRef());
  switch (errorType) {
    case VDAuthenticationErrorTypeInvalidPassword:
      invalidPasswordError();
      break;
    case VDAuthenticationErrorTypeUserNotFound:
      userNotFoundError();
      break;
    case VDAuthenticationErrorTypeAttemptsExceeded:
      attempsExceededError();
      break;
    case VDAuthenticationErrorTypeConnectionError:
      connectionError();
      break;
    default:
      unknownError();
      break;
  }
}

void VDLoginViewController::showFieldError(const std::string& reason, const std::string& messageKey,
                                           const Ref<VDLoginTextFieldTableViewCell>& row) {
  VDLoginTrackingUtils::trackAuthenticationFailure(reason);
  errorSetter_->setErrorInView(VDLoginLocalizedString(messageKey), row);
  if (tableView_) tableView_->reloadData();
}

void VDLoginViewController::invalidPasswordError() {
  showFieldError(kVDLoginFailureInvalidPassword, "LOGIN_PASS_ERROR", secondCell_);
}

void VDLoginViewController::userNotFoundError() {
  showFieldError(kVDLoginFailureUserNotFound, usernameIsEmailAddress() ? "LOGIN_EMAIL_ERROR" : "LOGIN_USER_ERROR",
                 firstCell_);
}

void VDLoginViewController::attempsExceededError() {
  showFieldError(kVDLoginFailureAttemptsExceeded, "LOGIN_TOO_MANY_TRIES_ERROR", firstCell_);
}

void VDLoginViewController::unknownError() {
  showFieldError(kVDLoginFailureUnknownError, "LOGIN_UNKNOWN_ERROR", secondCell_);
}

void VDLoginViewController::connectionError() {
  VDLoginTrackingUtils::trackAuthenticationFailure(kVDLoginFailureConnectionError);
  auto banner = VDGenericBannerErrorView::smallGenericErrorView();
  banner->setConnectionError();
  platform::Weak<VDLoginViewController> weak = selfRef();
  banner->setActionButtonBlock([weak] {
    if (auto screen = weak.lock()) {
      screen->vd_dismissAllGenericErrors();
      screen->mustSignIn();
    }
  });
  vd_presentGenericErrorAnimated(banner, true);
}

void VDLoginViewController::loginFinished() {
  VDLoginUserDefaults::loginUserDefaults()->setUsername(getUsername());
  vd_dismissLoginViewControllerAnimatedCompletion(selfRef(), true, [] { post(VDRestClientLoginEndedNotification); });
}

void VDLoginViewController::cancel() {
  // The user gave up: a sign-in still on its way no longer ends this login.
  ++attempt_;
  attemptInFlight_ = false;
  vd_hideLoadingMessage(selfRef());
  vd_dismissLoginViewControllerAnimatedCompletion(selfRef(), true, [] {
    post(VDRestClientLoginCanceledNotification);
    post(kVDRegistrationFlowCleanConfigurationNotification);
  });
}

void VDLoginViewController::showRBAWithTransactionURLTransactionId(const std::string& url,
                                                                   const std::string& transactionId) {
  auto self = selfRef();
  auto rba = VDLoginPresenter::sharedInstance()->rbaViewControllerForURLStringWithTransactionId(url, transactionId);
  rba->attachLoginDelegate(self);
  rba->loadWebView();
  if (auto navigation = navigationController()) navigation->pushViewController(rba, true);
}

// --- Password recovery and sign-up ----------------------------------------------------------------------------

void VDLoginViewController::forgotPassword() {
  VDLoginTrackingUtils::trackAccountRecovery();
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  auto address = VDLoginUtils::forgetPasswordURLForSiteAndUsername(siteId, getUsername());
  if (!address) {
    // Without a recovery page for the site there is nothing to open: say so instead of doing nothing.
    auto banner = VDGenericBannerErrorView::smallGenericErrorView();
    banner->setServiceError();
    banner->setActionButtonHidden(true);
    vd_presentGenericErrorAnimated(banner, true);
    return;
  }
  auto recovery =
      VDNativeWebViewController::controllerWithURLCallbacksStackMode<VDLoginAccountRecoveryWebViewController>(
          address->absoluteString(),
          std::vector<std::string>{kVDLoginRecoverySuccessCallback, kVDLoginRecoveryFailureCallback}, false);
  recovery->setDelegate(std::static_pointer_cast<VDLoginAccountRecoveryControllerDelegate>(selfRef()));
  recovery->loadWebView();
  if (auto navigation = navigationController()) navigation->pushViewController(recovery, true);
}

void VDLoginViewController::webViewAccountRecoveryCompletesSuccessfully(const std::string& oneTimePassword) {
  uint64_t attempt = ++attempt_;
  attemptInFlight_ = true;
  VDAuthenticationManager::sharedInstance()->createSessionWithOneTimePasswordSuccessFailureAuthenticationByTransaction(
      oneTimePassword, successBlock(attempt), failureBlock(attempt), transactionBlock(attempt));
}

void VDLoginViewController::webViewAccountRecoveryCompletesWithFailure() {
  auto self = selfRef();
  // The recovery page stays above this screen with its loading message: come back here to show the error.
  if (auto navigation = navigationController(); navigation && navigation->topViewController() != self) {
    navigation->popToViewController(self, true);
  }
  vd_hideLoadingMessage(self);
  unknownError();
}

void VDLoginViewController::mustRegister() {
  VDLoginTrackingUtils::trackRegistration();
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  if (auto url = platform::Url::parse("kelto://registration?site_id=" +
                                      platform::percentEncode(siteId, platform::Allowed::QueryValue))) {
    pushViewControllerForURL(*url);
  }
}
