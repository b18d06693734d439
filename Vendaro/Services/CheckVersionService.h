#pragma once
// The version-check request: a GET of "/platforms/ios/versions/<short version>" on the legacy client's
// mobile API host, without access token or login. One request at a time: a new check cancels the one in
// flight, whose answer then never arrives. The outcome goes to the delegate on the main loop.

#include <memory>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Vendaro/Networking/VDRequest.h"

inline const std::string kCheckVersionPathFormat = "/platforms/ios/versions/";

class CheckVersionServiceDelegate {
 public:
  virtual ~CheckVersionServiceDelegate() = default;
  virtual void versionCheckedWithStatus(const platform::Ref<VDResponse>& response) = 0;
  virtual void errorOcurredWhileCheckingVersion(const platform::Error& error) = 0;
};

class CheckVersionService : public platform::Object, public VDRequestDelegate {
  VD_OBJECT(CheckVersionService)

 public:
  CheckVersionService() = default;
  ~CheckVersionService() override;

  // The resource path for a version: the version as one path segment.
  static std::string resourcePathForVersion(const std::string& version);

  // Cancels the request in flight, then sends a new one for the app's short version string. Without a
  // version in the bundle nothing is sent (a warning is logged).
  void checkCurrentDeviceVersion();
  void didFinishWithCheck(const platform::Ref<VDResponse>& response);
  void didFailWithError(const platform::Error& error) override;
  // Cancels the request in flight; nothing reaches the delegate afterwards.
  void invalidate();

  void setDelegate(const std::weak_ptr<CheckVersionServiceDelegate>& delegate) { delegate_ = delegate; }
  const platform::Ref<VDRequest>& request() const { return request_; }

 private:
  std::weak_ptr<CheckVersionServiceDelegate> delegate_;
  platform::Ref<VDRequest> request_;
};
