#pragma once
// The password-recovery page. It ends by navigating to a URL that contains "nativeMobileRecoverySuccess" (with the
// one-time password in its "redirectUrl" query value: "nativeMobileRecoverySuccess?otp=<password>",
// percent-encoded) or "nativeMobileRecoveryFailure". The screen then tells its delegate and stays where it is: the
// delegate decides what follows.

#include <map>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"

inline const std::string kVDLoginRecoverySuccessCallback = "nativeMobileRecoverySuccess";
inline const std::string kVDLoginRecoveryFailureCallback = "nativeMobileRecoveryFailure";

class VDLoginAccountRecoveryControllerDelegate {
 public:
  virtual ~VDLoginAccountRecoveryControllerDelegate() = default;
  virtual void webViewAccountRecoveryCompletesSuccessfully(const std::string& oneTimePassword) = 0;
  // Failure, or success without a password.
  virtual void webViewAccountRecoveryCompletesWithFailure() = 0;
};

class VDLoginAccountRecoveryWebViewController : public VDNativeWebViewController {
  VD_OBJECT(VDLoginAccountRecoveryWebViewController)

 public:
  VDLoginAccountRecoveryWebViewController() = default;

  platform::Ref<VDLoginAccountRecoveryControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(platform::Weak<VDLoginAccountRecoveryControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  void performActionBeforeClosingForCallback(const platform::HttpRequest& request,
                                             const std::string& callback) override;
  // The screen stays: the delegate decides.
  void closeView() override {}

  // The password of a success URL: the "redirectUrl" value split at "="; its first part must be exactly
  // "nativeMobileRecoverySuccess?otp" and the second is the password (a third part is dropped). Else nothing.
  static std::optional<std::string> getOneTimePasswordFromUrlCallback(const platform::HttpRequest& request);
  // The query of `url` by key as written, values decoded. Pairs that are not exactly "key=value", or whose key or
  // value is empty or cannot be decoded, are skipped (the last two are logged, without the URL's query); a later
  // pair replaces an earlier one of the same key.
  static std::map<std::string, std::string> queryForURL(const std::string& url);

 protected:
  void viewDidLoad() override;

 private:
  platform::Weak<VDLoginAccountRecoveryControllerDelegate> delegate_;
};
