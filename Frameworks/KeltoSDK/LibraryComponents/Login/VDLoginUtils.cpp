#include "KeltoSDK/LibraryComponents/Login/VDLoginUtils.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/Login/VDLoginConfig.h"

bool VDLoginUtils::loginRegisterSelectionShouldShowFacebookButtonForSiteId(const std::optional<std::string>& siteId) {
  auto config = VDLoginConfig::configForSite(siteId);
  return config && config->facebookRegistration();
}

bool VDLoginUtils::loginRegisterSelectionShouldShowSummaryContractForSiteId(const std::optional<std::string>& siteId) {
  return siteId && *siteId == "VDB";
}

std::optional<platform::Url> VDLoginUtils::forgetPasswordURLForSiteAndUsername(
    const std::optional<std::string>& siteId, const std::optional<std::string>& username) {
  auto config = VDLoginConfig::configForSite(siteId);
  if (!config || !config->recoveryPasswordUrl() || config->recoveryPasswordUrl()->empty()) {
    platform::log::warning("login", "No password-recovery page for site " + siteId.value_or("(none)"));
    return std::nullopt;
  }
  std::string address = *config->recoveryPasswordUrl();
  if (username) {
    address += address.find('?') == std::string::npos ? "?mail=" : "&mail=";
    address += platform::percentEncode(*username, platform::Allowed::QueryValue);
  }
  address += address.find('?') == std::string::npos ? "?" : "&";
  address += "source_device=app_mobile&nativeMobile=iOS";
  return platform::Url::parse(address);
}
