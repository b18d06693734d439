#pragma once
// Detaches a push token from a user: DELETE "/devices/<vendor id>?device_token=...&user_id=..." on the mobile
// API host, without a body. An absent or empty token or user id sends nothing and reports a failure with no
// error. Callbacks run on the main loop.

#include <functional>
#include <optional>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNotifications/Devices/VDDevicePostTokenService.h"

class VDDeviceDisassociateTokenService : public VDRestClientService {
  VD_OBJECT(VDDeviceDisassociateTokenService)

 public:
  using OkCallback = VDDevicePostTokenService::OkCallback;
  using ErrorCallback = VDDevicePostTokenService::ErrorCallback;

  VDDeviceDisassociateTokenService() = default;

  void disassiociateTokenUserId(const std::optional<std::string>& token, const std::optional<std::string>& userId,
                                OkCallback okCallback, ErrorCallback errorCallback);

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  OkCallback okCallback_;
  ErrorCallback errorCallback_;
};
