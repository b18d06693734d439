#include "KeltoSDK/LibraryComponents/Login/VDLoginRegisterSelectionViewController.h"

#include <algorithm>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginUtils.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginViewController.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "UI/Application/Application.h"
#include "UI/Views/Retained.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Buttons/VDButtonStylesFactory.h"
#include "VDUI/Extensions/VDColorExtensions.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;
using platform::Rect;
using platform::Ref;

VD_REGISTER_CLASS(VDLoginRegisterSelectionViewController, VDLoginBaseViewController);

namespace {
constexpr double kMargin = 16;
constexpr double kSpacing = 12;
constexpr double kButtonHeight = 48;
constexpr double kMessageHeight = 40;
constexpr double kSummaryHeight = 80;
constexpr double kTermsHeight = 60;
}  // namespace

VDLoginRegisterSelectionViewController::VDLoginRegisterSelectionViewController()
    : messageLabel_(std::make_shared<platform::Label>()),
      registerFacebookButton_(std::make_shared<VDButton>()),
      registerEmailButton_(std::make_shared<VDButton>()),
      signInButton_(std::make_shared<VDButton>()),
      summaryContractWebview_(std::make_shared<platform::WebView>()),
      termsAndConditionsWebview_(std::make_shared<platform::WebView>()) {
  bottomSummaryContractConstraint_ =
      LayoutConstraint::make(messageLabel_, LayoutAttribute::Top, LayoutRelation::Equal, summaryContractWebview_,
                             LayoutAttribute::Bottom, 1, kSpacing);
  widthSummaryContractConstraint_ = LayoutConstraint::makeConstant(summaryContractWebview_, LayoutAttribute::Width, 0);
  // The summary takes the width of the screen minus the margins; the constant is set once the view has a size.
  bottomFacebookButtonConstraint_ =
      LayoutConstraint::make(registerEmailButton_, LayoutAttribute::Top, LayoutRelation::Equal, registerFacebookButton_,
                             LayoutAttribute::Bottom, 1, kSpacing);
  facebookButtonHeightConstraint_ =
      LayoutConstraint::makeConstant(registerFacebookButton_, LayoutAttribute::Height, kButtonHeight);
  topSignInButtonConstraint_ = LayoutConstraint::make(signInButton_, LayoutAttribute::Top, LayoutRelation::Equal,
                                                      registerEmailButton_, LayoutAttribute::Bottom, 1, kSpacing);
  signInButtonHeightConstraint_ = LayoutConstraint::makeConstant(signInButton_, LayoutAttribute::Height, kButtonHeight);
  // Set before the view loads, so that the page track carries it.
  setScreenName(kVDLoginNewUserScreenName);
}

Ref<VDLoginRegisterSelectionViewController> VDLoginRegisterSelectionViewController::controller() {
  return std::make_shared<VDLoginRegisterSelectionViewController>();
}

void VDLoginRegisterSelectionViewController::initWithDictionary(const platform::json::Object& parameters) {
  VDLoginBaseViewController::initWithDictionary(parameters);
  const auto* query = vd_dictionaryForKey(parameters, kVDCommonRouteQueryKey);
  if (query && vd_objectForKey(query, kVDLoginShowLoginButtonQueryParams)) {
    showLoginButton_ = vd_boolForKey(query, kVDLoginShowLoginButtonQueryParams);
  }
}

bool VDLoginRegisterSelectionViewController::shouldShowFacebookButton() {
  return VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId(
      VDCoreUserDefaults::coreUserDefaults()->siteId());
}

bool VDLoginRegisterSelectionViewController::shouldShowSummaryContract() {
  return VDLoginUtils::loginRegisterSelectionShouldShowSummaryContractForSiteId(
      VDCoreUserDefaults::coreUserDefaults()->siteId());
}

void VDLoginRegisterSelectionViewController::wire(const Ref<VDButton>& button,
                                                  void (VDLoginRegisterSelectionViewController::*action)()) {
  platform::Weak<VDLoginRegisterSelectionViewController> weak =
      platform::retained<VDLoginRegisterSelectionViewController>(this);
  button->addAction(platform::ControlEvent::TouchUpInside, [weak, action](platform::Control&) {
    if (auto screen = weak.lock()) ((*screen).*action)();
  });
}

void VDLoginRegisterSelectionViewController::viewDidLoad() {
  VDLoginBaseViewController::viewDidLoad();
  auto root = view();
  for (const Ref<platform::View>& part :
       std::initializer_list<Ref<platform::View>>{summaryContractWebview_, messageLabel_, registerFacebookButton_,
                                                  registerEmailButton_, signInButton_, termsAndConditionsWebview_}) {
    root->addSubview(part);
  }
  root->addConstraints({bottomSummaryContractConstraint_, bottomFacebookButtonConstraint_, topSignInButtonConstraint_});
  summaryContractWebview_->addConstraint(widthSummaryContractConstraint_);
  registerFacebookButton_->addConstraint(facebookButtonHeightConstraint_);
  signInButton_->addConstraint(signInButtonHeightConstraint_);
  widthSummaryContractConstraint_->setConstant(std::max(0.0, root->frame().width() - 2 * kMargin));
  loaded_ = true;

  setTitle(VDLoginLocalizedString("Bienvenido"));
  root->setBackgroundColor(vd_iOS7TableViewBackgroundColor());
  messageLabel_->setText(VDLoginLocalizedString("LOGIN_REGISTER_SELECTION_LABEL"));
  messageLabel_->setNumberOfLines(0);
  setUpNavigationBar();
  setUpRegisterFacebookButton();
  setUpRegisterEmailButton();
  setUpSignInButton();
  setUpSummaryContract();
  setUpTermsAndConditions();
  layoutSubviewsOfRoot();
}

void VDLoginRegisterSelectionViewController::setUpNavigationBar() {
  VDLoginBaseViewController::setUpNavigationBar();
  auto self = platform::retained<VDLoginRegisterSelectionViewController>(this);
  auto navigation = navigationController();
  if (!self || !navigation || navigation->viewControllers().size() != 1) return;
  if (navigationItem()->leftBarButtonItem()) return;
  platform::Weak<VDLoginRegisterSelectionViewController> weak = self;
  auto cancelItem = platform::BarButtonItem::withTitle(
      VDLoginLocalizedString("Cancel"), platform::BarButtonStyle::Plain, [weak](platform::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->cancel();
      });
  cancelItem->setTintColor(vd_textNavigationBarColor());
  cancelItem->setAccessibilityIdentifier(kVDLoginRegisterCancelAccessibilityId);
  navigationItem()->setLeftBarButtonItem(cancelItem);
}

void VDLoginRegisterSelectionViewController::setUpRegisterFacebookButton() {
  if (shouldShowFacebookButton()) {
    registerFacebookButton_->setConfig(VDButtonStylesFactory::configForButtonType(0));
    registerFacebookButton_->setAlpha(1);
  } else {
    bottomFacebookButtonConstraint_->setConstant(0);
    facebookButtonHeightConstraint_->setConstant(0);
    registerFacebookButton_->setAlpha(0);
  }
  registerFacebookButton_->setButtonTitle(VDLoginLocalizedString("LOGIN_REGISTER_CHOSER_FACEBOOK_BUTTON_TITLE"));
  VDTestHelper::setAccessibilityIdForView(kVDLoginRegisterFacebookAccessibilityId, registerFacebookButton_);
  wire(registerFacebookButton_, &VDLoginRegisterSelectionViewController::registerFacebookPressed);
}

void VDLoginRegisterSelectionViewController::setUpRegisterEmailButton() {
  registerEmailButton_->setConfig(VDButtonStylesFactory::configForButtonType(shouldShowFacebookButton() ? 1 : 0));
  registerEmailButton_->setButtonTitle(VDLoginLocalizedString("LOGIN_REGISTER_CHOSER_REGISTER_EMAIL"));
  VDTestHelper::setAccessibilityIdForView(kVDLoginRegisterEmailAccessibilityId, registerEmailButton_);
  wire(registerEmailButton_, &VDLoginRegisterSelectionViewController::registerEmailPressed);
}

void VDLoginRegisterSelectionViewController::setUpSignInButton() {
  if (showLoginButton_) {
    signInButton_->setConfig(VDButtonStylesFactory::configForButtonType(shouldShowFacebookButton() ? 2 : 1));
    signInButton_->setAlpha(1);
  } else {
    topSignInButtonConstraint_->setConstant(0);
    signInButtonHeightConstraint_->setConstant(0);
    signInButton_->setAlpha(0);
  }
  signInButton_->setButtonTitle(VDLoginLocalizedString("LOGIN_REGISTER_CHOSER_LOGIN"));
  VDTestHelper::setAccessibilityIdForView(kVDLoginAlreadyHaveAccountAccessibilityId, signInButton_);
  wire(signInButton_, &VDLoginRegisterSelectionViewController::signInPressed);
}

void VDLoginRegisterSelectionViewController::setUpSummaryContract() {
  if (!shouldShowSummaryContract()) {
    bottomSummaryContractConstraint_->setConstant(0);
    widthSummaryContractConstraint_->setConstant(0);
    summaryContractWebview_->setHidden(true);
    return;
  }
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto html = VDLoginLocalizedString("REGISTER_SUMMARY_CONTRACT_HTML_" + siteId);
  summaryContractWebview_->setNavigationDelegate(std::static_pointer_cast<platform::WebViewNavigationDelegate>(
      platform::retained<VDLoginRegisterSelectionViewController>(this)));
  summaryContractWebview_->setHidden(false);
  summaryContractWebview_->loadHTMLString(html);
}

void VDLoginRegisterSelectionViewController::setUpTermsAndConditions() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto html = VDLoginLocalizedString("LOGIN_REGISTER_CHOSER_HTML_" + siteId);
  termsAndConditionsWebview_->setNavigationDelegate(std::static_pointer_cast<platform::WebViewNavigationDelegate>(
      platform::retained<VDLoginRegisterSelectionViewController>(this)));
  termsAndConditionsWebview_->loadHTMLString(html);
}

void VDLoginRegisterSelectionViewController::layoutSubviewsOfRoot() {
  if (!loaded_) return;
  auto root = view();
  double width = std::max(0.0, root->frame().width() - 2 * kMargin);
  double y = kMargin;
  bool summary = !summaryContractWebview_->isHidden();
  summaryContractWebview_->setFrame(Rect(kMargin, y, summary ? width : 0, summary ? kSummaryHeight : 0));
  y += summary ? kSummaryHeight : 0;
  y += bottomSummaryContractConstraint_->effectiveConstant();
  messageLabel_->setFrame(Rect(kMargin, y, width, kMessageHeight));
  y += kMessageHeight + kSpacing;
  double facebookHeight = facebookButtonHeightConstraint_->effectiveConstant();
  registerFacebookButton_->setFrame(Rect(kMargin, y, width, facebookHeight));
  y += facebookHeight + bottomFacebookButtonConstraint_->effectiveConstant();
  registerEmailButton_->setFrame(Rect(kMargin, y, width, kButtonHeight));
  y += kButtonHeight + topSignInButtonConstraint_->effectiveConstant();
  double signInHeight = signInButtonHeightConstraint_->effectiveConstant();
  signInButton_->setFrame(Rect(kMargin, y, width, signInHeight));
  y += signInHeight + kSpacing;
  termsAndConditionsWebview_->setFrame(Rect(kMargin, y, width, kTermsHeight));
}

// --- Actions ----------------------------------------------------------------------------------------------------

void VDLoginRegisterSelectionViewController::signInPressed() {
  auto login = VDLoginViewController::controller();
  login->setShowRegisterButtons(false);
  if (auto navigation = navigationController()) navigation->pushViewController(login, true);
}

void VDLoginRegisterSelectionViewController::registerEmailPressed() {
  if (auto url = platform::Url::parse("kelto://register/mail")) pushViewControllerForURLAnimated(*url, true);
}

void VDLoginRegisterSelectionViewController::registerFacebookPressed() {
  if (auto url = platform::Url::parse("kelto://register/facebook")) pushViewControllerForURLAnimated(*url, true);
}

void VDLoginRegisterSelectionViewController::cancel() {
  vd_dismissLoginViewControllerAnimatedCompletion(platform::retained<platform::ViewController>(this), true, {});
  platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginCanceledNotification);
}

// --- Web views ----------------------------------------------------------------------------------------------------

void VDLoginRegisterSelectionViewController::decidePolicyForNavigationAction(
    platform::WebView&, const platform::NavigationAction& action,
    std::function<void(platform::NavigationActionPolicy)> decisionHandler) {
  if (action.navigationType == platform::NavigationType::Other) {
    decisionHandler(platform::NavigationActionPolicy::Allow);
    return;
  }
  // A tapped link of the two texts never navigates inside the app.
  platform::Application::shared()->openURL(action.request.url);
  decisionHandler(platform::NavigationActionPolicy::Cancel);
}

void VDLoginRegisterSelectionViewController::didFinishNavigation(platform::WebView& webView) {
  webView.evaluateJavaScript(kVDLoginWebViewMarginScript);
}
