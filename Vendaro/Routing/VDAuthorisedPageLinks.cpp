#include "Vendaro/Routing/VDAuthorisedPageLinks.h"

#include "Foundation/Errors/Log.h"
#include "KeltoSDK/LibraryComponents/URLAuthorizationManager/VDURLAuthorizationManager.h"

namespace {

std::string withoutQuery(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

}  // namespace

bool VDIsAuthorisedPage(const std::string& page, const std::string& from) {
  if (VDURLAuthorizationManager::isURLStringAuthorized(page)) return true;
  platform::log::warning(
      "routing", "Refused to open a page that is not https on an authorised domain, from " + withoutQuery(from));
  return false;
}

bool VDLinkOpensAuthorisedPage(const platform::Url& link) {
  for (const auto& item : link.queryItems()) {
    if (item.name == "url") return VDIsAuthorisedPage(item.value.value_or(""), link.absoluteString());
  }
  return true;
}
