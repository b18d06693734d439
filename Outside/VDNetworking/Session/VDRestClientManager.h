#pragma once
// The user's sign-in as the networking layer knows it: the app's credentials, the session, and the login
// notifications.
//
// Session storage: the session is kept in <data directory>/Library/VDNetworking/session.json, a file with
// 0600 permissions inside a 0700 folder, written atomically on a background queue after every change, and
// read back when the manager is first made. The access token is a secret: it is never logged and never shown
// by description(). A damaged file reads as no session and is removed.
//
// Notifications (names below), all posted with no object on the default notification centre:
//   VDRestClientNeedsLoginNotification     a request needs a signed-in user (posted once per wait, see
//                                          waitForLogin; the services call it on the main loop);
//   VDRestClientLoginEndedNotification     posted by the login screens when a sign-in succeeded;
//   VDRestClientLoginCanceledNotification  posted by the login screens when the user gave up;
//   VDRestClientDidUserLogoutNotification  posted by logoutUser().
// The manager observes the login-ended and login-cancelled notifications to resume or cancel what waits for
// a login.
//
// Thread safety: every member may be called from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Files/Files.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "VDNetworking/Session/VDSession.h"

inline const std::string VDRestClientNeedsLoginNotification = "VDRestClientNeedsLoginNotification";
inline const std::string VDRestClientLoginEndedNotification = "VDRestClientLoginEndedNotification";
inline const std::string VDRestClientLoginCanceledNotification = "VDRestClientLoginCanceledNotification";
inline const std::string VDRestClientDidUserLogoutNotification = "VDRestClientDidUserLogoutNotification";

class VDRestClientManager : public platform::Object {
  VD_OBJECT(VDRestClientManager)

 public:
  // How a wait for a login ended.
  enum class LoginOutcome {
    LoggedIn,     // the login ended and a user is signed in
    Canceled,     // the user cancelled the login
    NotLoggedIn,  // the login ended but no user is signed in
  };
  using LoginWaiter = std::function<void(LoginOutcome)>;
  using LoginWaitId = uint64_t;

  static platform::Ref<VDRestClientManager> sharedInstance();
  // Keeps the app's client id and secret for the sign-in requests. Start-up calls it once with the values of
  // its settings; before that (or with empty values) VDNetworkingEnvironment::appId() / appSecret() answer.
  static void initializeWithAppIdAndAppSecret(const std::string& appId, const std::string& appSecret);

  std::string appId() const;
  // A secret: never log it.
  std::string appSecret() const;

  // The session, or nothing when nobody has signed in (also after logoutUser()).
  platform::Ref<const VDSession> session() const;
  // A valid session (token and user id) that has not expired on the platform clock.
  bool isUserAuthenticated() const;
  // The signed-in user's id, or nothing.
  std::optional<std::string> authenticatedUserId() const;

  // A sign-in succeeded: keeps and stores the session. Posts nothing (the login screens post the end of the
  // login once they are gone). A null session is the same as logoutUser() without the notification.
  void setSession(platform::Ref<const VDSession> session);
  // Forgets the session, removes the stored one and posts VDRestClientDidUserLogoutNotification.
  void logoutUser();

  // Waits for the next login. The first waiter (while none is waiting) posts VDRestClientNeedsLoginNotification
  // on the calling thread; later ones join the same wait. Each waiter is called once, on the thread that posts the
  // login-ended or login-cancelled notification. Returns an id for cancelLoginWait.
  LoginWaitId waitForLogin(LoginWaiter waiter);
  // Forgets a waiter that has not been called yet; true when it was still waiting.
  bool cancelLoginWait(LoginWaitId id);
  size_t loginWaiterCount() const;

  // Waits until every stored change has reached the disk (tests, shutdown). Never on the main loop in the
  // program.
  void flushSessionStore();
  // Where the session is stored.
  static platform::files::Path sessionFilePath();

  VDRestClientManager();
  ~VDRestClientManager() override;

 private:
  void startObserving();
  void finishLoginWait(bool canceled);
  void storeSession(platform::Ref<const VDSession> session);

  mutable std::mutex mutex_;
  std::string appId_;
  std::string appSecret_;
  platform::Ref<const VDSession> session_;
  std::map<LoginWaitId, LoginWaiter> waiters_;
  LoginWaitId nextWaitId_ = 1;
  platform::Ref<platform::Object> endedToken_;
  platform::Ref<platform::Object> canceledToken_;
  platform::Ref<platform::DispatchQueue> storeQueue_;
};
