#pragma once
// Whether a URL points into the marketplace's own web domains: the check made before the user's access token
// is attached to a URL or a page is opened with it.
//
// The domains are the property list "VDURLAuthorizationManager.plist" of the core SDK's bundle, an array of
// registrable domains without a leading dot. It is read once, on first use, and kept; a missing or unreadable
// file gives no domains, and then nothing is authorized.
//
// A URL is authorized when it is https, carries no user name or password, and its host (as written, compared
// exactly) equals a listed domain or ends with "." and the domain. The token never goes over plain http, nor
// to a host that merely ends with the domain's letters.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Bundles/Bundle.h"
#include "Foundation/Url/Url.h"

inline const std::string kVDURLAuthorizationManagerPlistName = "VDURLAuthorizationManager";

class VDURLAuthorizationManager {
 public:
  // whitelistArray: the authorized domains (read from the bundle on the first call).
  static std::vector<std::string> whitelistArray();
  // isURLAuthorized:
  static bool isURLAuthorized(const std::optional<platform::Url>& url);
  // isURLStringAuthorized: false for text that does not parse as a URL.
  static bool isURLStringAuthorized(const std::string& urlString);

  // The rule above against a given list of domains.
  static bool isURLAuthorizedForDomains(const platform::Url& url, const std::vector<std::string>& domains);
  // The domains of the property list in `bundle`: the non-empty strings of its root array, in order.
  static std::vector<std::string> whitelistFromBundle(const platform::Ref<platform::Bundle>& bundle);
};
