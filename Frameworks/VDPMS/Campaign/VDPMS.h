#pragma once
// The marketing campaign that brought the user into the app: a tool id (a decimal integer as text), the
// link's search words, the link kind, an optional affiliate provider and an expiry date.
//
// Keyed-archive keys: "tool", "query", "type" (a 32-bit integer), "created_date" (which holds the expiry
// date) and "third_party_provider".

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDPMS/Campaign/VDPMSProvider.h"

// The default and the greatest time to live of a campaign: 30 days.
inline constexpr int64_t kVDPMSMaxTimeToLive = 2592000;

class VDPMS : public platform::Object, public platform::Coding {
  VD_OBJECT(VDPMS)

 public:
  VDPMS() = default;
  // initWithToolId:andQuery:andType:andProvider: expires 30 days from now.
  VDPMS(std::string toolId, std::optional<std::string> query, int64_t type, platform::Ref<VDPMSProvider> provider);
  // initWithToolId:andQuery:andType:andProvider:andTtl: expires min(ttl, 30 days) seconds from now when the
  // time to live's integer value is above 0 (a number, or text that starts with an integer), else 30 days.
  VDPMS(std::string toolId, std::optional<std::string> query, int64_t type, platform::Ref<VDPMSProvider> provider,
        const std::optional<platform::json::Value>& ttl);

  // The integer value of a time to live: a number (truncated), or the integer that text starts with (white
  // space and a sign allowed first; 0 when it starts with anything else), clamped to int64.
  static int64_t integerValue(const std::optional<platform::json::Value>& ttl);

  const std::string& toolId() const { return toolId_; }
  void setToolId(std::string toolId) { toolId_ = std::move(toolId); }
  const std::optional<std::string>& query() const { return query_; }
  void setQuery(std::optional<std::string> query) { query_ = std::move(query); }
  int64_t type() const { return type_; }
  void setType(int64_t type) { type_ = type; }
  platform::Date expireDate() const { return expireDate_; }
  void setExpireDate(platform::Date date) { expireDate_ = date; }
  const platform::Ref<VDPMSProvider>& thirdPartyProvider() const { return thirdPartyProvider_; }
  void setThirdPartyProvider(platform::Ref<VDPMSProvider> provider) { thirdPartyProvider_ = std::move(provider); }

  // True once at least one whole day (in the Gregorian calendar of the device's time zone) has passed since
  // the expiry date: the campaign stays current until a full day after it.
  bool isExpired() const;
  // Whole days from `from` to `to` in the device's time zone (negative when `to` is earlier).
  static int64_t daysBetween(platform::Date from, platform::Date to);

  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  // Refuses an archive without a tool id or an expiry date.
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

 private:
  std::string toolId_;
  std::optional<std::string> query_;
  int64_t type_ = 0;
  platform::Date expireDate_{};
  platform::Ref<VDPMSProvider> thirdPartyProvider_;
};
