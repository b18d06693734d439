#pragma once
// Puts the signed-in user's id into request URLs that hold the placeholder ":userId". The id is
// percent-encoded so that it stays one piece of the URL wherever the placeholder stands. With nobody signed
// in, or when the result is not a URL, the request is left as it was. A fresh object per request.

#include <optional>
#include <string>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDSDKUserIdPlaceholder = ":userId";

class VDSDKURLPlaceholderReplacer : public platform::Object {
  VD_OBJECT(VDSDKURLPlaceholderReplacer)

 public:
  void replacePlaceholdersForRequest(platform::HttpRequest& request) const;
  void replaceUserIDForRequest(platform::HttpRequest& request) const;
  // The signed-in user's id, or nothing.
  std::optional<std::string> sessionUserId() const;
};
