#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"

#include <mutex>

#include "Foundation/Defaults/PropertyList.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/NSBundle/VDSDKBundle.h"

namespace {

const char* const kLogCategory = "VDURLAuthorizationManager";

// The list, read once per run; the test fixture's reset makes the next call read it again.
struct Whitelist {
  std::mutex mutex;
  std::optional<std::vector<std::string>> domains;
};

Whitelist& whitelist() {
  static Whitelist* list = [] {
    auto* made = new Whitelist;
    platform::registerReset("VDURLAuthorizationManager", [made] {
      std::lock_guard lock(made->mutex);
      made->domains.reset();
    });
    return made;
  }();
  return *list;
}

// The host exactly as the URL writes it (percent-escapes decoded, letter case kept), or nothing when there
// is no host. Url::host() lower-cases, which the exact comparison must not do.
std::optional<std::string> writtenHost(const platform::Url& url) {
  if (!url.hasAuthority()) return std::nullopt;
  const std::string& text = url.absoluteString();
  auto start = text.find("//");
  if (start == std::string::npos) return std::nullopt;
  start += 2;
  auto end = text.find_first_of("/?#", start);
  std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.rfind(':'));
  }
  if (host.empty()) return std::nullopt;
  return platform::percentDecode(host);
}

}  // namespace

std::vector<std::string> VDURLAuthorizationManager::whitelistFromBundle(const platform::Ref<platform::Bundle>& bundle) {
  std::vector<std::string> domains;
  if (!bundle) return domains;
  auto path = bundle->pathForResource(kVDURLAuthorizationManagerPlistName, "plist");
  if (!path) return domains;
  auto bytes = platform::files::readFile(*path);
  if (!bytes) {
    platform::log::warning(kLogCategory, "Cannot read the authorized domains: " + bytes.error().localizedDescription());
    return domains;
  }
  auto plist = platform::parsePlist(*bytes);
  const platform::PropertyValue::Array* array = plist ? plist->get<platform::PropertyValue::Array>() : nullptr;
  if (!array) {
    platform::log::warning(kLogCategory, "The authorized domains are not a property-list array");
    return domains;
  }
  for (const auto& entry : *array) {
    if (const auto* domain = entry.get<std::string>(); domain && !domain->empty()) domains.push_back(*domain);
  }
  return domains;
}

std::vector<std::string> VDURLAuthorizationManager::whitelistArray() {
  auto& list = whitelist();
  std::lock_guard lock(list.mutex);
  if (!list.domains) list.domains = whitelistFromBundle(VDSDKBundle::bundle());
  return *list.domains;
}

bool VDURLAuthorizationManager::isURLAuthorizedForDomains(const platform::Url& url,
                                                          const std::vector<std::string>& domains) {
  if (url.scheme() != "https") return false;
  if (auto user = url.user(); user && !user->empty()) return false;
  if (auto password = url.password(); password && !password->empty()) return false;
  auto host = writtenHost(url);
  if (!host) return false;
  for (const auto& domain : domains) {
    if (domain.empty()) continue;
    if (*host == domain) return true;
    const std::string suffix = "." + domain;
    if (host->size() > suffix.size() && host->compare(host->size() - suffix.size(), suffix.size(), suffix) == 0) {
      return true;
    }
  }
  return false;
}

bool VDURLAuthorizationManager::isURLAuthorized(const std::optional<platform::Url>& url) {
  if (!url) return false;
  return isURLAuthorizedForDomains(*url, whitelistArray());
}

bool VDURLAuthorizationManager::isURLStringAuthorized(const std::string& urlString) {
  return isURLAuthorized(platform::Url::parse(urlString));
}
