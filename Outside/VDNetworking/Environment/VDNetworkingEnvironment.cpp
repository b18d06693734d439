#include "VDNetworking/Environment/VDNetworkingEnvironment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>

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

std::string lowercased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void warnOnce(const std::string& what, const std::string& text) {
  static std::mutex mutex;
  static std::set<std::string> warned;
  std::lock_guard lock(mutex);
  if (warned.insert(what).second) platform::log::warning(kCategory, text);
}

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
  auto origin = originOf(text);
  if (!origin) return false;
  if (auto base = apiBaseOverride(); base && originOf(*base) == origin) {
    auto url = platform::Url::parse(*base);
    if (url && (url->scheme() == "https" || isLoopbackHost(url->host().value_or("")))) return true;
    warnOnce("plain http off this machine",
             kApiBaseVariable + " is plain http to another machine: no credentials are sent there");
    return false;
  }
  if (!origin->starts_with("https://")) return false;
  for (const auto& row : kHosts) {
    for (const char* known : {row.production, row.beta}) {
      if (originOf(known) == origin) return true;
    }
  }
  return false;
}

std::optional<std::string> VDNetworkingEnvironment::originOf(std::string_view text) {
  auto url = platform::Url::parse(text);
  if (!url || !url->host() || url->host()->empty()) return std::nullopt;
  std::string scheme = lowercased(url->scheme());
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return scheme + "://" + lowercased(*url->host()) + ":" + std::to_string(url->port().value_or(defaultPort(scheme)));
}

std::string VDNetworkingEnvironment::apiOrigin() { return originOf(baseURLString(VDApiHost::Api)).value_or(""); }

bool VDNetworkingEnvironment::isLoopbackHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (lowercased(host) == "localhost" || host == "::1") return true;
  // Four decimal parts, the first 127.
  int parts = 0;
  for (size_t start = 0; start <= host.size(); ++parts) {
    size_t dot = std::min(host.find('.', start), host.size());
    auto part = host.substr(start, dot - start);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
    if (std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) return false;
    start = dot + 1;
  }
  return parts == 4;
}
