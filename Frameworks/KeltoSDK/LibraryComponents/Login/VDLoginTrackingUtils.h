#pragma once
// The login's first-party event tracks. Every operation sends one event track (VDKeltodata) with a fixed set of
// data keys; booleans go as JSON booleans.
//
//   trackLoginForm                 "/login/form"          has_error false, challenge "pass", recaptcha false
//   trackAuthenticationAttempt     "/login/auth"          the attempt data
//   trackAuthenticationSuccess     "/login/auth/success"  the success data
//   trackAuthenticationFailure     "/login/auth/failure"  the failure data with the reason
//   trackAccountRecovery           "/login/recovery"      no data
//   trackRegistration              "/login/registration"  no data

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"

inline const std::string kLoginChallenge = "pass";

// The reasons the login screen tracks a failure with.
inline const std::string kVDLoginFailureEmptyCredentials = "EMPTY_CREDENTIALS";
inline const std::string kVDLoginFailureInvalidPassword = "INVALID_PWD";
inline const std::string kVDLoginFailureUserNotFound = "USER_NOT_FOUND";
inline const std::string kVDLoginFailureAttemptsExceeded = "ATTEMPTS_EXCEEDED";
inline const std::string kVDLoginFailureConnectionError = "CONNECTION_ERROR";
inline const std::string kVDLoginFailureUnknownError = "UNKNOWN_ERROR";

class VDLoginTrackingUtils {
 public:
  static void trackLoginForm();
  static void trackAuthenticationAttempt();
  static void trackAuthenticationSuccess();
  static void trackAuthenticationFailure(const std::string& reason);
  static void trackAccountRecovery();
  static void trackRegistration();

  // An event track of `path` with every entry of `data` (none: an empty data section).
  static void trackPathWithData(const std::string& path, const std::optional<platform::json::Object>& data);

  // "is_otp" false, "is_admin_otp" false.
  static platform::json::Object defaultAuthenticationAttemptData();
  // The attempt data, "user_reg_date" "" and "challenge" "pass"; never "user_points".
  static platform::json::Object authenticationSuccessData();
  // The attempt data, "reason" and "challenge" "pass".
  static platform::json::Object authenticationFailureData(const std::string& reason);
};
