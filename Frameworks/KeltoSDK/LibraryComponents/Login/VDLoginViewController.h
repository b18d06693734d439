#pragma once
// The sign-in screen: a form of three rows (user name, password with show/hide, and the buttons footer). It checks
// that both fields are filled, signs in through VDAuthenticationManager and turns each outcome into a field error,
// a connection banner with retry, a risk-based web step (VDLoginRBAWebViewController) or the end of the login
// (the user name is stored, the login dismissed, then VDRestClientLoginEndedNotification). It also leads to password
// recovery (a web page that can end in a sign-in with a one-time password) and to sign-up. Cancel (only when the
// screen is the root of its stack) dismisses the login, then posts VDRestClientLoginCanceledNotification and
// "VDRegistrationFlowCleanConfiguration".
//
// The user name is sent with spaces and tabs trimmed at both ends; the password exactly as typed (a password may
// begin or end with a space). Both count as blank when nothing but spaces and tabs was typed. Only the user name is
// ever stored.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Notifications/NotificationCenter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginAccountRecoveryWebViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginBaseViewController.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginErrorSetter.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginFooterView.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginTextFieldTableViewCell.h"
#include "UI/Lists/TableView.h"
#include "VDAuthentication/Manager/VDAuthenticationManager.h"

inline const std::string VDLoginUserName = "loginNickname";
inline const std::string kUsernamePlaceholder = "LOGIN_USERNAME_PLACEHOLDER";
inline const std::string kPasswordPlaceholder = "LOGIN_PASSWORD_PLACEHOLDER";
inline const std::string kUsernameQueryParams = "username";
inline const std::string kShowRegisterButtonQueryParams = "show_register_button";
inline const std::string kUserChallenge = "user";
inline const std::string kPasswordChallenge = "pass";

inline const std::string kVDRegistrationFlowCleanConfigurationNotification = "VDRegistrationFlowCleanConfiguration";
inline const std::string kVDLoginScreenName = "/LOGIN/MAIN/";
inline const std::string kVDLoginUsernameAccessibilityId = "usuarioTextfield";
inline const std::string kVDLoginPasswordAccessibilityId = "claveTextfield";
inline const std::string kVDLoginCancelAccessibilityId = "login_cancel";
inline const std::string kVDLoginTableAccessibilityId = "login_table";

class VDLoginViewController : public VDLoginBaseViewController,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate,
                              public platform::TextInputDelegate,
                              public VDLoginAccountRecoveryControllerDelegate {
  VD_OBJECT(VDLoginViewController)

 public:
  // Builds the rows; the user name starts as the last stored one.
  VDLoginViewController();
  static platform::Ref<VDLoginViewController> controller();
  // Route parameters: "username" and "show_register_button" of the query override the defaults.
  void initWithDictionary(const platform::json::Object& parameters) override;

  bool showRegisterButtons() const { return showRegisterButtons_; }
  void setShowRegisterButtons(bool show) { showRegisterButtons_ = show; }
  const std::optional<std::string>& username() const { return username_; }
  void setUsername(std::optional<std::string> username) { username_ = std::move(username); }

  const platform::Ref<platform::TableView>& tableView() const { return tableView_; }
  const platform::Ref<VDLoginTextFieldTableViewCell>& firstCell() const { return firstCell_; }
  const platform::Ref<VDLoginTextFieldTableViewCell>& secondCell() const { return secondCell_; }
  const platform::Ref<VDLoginFooterView>& footerView() const { return footerView_; }
  const std::vector<platform::Ref<platform::TableViewCell>>& allCells() const { return allCells_; }
  const platform::Ref<VDLoginErrorSetter>& errorSetter() const { return errorSetter_; }

  // Actions.
  void mustSignIn();
  void forgotPassword();
  void mustRegister();
  void cancel();

  // What the risk-based screen tells its login screen.
  void showError(int errorType);
  void showRBAWithTransactionURLTransactionId(const std::string& url, const std::string& transactionId);

  // VDLoginAccountRecoveryControllerDelegate
  void webViewAccountRecoveryCompletesSuccessfully(const std::string& oneTimePassword) override;
  void webViewAccountRecoveryCompletesWithFailure() override;

  // The user name with spaces and tabs trimmed at both ends; the password as typed.
  std::string getUsername() const;
  std::string getPassword() const;
  bool usernameIsEmailAddress() const;
  bool isValidForm();
  platform::Ref<VDLoginTextField> textfieldToBecomeFirstResponder() const;

  // platform::TableViewDataSource / TableViewDelegate
  int numberOfRowsInSection(platform::TableView& table, int section) override;
  platform::Ref<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                      const platform::IndexPath& indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;
  void willDisplayCell(platform::TableView& table, platform::TableViewCell& cell,
                       const platform::IndexPath& indexPath) override;
  // platform::TextInputDelegate
  bool shouldReturn(platform::TextInputView& input) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void invalidPasswordError();
  void userNotFoundError();
  void attempsExceededError();
  void unknownError();
  void connectionError();
  void loginFinished();
  void showFieldError(const std::string& reason, const std::string& messageKey,
                      const platform::Ref<VDLoginTextFieldTableViewCell>& row);
  void focusField();
  void willShowKeyboard(const platform::Notification& notification);
  void willHideKeyboard(const platform::Notification& notification);
  void addSeparatorLineToView(const platform::Ref<platform::View>& view);
  // The three callbacks of a sign-in attempt. Only the answer of the latest attempt counts.
  VDAuthenticationSuccessBlock successBlock(uint64_t attempt);
  VDAuthenticationFailureBlock failureBlock(uint64_t attempt);
  VDAuthenticationTransactionBlock transactionBlock(uint64_t attempt);
  platform::Ref<VDLoginViewController> selfRef();

  bool showRegisterButtons_ = true;
  platform::Ref<platform::TableView> tableView_;
  platform::Ref<VDLoginTextFieldTableViewCell> firstCell_;
  platform::Ref<VDLoginTextFieldTableViewCell> secondCell_;
  platform::Ref<VDLoginFooterView> footerView_;
  std::vector<platform::Ref<platform::TableViewCell>> allCells_;
  platform::Ref<VDLoginErrorSetter> errorSetter_;
  std::optional<std::string> username_;
  uint64_t attempt_ = 0;
  bool attemptInFlight_ = false;
};
