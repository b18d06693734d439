#pragma once
// Registers (or refreshes) this device with the push registration API: POST "/devices/<vendor id>" on the
// mobile API host with the token, the user and the datasource's device facts. The body of the answer is
// ignored; callbacks run on the main loop.

#include <functional>
#include <optional>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"

// The base of the mobile API; empty (the initial value) means the mobile host of VDNetworkingEnvironment.
extern std::string kKeltoMobileLocalApiUrl;
// The base the registration requests use now.
std::string VDDeviceRegistrationBaseURL();
// "/devices/<vendor identifier>", the identifier encoded as one path segment.
std::string VDDeviceRegistrationPath();
// Mode 2 (the signed-in user's request) when a user is signed in, else mode 4 (the app's request).
int VDDeviceRegistrationAuthenticationMode();

class VDDevicePostTokenService : public VDRestClientService {
  VD_OBJECT(VDDevicePostTokenService)

 public:
  using OkCallback = std::function<void(const platform::Ref<VDRestClientService>&)>;
  using ErrorCallback =
      std::function<void(const platform::Ref<VDRestClientService>&, const std::optional<VDNetworkingOperationError>&)>;

  VDDevicePostTokenService() = default;

  // Builds and enqueues the request; the body carries each value that is present.
  void postTokenServiceWithTokenUserId(const std::optional<std::string>& token,
                                       const std::optional<std::string>& userId, OkCallback okCallback,
                                       ErrorCallback errorCallback);

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  OkCallback okCallback_;
  ErrorCallback errorCallback_;
};
