#include "VDNetworking/Session/VDSession.h"

#include "Foundation/Json/Json.h"

VD_REGISTER_CLASS(VDSession, Object);

namespace {

void putOptional(boost::json::object& out, const char* key, const std::optional<std::string>& value) {
  if (value) out[key] = *value;
}

// A member that is absent or null gives nothing; a string gives itself; anything else is the wrong kind.
bool readOptional(const boost::json::value& json, const char* key, std::optional<std::string>& out) {
  const auto* value = platform::json::valueFor(json, key);
  if (!value || value->is_null()) return true;
  out = platform::json::asStringLike(*value);
  return out.has_value();
}

}  // namespace

boost::json::object VDSession::toJson() const {
  boost::json::object out;
  out["access_token"] = values_.accessToken;
  putOptional(out, "user_id", values_.userId);
  putOptional(out, "site_id", values_.siteId);
  putOptional(out, "nickname", values_.nickname);
  putOptional(out, "device_profile_id", values_.deviceProfileId);
  if (values_.expirationDate) out["expires_at"] = platform::timeIntervalSince1970(*values_.expirationDate);
  putOptional(out, "origin", values_.origin);
  return out;
}

platform::Result<platform::Ref<VDSession>> VDSession::fromJson(const boost::json::value& json) {
  auto fail = [](const std::string& what) {
    return platform::Error(platform::kCocoaErrorDomain, platform::CocoaError::kFileReadCorruptFile,
                           "The stored session is damaged: " + what + ".");
  };
  if (!json.is_object()) return fail("not an object");
  Values values;
  auto token = platform::json::stringFor(json, "access_token");
  if (!token || token->empty()) return fail("no access token");
  values.accessToken = *token;
  if (!readOptional(json, "user_id", values.userId) || !readOptional(json, "site_id", values.siteId) ||
      !readOptional(json, "nickname", values.nickname) ||
      !readOptional(json, "device_profile_id", values.deviceProfileId) ||
      !readOptional(json, "origin", values.origin)) {
    return fail("a field has the wrong kind");
  }
  if (const auto* expires = platform::json::valueFor(json, "expires_at"); expires && !expires->is_null()) {
    auto seconds = platform::json::asNumber(*expires);
    if (!seconds) return fail("a field has the wrong kind");
    values.expirationDate = platform::dateFromTimeIntervalSince1970(*seconds);
  }
  return std::make_shared<VDSession>(std::move(values));
}

std::string VDSession::description() const {
  return "<VDSession user=" + values_.userId.value_or("(none)") + " nickname=" + values_.nickname.value_or("(none)") +
         " site=" + values_.siteId.value_or("(none)") + " token=<redacted>>";
}
