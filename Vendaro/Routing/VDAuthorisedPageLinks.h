#pragma once
// Links that ask the app to open a web page inside it ("kelto://generic_landing?url=…", "kelto://help?url=…",
// "kelto://sitesec_enrollment?url=…", and the universal-link fallback, which becomes a generic landing): the
// page opens only when it is https on an authorised domain (VDURLAuthorizationManager), so that neither a
// script address nor another site is ever shown with the app's frame, or given the user's token.
//
// The check is made where such a link becomes a screen (the route handlers of those hosts and the enrollment
// navigator task), so a screen that replaces a placeholder is covered without doing anything.
//
//   if (!VDLinkOpensAuthorisedPage(link)) return nullptr;  // logged once, without the link's query

#include <optional>
#include <string>

#include "Foundation/Url/Url.h"

// True when `page` is https on an authorised domain; otherwise one warning line that names `from` (the link
// that asked) without its query, which may carry a token or a code.
bool VDIsAuthorisedPage(const std::string& page, const std::string& from);

// True when `link` names no page under "url", or an authorised one.
bool VDLinkOpensAuthorisedPage(const platform::Url& link);
