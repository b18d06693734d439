#pragma once
// The per-site login rules, from the property list "VDLoginConfig" of the resource bundle "VDLoginUI": a
// dictionary by site id, each entry with "recovery_password_url" (the password-recovery page) and
// "facebook_registration" (the sign-up screen offers the social sign-up). Read from disk on every call.

#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDLoginConfigResource = "VDLoginConfig";

class VDLoginConfig : public platform::Object {
  VD_OBJECT(VDLoginConfig)

 public:
  VDLoginConfig() = default;
  explicit VDLoginConfig(const platform::json::Object& dictionary);

  // Nothing when the resource or the site's entry is missing (or the entry is not a dictionary).
  static platform::Ref<VDLoginConfig> configForSite(const std::optional<std::string>& siteId);

  const std::optional<std::string>& recoveryPasswordUrl() const { return recoveryPasswordUrl_; }
  void setRecoveryPasswordUrl(std::optional<std::string> url) { recoveryPasswordUrl_ = std::move(url); }
  bool facebookRegistration() const { return facebookRegistration_; }
  void setFacebookRegistration(bool on) { facebookRegistration_ = on; }

 private:
  std::optional<std::string> recoveryPasswordUrl_;
  bool facebookRegistration_ = false;
};
