#pragma once
// What the login and sign-up screens ask per site.

#include <optional>
#include <string>

#include "Foundation/Url/Url.h"

class VDLoginUtils {
 public:
  // The site's "facebook_registration"; false without a configuration.
  static bool loginRegisterSelectionShouldShowFacebookButtonForSiteId(const std::optional<std::string>& siteId);
  // Only the site "VDB" shows the contract summary.
  static bool loginRegisterSelectionShouldShowSummaryContractForSiteId(const std::optional<std::string>& siteId);
  // The site's recovery page with "mail" (the user name, encoded as a query value, when one is given) and
  // "source_device=app_mobile&nativeMobile=iOS" appended, each after "?" or "&" as the address needs. Nothing
  // when the site has no recovery page (or it is not a URL).
  static std::optional<platform::Url> forgetPasswordURLForSiteAndUsername(const std::optional<std::string>& siteId,
                                                                          const std::optional<std::string>& username);
};
