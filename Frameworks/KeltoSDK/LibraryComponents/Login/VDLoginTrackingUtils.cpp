#include "KeltoSDK/LibraryComponents/Login/VDLoginTrackingUtils.h"

#include "VDKeltodata/Tracker/VDKeltodata.h"

void VDLoginTrackingUtils::trackPathWithData(const std::string& path,
                                             const std::optional<platform::json::Object>& data) {
  auto builder = VDKeltodata::trackEventWithPath(path);
  if (!builder) return;
  if (data) {
    for (const auto& entry : *data) builder->withDataForKey(entry.value(), std::string(entry.key()));
  }
  builder->send();
}

platform::json::Object VDLoginTrackingUtils::defaultAuthenticationAttemptData() {
  platform::json::Object data;
  data["is_otp"] = false;
  data["is_admin_otp"] = false;
  return data;
}

platform::json::Object VDLoginTrackingUtils::authenticationSuccessData() {
  auto data = defaultAuthenticationAttemptData();
  data["user_reg_date"] = "";
  data["challenge"] = kLoginChallenge;
  data.erase("user_points");
  return data;
}

platform::json::Object VDLoginTrackingUtils::authenticationFailureData(const std::string& reason) {
  auto data = defaultAuthenticationAttemptData();
  data["reason"] = reason;
  data["challenge"] = kLoginChallenge;
  return data;
}

void VDLoginTrackingUtils::trackLoginForm() {
  platform::json::Object data;
  data["has_error"] = false;
  data["challenge"] = kLoginChallenge;
  data["recaptcha"] = false;
  trackPathWithData("/login/form", data);
}

void VDLoginTrackingUtils::trackAuthenticationAttempt() {
  trackPathWithData("/login/auth", defaultAuthenticationAttemptData());
}

void VDLoginTrackingUtils::trackAuthenticationSuccess() {
  trackPathWithData("/login/auth/success", authenticationSuccessData());
}

void VDLoginTrackingUtils::trackAuthenticationFailure(const std::string& reason) {
  trackPathWithData("/login/auth/failure", authenticationFailureData(reason));
}

void VDLoginTrackingUtils::trackAccountRecovery() { trackPathWithData("/login/recovery", std::nullopt); }

void VDLoginTrackingUtils::trackRegistration() { trackPathWithData("/login/registration", std::nullopt); }
