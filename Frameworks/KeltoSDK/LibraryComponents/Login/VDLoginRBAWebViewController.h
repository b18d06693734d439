#pragma once
// The risk-based check a sign-in may ask for: the server's page for a transaction. When the page ends (a URL with
// "RBAMobileSuccess" or "RBAMobileFailed", any case) the screen asks the authentication manager for the session of
// its transaction, whatever the string: the server decides. Session: the login flow is dismissed and the login-ended
// notification posted. Credential errors go back to the login screen that pushed this one; connection and other
// errors stay here as a full-screen error whose retry asks again. Another check: the login screen pushes a new one.

#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"

class VDLoginViewController;
class VDAuthenticationManager;

inline const std::string kVDLoginRBASuccessCallback = "RBAMobileSuccess";
inline const std::string kVDLoginRBAFailureCallback = "RBAMobileFailed";
inline const std::string kVDLoginRBAScreenName = "/LOGIN/RBA/";
inline const std::string kVDLoginRBAErrorAccessibilityId = "rba_error_view";

class VDLoginRBAWebViewController : public VDNativeWebViewController {
  VD_OBJECT(VDLoginRBAWebViewController)

 public:
  VDLoginRBAWebViewController() = default;

  const std::optional<std::string>& transactionId() const { return transactionId_; }
  void setTransactionId(std::optional<std::string> transactionId) { transactionId_ = std::move(transactionId); }
  // Held strongly until this screen goes.
  const platform::Ref<VDLoginViewController>& loginDelegate() const { return loginDelegate_; }
  void attachLoginDelegate(const platform::Ref<VDLoginViewController>& login) { loginDelegate_ = login; }

  std::string screenName() override { return kVDLoginRBAScreenName; }
  void closeView() override;
  void nativeWebViewWasCreated(const platform::Ref<VDNativeWebViewController>& screen) override;

  void loginFinished();
  void showError(int errorType);
  void showFullScreenGenericError(int errorType);
  void showValidationURLTransactionId(const std::string& url, const std::string& transactionId);
  platform::Ref<VDAuthenticationManager> authenticationManager();

 protected:
  void viewDidLoad() override;

 private:
  std::optional<std::string> transactionId_;
  platform::Ref<VDLoginViewController> loginDelegate_;
  // The session request in flight: a later one (a retry) supersedes it and its late answer is dropped.
  uint64_t attempt_ = 0;
};
