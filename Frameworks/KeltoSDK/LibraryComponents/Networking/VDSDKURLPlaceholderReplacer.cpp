#include "KeltoSDK/LibraryComponents/Networking/VDSDKURLPlaceholderReplacer.h"

#include "Foundation/Url/Url.h"
#include "VDNetworking/Extensions/VDNetworkingStringEncoding.h"
#include "VDNetworking/Session/VDRestClientManager.h"

void VDSDKURLPlaceholderReplacer::replacePlaceholdersForRequest(platform::HttpRequest& request) const {
  replaceUserIDForRequest(request);
}

void VDSDKURLPlaceholderReplacer::replaceUserIDForRequest(platform::HttpRequest& request) const {
  auto userId = sessionUserId();
  if (!userId) return;
  const std::string replacement = vdNetworking_URLEncodedString(*userId);
  std::string url = request.url;
  size_t at = 0;
  bool replaced = false;
  while ((at = url.find(kVDSDKUserIdPlaceholder, at)) != std::string::npos) {
    url.replace(at, kVDSDKUserIdPlaceholder.size(), replacement);
    at += replacement.size();
    replaced = true;
  }
  if (!replaced) return;
  if (auto parsed = platform::Url::parse(url)) request.url = parsed->absoluteString();
}

std::optional<std::string> VDSDKURLPlaceholderReplacer::sessionUserId() const {
  return VDRestClientManager::sharedInstance()->authenticatedUserId();
}
