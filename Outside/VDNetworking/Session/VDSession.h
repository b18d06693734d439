#pragma once
// The signed-in user's session: the access token and who the user is. Immutable once made, so it may be read
// from any thread. description() never shows the token.

#include <boost/json/object.hpp>
#include <optional>
#include <string>

#include "Foundation/Errors/Result.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"

class VDSession : public platform::Object {
  VD_OBJECT(VDSession)

 public:
  struct Values {
    std::string accessToken;
    std::optional<std::string> userId;
    std::optional<std::string> siteId;
    std::optional<std::string> nickname;
    std::optional<std::string> deviceProfileId;
    // When the token stops being valid, if the server said so.
    std::optional<platform::Date> expirationDate;
    // The API origin that issued the token ("https://api.vendaro.com:443"); the session is used with no other.
    std::optional<std::string> origin;
  };

  VDSession() = default;
  explicit VDSession(Values values) : values_(std::move(values)) {}

  const std::string& accessToken() const { return values_.accessToken; }
  const std::optional<std::string>& userId() const { return values_.userId; }
  const std::optional<std::string>& siteId() const { return values_.siteId; }
  const std::optional<std::string>& nickname() const { return values_.nickname; }
  const std::optional<std::string>& deviceProfileId() const { return values_.deviceProfileId; }
  const std::optional<platform::Date>& expirationDate() const { return values_.expirationDate; }
  const std::optional<std::string>& origin() const { return values_.origin; }
  const Values& values() const { return values_; }

  // A token and a user id: what a signed-in user has.
  bool isValid() const { return !values_.accessToken.empty() && values_.userId && !values_.userId->empty(); }

  // The stored form: {"access_token", "user_id", "site_id", "nickname", "device_profile_id", "expires_at"
  // (seconds since 1970), "origin"}; absent values are left out.
  boost::json::object toJson() const;
  // A session from the stored form; an error when "access_token" is not a non-empty string or a field has the
  // wrong kind.
  static platform::Result<platform::Ref<VDSession>> fromJson(const boost::json::value& json);

  std::string description() const override;

 private:
  Values values_;
};
