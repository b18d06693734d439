#pragma once
// What the navigator tasks need of subsystems that have not landed yet, in their least form: the app-rating
// manager's event log, the stored loyalty summary flag, the account-security push payload with a code and the
// account-security notification web screen (a placeholder screen that shows what it was made with).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDNotifications/Notifications/VDNotificationPayload.h"
#include "Vendaro/Placeholders/VDPlaceholderViewController.h"

inline const std::string kVDAppRatingQuestionResponseReceived = "QUESTION_RESPONSE_RECEIVED";

// Records the app-rating events, each with the date it was added, in the order they were added; synchronize saves
// them as the rating prompt's status store.
class VDAppRatingManager : public platform::Object {
  VD_OBJECT(VDAppRatingManager)

 public:
  static platform::Ref<VDAppRatingManager> sharedInstance();
  void addTrack(const std::string& event);
  const std::vector<std::string>& tracks() const { return tracks_; }
  const std::vector<platform::Date>& trackDates() const { return dates_; }

  // Writes the events (name and seconds since 1970) to statusStorePath() on the store's serial queue: atomically,
  // off the main loop, in the order of the calls.
  static void synchronize();
  static platform::files::Path statusStorePath();

  // Shows the store's review prompt over `screen` when the rating rules allow it and the screen's view is in a
  // window, and records that the user was asked. Until the rating rules land they allow one prompt, after a
  // question the user had answered (kVDAppRatingQuestionResponseReceived), per run.
  static void showPromptInViewController(const platform::Ref<platform::ViewController>& screen);
  bool wasPrompted() const { return prompted_; }

 private:
  std::vector<std::string> tracks_;
  std::vector<platform::Date> dates_;
  bool prompted_ = false;
};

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
