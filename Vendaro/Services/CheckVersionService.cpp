#include "Vendaro/Services/CheckVersionService.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "Vendaro/Networking/VDVendaroAPI.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {
const std::string kCategory = "CheckVersion";
}

CheckVersionService::~CheckVersionService() {
  if (request_) {
    request_->setDelegate({});
    request_->invalidate();
  }
}

std::string CheckVersionService::resourcePathForVersion(const std::string& version) {
  return kCheckVersionPathFormat + platform::percentEncode(version, platform::Allowed::PathSegment);
}

void CheckVersionService::checkCurrentDeviceVersion() {
  invalidate();
  auto version = appVersionShort();
  if (!version || version->empty()) {
    platform::log::warning(kCategory, "No short version string in the main bundle: the version is not checked");
    return;
  }
  platform::Weak<CheckVersionService> weak = weakSelf<CheckVersionService>();
  std::weak_ptr<VDRequestDelegate> delegate = self<CheckVersionService>();
  request_ = VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      resourcePathForVersion(*version), std::nullopt, false, false, delegate,
      [weak](const platform::Ref<VDResponse>& response, const platform::Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFinishWithCheck(response);
      },
      [weak](const platform::Error& error, const platform::Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFailWithError(error);
      },
      true);
}

void CheckVersionService::didFinishWithCheck(const platform::Ref<VDResponse>& response) {
  request_.reset();
  if (auto delegate = delegate_.lock()) delegate->versionCheckedWithStatus(response);
}

void CheckVersionService::didFailWithError(const platform::Error& error) {
  request_.reset();
  if (auto delegate = delegate_.lock()) delegate->errorOcurredWhileCheckingVersion(error);
}

void CheckVersionService::invalidate() {
  if (!request_) return;
  // The request's cancel listener (the legacy client's registry) is kept, so that the call it made is
  // released; the cancelled request delivers nothing.
  auto request = std::move(request_);
  request->setDelegate({});
  request->invalidate();
}
