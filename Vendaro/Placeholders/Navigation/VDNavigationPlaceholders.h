#pragma once
// What the navigator tasks need of subsystems that have not landed yet, in their least form: the stored loyalty
// summary flag, the account-security push payload with a code and the
// account-security notification web screen (a placeholder screen that shows what it was made with).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

// The rating event of a seller question that was answered.
inline const std::string kVDAppRatingQuestionResponseReceived = "QUESTION_RESPONSE_RECEIVED";

// Whether a loyalty summary is stored (set by the loyalty programme when it saves one).
class VDLoyalSummaryUserInfo : public platform::Object {
  VD_OBJECT(VDLoyalSummaryUserInfo)

 public:
  static platform::Ref<VDLoyalSummaryUserInfo> sharedInstance();
  static bool hasSavedData() { return sharedInstance()->saved_; }
  static void setHasSavedData(bool saved) { sharedInstance()->saved_ = saved; }

 private:
  bool saved_ = false;
};

// An account-security push that carries a verification code.
class VDNotificationSiteSecurityCodePayload : public VDNotificationPayload {
  VD_OBJECT(VDNotificationSiteSecurityCodePayload)

 public:
  const std::optional<std::string>& code() const { return code_; }
  void setCode(std::optional<std::string> code) { code_ = std::move(code); }

 private:
  std::optional<std::string> code_;
};

// The account-security page of a push, in a web screen; its route parameters hold "url", "userId" and "code".
class VDSiteSecurityNotificationWebViewController : public VDPlaceholderViewController {
  VD_OBJECT(VDSiteSecurityNotificationWebViewController)

 public:
  static platform::Ref<VDSiteSecurityNotificationWebViewController> controllerWithURLControllerWithUserIdUserService(
      const std::optional<std::string>& url, const std::optional<std::string>& userId);
  static platform::Ref<VDSiteSecurityNotificationWebViewController>
  controllerWithURLControllerWithCodeControllerWithUserIdUserService(const std::optional<std::string>& url,
                                                                     const std::optional<std::string>& code,
                                                                     const std::optional<std::string>& userId);
};
