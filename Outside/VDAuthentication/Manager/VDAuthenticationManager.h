#pragma once
// Signing the user in: by user name and password, by a one-time password (account recovery), or by finishing a
// transaction (the risk check a sign-in may ask for). Each attempt calls exactly one of its three callbacks,
// later, on the main loop:
//   success(session)                       the user is signed in; the session is already kept by
//                                          VDRestClientManager (and stored). Posting the login-ended
//                                          notification is the login screens' business.
//   failure(errorType)                     VDAuthenticationErrorType below;
//   authenticationByTransaction(url, id)   the server wants the user to pass a check in a web page first; the
//                                          transaction id then signs in with createSessionWithTransactionId...
// Missing callbacks are skipped; the attempt still counts.
//
// Wire format (ours). POST <API base>/oauth/token (VDNetworkingEnvironment::baseURLString(VDApiHost::Api)),
// "Content-Type: application/json", through VDNetworkingSessionManager (interceptors apply; no user token):
//   {"grant_type": "password", "client_id": <app id>, "client_secret": <app secret>,
//    "username": ..., "password": ..., "notification_token": ... (left out when empty)}
//   {"grant_type": "one_time_password", "client_id", "client_secret", "one_time_password": ...}
//   {"grant_type": "transaction", "client_id", "client_secret", "transaction_id": ...}
// Answers:
//   2xx {"access_token": "...", "user_id": "123" (or a number), "nickname", "site_id", "device_profile_id",
//        "expires_in": seconds}                           -> success (token and user id required)
//   4xx {"error": "invalid_password"}                     -> InvalidPassword
//   4xx {"error": "user_not_found"}                       -> UserNotFound
//   4xx {"error": "attempts_exceeded"}, or status 429     -> AttemptsExceeded
//   4xx {"error": "transaction_required", "transaction_url": "https://...", "transaction_id": "..."}
//                                                         -> authenticationByTransaction(url, id)
//   no answer (not connected, timed out, cannot connect)  -> ConnectionError
//   anything else (5xx, another error, a body of the wrong shape, a success without token or user id, a
//   transaction URL that is not https, or http to the API base override)  -> Unknown
// The app secret and the password go only where VDNetworkingEnvironment::mayCarryCredentials allows (else
// Unknown, nothing sent); neither they nor the token are ever logged.

#include <boost/json/object.hpp>
#include <functional>
#include <string>

#include "Foundation/Objects/Object.h"
#include "VDAuthentication/Session/VDSession.h"

enum VDAuthenticationErrorType : int {
  VDAuthenticationErrorTypeInvalidPassword = 0,
  VDAuthenticationErrorTypeUserNotFound = 1,
  VDAuthenticationErrorTypeAttemptsExceeded = 2,
  VDAuthenticationErrorTypeConnectionError = 3,
  VDAuthenticationErrorTypeUnknown = 4,
};

using VDAuthenticationSuccessBlock = std::function<void(const platform::Ref<const VDSession>& session)>;
using VDAuthenticationFailureBlock = std::function<void(int errorType)>;
using VDAuthenticationTransactionBlock =
    std::function<void(const std::string& transactionURL, const std::string& transactionId)>;

class VDAuthenticationManager : public platform::Object {
  VD_OBJECT(VDAuthenticationManager)

 public:
  static constexpr const char* kTokenPath = "/oauth/token";
  static constexpr double kTimeout = 30;

  static platform::Ref<VDAuthenticationManager> sharedInstance();

  // The signed-in user's session, or nothing.
  platform::Ref<const VDSession> getSession() const;

  // createSessionWithNickname:password:notificationToken:success:failure:authenticationByTransaction:
  void createSessionWithNicknamePasswordNotificationTokenSuccessFailureAuthenticationByTransaction(
      const std::string& nickname, const std::string& password, const std::string& notificationToken,
      VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
      VDAuthenticationTransactionBlock authenticationByTransaction);
  // createSessionWithOneTimePassword:success:failure:authenticationByTransaction:
  void createSessionWithOneTimePasswordSuccessFailureAuthenticationByTransaction(
      const std::string& oneTimePassword, VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
      VDAuthenticationTransactionBlock authenticationByTransaction);
  // createSessionWithTransactionId:success:failure:authenticationByTransaction:
  void createSessionWithTransactionIdSuccessFailureAuthenticationByTransaction(
      const std::string& transactionId, VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
      VDAuthenticationTransactionBlock authenticationByTransaction);

 private:
  struct Callbacks {
    VDAuthenticationSuccessBlock success;
    VDAuthenticationFailureBlock failure;
    VDAuthenticationTransactionBlock transaction;
  };
  void requestToken(const std::string& grantType, boost::json::object fields, Callbacks callbacks);
};
