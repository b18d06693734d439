#pragma once
// What the cart tests share: a signed-in user on a stored site.

#include <memory>
#include <string>

#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDNetworking/Session/VDRestClientManager.h"

namespace carttest {

// User `userId` signed in on `siteId`, which is also the stored site.
inline void signInOnSite(const std::string& userId, const std::string& siteId) {
  VDSession::Values values;
  values.accessToken = "token-" + userId;
  values.userId = userId;
  values.siteId = siteId;
  VDRestClientManager::sharedInstance()->setSession(std::make_shared<VDSession>(values));
  VDCoreUserDefaults::coreUserDefaults()->setSiteId(siteId);
}

}  // namespace carttest
