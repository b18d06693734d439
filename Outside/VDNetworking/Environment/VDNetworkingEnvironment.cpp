#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

#include <array>
#include <cstdlib>
#include <mutex>

#include "Foundation/Defaults/UserDefaults.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Url/Url.h"

namespace {

const std::string kCategory = "VDNetworking";
const std::string kDefaultAppSecret = "SandboxAppSecret0000000000000000";

struct HostRow {
  VDApiHost host;
  const char* production;
  const char* beta;
};

constexpr std::array<HostRow, 4> kHosts{{
    {VDApiHost::Api, "https://api.vendaro.com", "https://api.beta.vendaro.com"},
    {VDApiHost::Mobile, "https://mobile.vendaro.com", "https://mobile.beta.vendaro.com"},
    {VDApiHost::FrontEnd, "https://frontend.vendaro.com", "https://frontend.beta.vendaro.com"},
    {VDApiHost::Tracking, "https://events.vendaro.com", "https://events.beta.vendaro.com"},
}};

std::mutex gMutex;
std::optional<std::string> gOverride;
std::string gWarnedEnvValue;

const bool gResetRegistered = [] {
  platform::registerReset("VDNetworkingEnvironment", [] {
    std::lock_guard lock(gMutex);
    gOverride.reset();
  });
  return true;
}();

// The base without a trailing "/", or nothing when it is not an http(s) URL with a host, without query and fragment.
std::optional<std::string> normalizedBase(std::string_view text) {
  std::string base(text);
  while (!base.empty() && base.back() == '/') base.pop_back();
  auto url = platform::Url::parse(base);
  if (!url) return std::nullopt;
  auto scheme = url->scheme();
  if (scheme != "http" && scheme != "https") return std::nullopt;
  if (!url->host() || url->host()->empty() || url->query() || url->fragment() || url->user()) return std::nullopt;
  return base;
}

std::optional<std::string> environmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

int defaultPort(const std::string& scheme) { return scheme == "https" ? 443 : 80; }

}  // namespace

std::string VDNetworkingEnvironment::knownBaseURLString(VDApiHost host, VDNetworkingEnvironmentKind environment) {
  for (const auto& row : kHosts) {
    if (row.host == host) return environment == VDNetworkingEnvironmentKind::Beta ? row.beta : row.production;
  }
  return kHosts[0].production;
}

std::string VDNetworkingEnvironment::baseURLString(VDApiHost host) {
  if (auto base = apiBaseOverride()) return *base;
  return knownBaseURLString(host, environment());
}

VDNetworkingEnvironmentKind VDNetworkingEnvironment::environment() {
  auto stored = platform::UserDefaults::standard()->stringForKey(kEnvironmentDefaultsKey);
  return stored && *stored == "beta" ? VDNetworkingEnvironmentKind::Beta : VDNetworkingEnvironmentKind::Production;
}

void VDNetworkingEnvironment::setEnvironment(VDNetworkingEnvironmentKind environment) {
  platform::UserDefaults::standard()->set(kEnvironmentDefaultsKey,
                                          environment == VDNetworkingEnvironmentKind::Beta ? "beta" : "production");
}

std::optional<std::string> VDNetworkingEnvironment::apiBaseOverride() {
  {
    std::lock_guard lock(gMutex);
    if (gOverride) return gOverride;
  }
  auto value = environmentVariable(kApiBaseVariable);
  if (!value) return std::nullopt;
  if (auto base = normalizedBase(*value)) return base;
  std::lock_guard lock(gMutex);
  if (gWarnedEnvValue != *value) {
    gWarnedEnvValue = *value;
    platform::log::warning(kCategory, kApiBaseVariable + " is not an http(s) base URL; ignored");
  }
  return std::nullopt;
}

bool VDNetworkingEnvironment::setApiBaseOverride(std::optional<std::string> base) {
  std::optional<std::string> normalized;
  if (base) {
    normalized = normalizedBase(*base);
    if (!normalized) return false;
  }
  std::lock_guard lock(gMutex);
  gOverride = std::move(normalized);
  return true;
}

std::string VDNetworkingEnvironment::appId() { return environmentVariable(kAppIdVariable).value_or(kDefaultAppId); }

std::string VDNetworkingEnvironment::appSecret() {
  return environmentVariable(kAppSecretVariable).value_or(kDefaultAppSecret);
}

bool VDNetworkingEnvironment::mayCarryCredentials(std::string_view text) {
  auto url = platform::Url::parse(text);
  if (!url || !url->host()) return false;
  const std::string scheme = url->scheme();
  const std::string host = *url->host();
  const int port = url->port().value_or(defaultPort(scheme));

  if (auto base = apiBaseOverride()) {
    if (auto baseUrl = platform::Url::parse(*base)) {
      const std::string baseScheme = baseUrl->scheme();
      if (baseScheme == scheme && baseUrl->host() == host &&
          baseUrl->port().value_or(defaultPort(baseScheme)) == port) {
        return true;
      }
    }
  }
  if (scheme != "https") return false;
  for (const auto& row : kHosts) {
    for (const char* known : {row.production, row.beta}) {
      auto knownUrl = platform::Url::parse(known);
      if (knownUrl && knownUrl->host() == host && port == 443) return true;
    }
  }
  return false;
}
