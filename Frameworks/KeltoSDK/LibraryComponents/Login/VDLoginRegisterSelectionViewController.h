#pragma once
// The new-user screen: sign up with e-mail, sign up with Facebook (on sites that allow it) or go to the login form,
// over two small web views with the site's contract summary (site "VDB" only) and terms. Route targets: host
// "register" path "/" and host "login" path "/splash"; the query key "show_login_button" read as a boolean can hide
// the login button. As the root of a presented stack it has a cancel button: the login flow is dismissed and
// VDRestClientLoginCanceledNotification posted at once. Links tapped in the two texts open outside the app.
//
// Buttons are styled in the order they show: with Facebook 0, 1, 2; without, e-mail 0 and login 1. A button that
// does not show is collapsed (its constraints 0, alpha 0).

#include <string>

#include "KeltoSDK/LibraryComponents/Login/VDLoginBaseViewController.h"
#include "UI/Controls/Label.h"
#include "UI/Views/LayoutConstraint.h"
#include "UI/Web/WebView.h"
#include "VDUI/Buttons/VDButton.h"

inline const std::string kVDLoginNewUserScreenName = "/LOGIN/NEW_USER/";
inline const std::string kVDLoginRegisterEmailAccessibilityId = "register_with_email_button";
inline const std::string kVDLoginAlreadyHaveAccountAccessibilityId = "already have account";
inline const std::string kVDLoginRegisterFacebookAccessibilityId = "register_with_facebook_button";
inline const std::string kVDLoginRegisterCancelAccessibilityId = "register_cancel";
inline const std::string kVDLoginShowLoginButtonQueryParams = "show_login_button";
inline const std::string kVDLoginWebViewMarginScript =
    "document.body.style.margin='0';document.body.style.padding = '0'";

class VDLoginRegisterSelectionViewController : public VDLoginBaseViewController,
                                               public platform::WebViewNavigationDelegate {
  VD_OBJECT(VDLoginRegisterSelectionViewController)

 public:
  VDLoginRegisterSelectionViewController();
  static platform::Ref<VDLoginRegisterSelectionViewController> controller();
  void initWithDictionary(const platform::json::Object& parameters) override;

  bool showLoginButton() const { return showLoginButton_; }
  void setShowLoginButton(bool show) { showLoginButton_ = show; }

  const platform::Ref<platform::Label>& messageLabel() const { return messageLabel_; }
  const platform::Ref<VDButton>& registerFacebookButton() const { return registerFacebookButton_; }
  const platform::Ref<VDButton>& registerEmailButton() const { return registerEmailButton_; }
  const platform::Ref<VDButton>& signInButton() const { return signInButton_; }
  const platform::Ref<platform::WebView>& summaryContractWebview() const { return summaryContractWebview_; }
  const platform::Ref<platform::WebView>& termsAndConditionsWebview() const { return termsAndConditionsWebview_; }
  const platform::Ref<platform::LayoutConstraint>& bottomSummaryContractConstraint() const {
    return bottomSummaryContractConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& widthSummaryContractConstraint() const {
    return widthSummaryContractConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& bottomFacebookButtonConstraint() const {
    return bottomFacebookButtonConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& facebookButtonHeightConstraint() const {
    return facebookButtonHeightConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& topSignInButtonConstraint() const {
    return topSignInButtonConstraint_;
  }
  const platform::Ref<platform::LayoutConstraint>& signInButtonHeightConstraint() const {
    return signInButtonHeightConstraint_;
  }

  bool shouldShowFacebookButton();
  bool shouldShowSummaryContract();

  // The base screen's bar look, then the cancel button when this screen is alone on its stack.
  void setUpNavigationBar() override;

  void signInPressed();
  void registerEmailPressed();
  void registerFacebookPressed();
  void cancel();

  // platform::WebViewNavigationDelegate: the HTML loads; any other navigation is handed to the platform.
  void decidePolicyForNavigationAction(platform::WebView& webView, const platform::NavigationAction& action,
                                       std::function<void(platform::NavigationActionPolicy)> decisionHandler) override;
  void didFinishNavigation(platform::WebView& webView) override;

  void layoutSubviewsOfRoot();

 protected:
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override { layoutSubviewsOfRoot(); }

 private:
  void setUpRegisterFacebookButton();
  void setUpRegisterEmailButton();
  void setUpSignInButton();
  void setUpSummaryContract();
  void setUpTermsAndConditions();
  void wire(const platform::Ref<VDButton>& button, void (VDLoginRegisterSelectionViewController::*action)());

  bool showLoginButton_ = true;
  bool loaded_ = false;
  platform::Ref<platform::Label> messageLabel_;
  platform::Ref<VDButton> registerFacebookButton_;
  platform::Ref<VDButton> registerEmailButton_;
  platform::Ref<VDButton> signInButton_;
  platform::Ref<platform::WebView> summaryContractWebview_;
  platform::Ref<platform::WebView> termsAndConditionsWebview_;
  platform::Ref<platform::LayoutConstraint> bottomSummaryContractConstraint_;
  platform::Ref<platform::LayoutConstraint> widthSummaryContractConstraint_;
  platform::Ref<platform::LayoutConstraint> bottomFacebookButtonConstraint_;
  platform::Ref<platform::LayoutConstraint> facebookButtonHeightConstraint_;
  platform::Ref<platform::LayoutConstraint> topSignInButtonConstraint_;
  platform::Ref<platform::LayoutConstraint> signInButtonHeightConstraint_;
};
