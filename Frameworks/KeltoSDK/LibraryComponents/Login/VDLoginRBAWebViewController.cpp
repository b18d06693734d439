#include "KeltoSDK/LibraryComponents/Login/VDLoginRBAWebViewController.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginDismiss.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginLocalizable.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginViewController.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Views/Retained.h"
#include "VDAuthentication/Manager/VDAuthenticationManager.h"
#include "VDNetworking/Session/VDRestClientManager.h"

using platform::Ref;

VD_REGISTER_CLASS(VDLoginRBAWebViewController, VDNativeWebViewController);

void VDLoginRBAWebViewController::viewDidLoad() {
  VDNativeWebViewController::viewDidLoad();
  setTitle(VDLoginLocalizedString("LOGIN_RBA_TITLE"));
}

Ref<VDAuthenticationManager> VDLoginRBAWebViewController::authenticationManager() {
  return VDAuthenticationManager::sharedInstance();
}

void VDLoginRBAWebViewController::closeView() {
  auto self = platform::retained<VDLoginRBAWebViewController>(this);
  if (!self) return;
  vd_showCommonLoadingMessage(self);
  uint64_t attempt = ++attempt_;
  // The callbacks hold the screen until the answer arrives.
  authenticationManager()->createSessionWithTransactionIdSuccessFailureAuthenticationByTransaction(
      transactionId_.value_or(""),
      [self, attempt](const Ref<const VDSession>&) {
        if (attempt == self->attempt_) self->loginFinished();
      },
      [self, attempt](int errorType) {
        if (attempt == self->attempt_) self->showError(errorType);
      },
      [self, attempt](const std::string& url, const std::string& transactionId) {
        if (attempt == self->attempt_) self->showValidationURLTransactionId(url, transactionId);
      });
}

void VDLoginRBAWebViewController::loginFinished() {
  auto self = platform::retained<platform::ViewController>(this);
  vd_hideLoadingMessage(self);
  vd_dismissLoginViewControllerAnimatedCompletion(self, true, [] {
    platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientLoginEndedNotification);
  });
}

void VDLoginRBAWebViewController::showError(int errorType) {
  vd_hideLoadingMessage(platform::retained<platform::ViewController>(this));
  bool credentialError = errorType >= 0 && errorType <= 8 && errorType != VDAuthenticationErrorTypeConnectionError;
  if (credentialError && loginDelegate_) {
    auto login = loginDelegate_;
    login->showError(errorType);
    if (auto navigation = navigationController()) navigation->popToViewController(login, true);
    return;
  }
  showFullScreenGenericError(errorType);
}

void VDLoginRBAWebViewController::showFullScreenGenericError(int errorType) {
  auto errorView = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
  VDTestHelper::setAccessibilityIdForView(kVDLoginRBAErrorAccessibilityId, errorView);
  if (errorType == VDAuthenticationErrorTypeConnectionError) {
    errorView->setConnectionError();
  } else {
    errorView->setServiceError();
  }
  platform::Weak<VDLoginRBAWebViewController> weak = platform::retained<VDLoginRBAWebViewController>(this);
  errorView->setActionButtonBlock([weak] {
    if (auto screen = weak.lock()) {
      screen->vd_dismissAllGenericErrors();
      screen->closeView();
    }
  });
  vd_presentGenericErrorAnimated(errorView, true);
}

void VDLoginRBAWebViewController::showValidationURLTransactionId(const std::string& url,
                                                                 const std::string& transactionId) {
  vd_hideLoadingMessage(platform::retained<platform::ViewController>(this));
  if (loginDelegate_) loginDelegate_->showRBAWithTransactionURLTransactionId(url, transactionId);
}

void VDLoginRBAWebViewController::nativeWebViewWasCreated(const Ref<VDNativeWebViewController>& screen) {
  if (auto rba = std::dynamic_pointer_cast<VDLoginRBAWebViewController>(screen)) rba->setTransactionId(transactionId_);
}
