#pragma once
// The base of one REST request of the app. A subclass configures itself (setConfig with a
// VDNetworkingConfigurationDataJSON, setAuthenticationMode) and overrides the hooks; the caller hands it to
// VDRestClientServiceManager::sharedInstance()->enqueueService(service), or runs start() on an operation queue.
//
// After each enqueueing exactly one of three outcomes follows, every hook on the main loop:
//   success   parseWithVDResponseWithCompletionBlock(response, completion); the subclass calls the completion
//             once with its result (on any thread), then onServiceSuccessParseFinished(result) follows;
//   failure   onServiceFinishWithError(error): a status of 400 or more (code = status, the body under
//             "response" in the user info), a transport failure (the platform's URL error code), a bad
//             configuration (VDNetworkingOperationError.h);
//   cancel    onServiceCanceled(error): code -999 after cancel(), -803 when the user cancelled the login the
//             request waited for.
// A cancel() that comes after the answer but before the completion wins: the late completion is ignored.
// invalidate() stops the request like cancel(), and no hook runs after it, not even the cancel hook: for a
// caller that has gone on to something else and wants no answer at all.
//
// Authentication modes (VDRestClientAuthenticationMode.h): with mode 1 and nobody signed in the service posts
// VDRestClientNeedsLoginNotification (once for all services waiting at the same time) and waits, unsent: the
// login-ended notification sends it with the new user's token, the login-cancelled one ends it with -803.
//
// Results travel as std::any: the default parse hands on the body read as JSON (a platform::json::Value,
// any top-level value allowed) or an empty std::any when the body is empty or not JSON.

#include <any>
#include <atomic>
#include <functional>

#include "VDNetworking/Operations/VDNetworkingConfiguration.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Operations/VDNetworkingOperation.h"

using VDRestClientServiceCompletionBlock = std::function<void(std::any result)>;

class VDRestClientService : public VDNetworkingOperation {
  VD_OBJECT(VDRestClientService)

 public:
  VDRestClientService() = default;

  platform::Ref<VDNetworkingConfiguration> config() const { return networkingConfig(); }
  void setConfig(platform::Ref<VDNetworkingConfiguration> config) { setNetworkingConfig(std::move(config)); }

  // Stops the request; no hook runs after this call. Safe from any thread.
  void invalidate();
  bool isInvalidated() const { return invalidated_.load(); }

  // ---- Hooks, all called on the main loop ----
  virtual void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                                      VDRestClientServiceCompletionBlock completion);
  virtual void onServiceSuccessParseFinished(const std::any& result);
  virtual void onServiceFinishWithError(const VDNetworkingOperationError& error);
  virtual void onServiceCanceled(const VDNetworkingOperationError& error);

 protected:
  void performRequest() override;
  void operationDidSucceed(const platform::Ref<VDNetworkingOperationResponse>& response) override;
  void operationDidFail(const VDNetworkingOperationError& error) override;
  void operationWasCancelled(const VDNetworkingOperationError& error) override;

 private:
  std::atomic<bool> invalidated_{false};
};
