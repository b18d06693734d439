#pragma once
// The base of every checkout request, on the outside REST client service. A subclass (or a factory)
// describes the request (setConfig with the method, base URL, path and query; setAuthenticationMode); the
// caller sets the callbacks and dispatch()es:
//
//   auto service = VDCheckoutOptionsService::optionsServiceForItem("VDA123", "1");
//   service->setParseRequestBlock([](const platform::json::Value* body) { return readOptions(body); });
//   service->setSuccessBlock([weak](auto& service, const std::any& options) { ... });
//   service->setFailureBlock([weak](auto& service, const platform::Error& error) { ... });
//   service->dispatch();
//
// Exactly one callback runs per dispatch, on the main loop: success with the parse result (the decoded JSON,
// or what the parse block made of it), failure (the request failed, or the parse block refused the answer
// with an error: an answer of the wrong shape is a failure, never an empty success), or cancel. A body that
// is not JSON reaches the parse block as nullptr. A missing callback drops its outcome. The callbacks are
// kept under a lock: they may be set from any thread.

#include <any>
#include <functional>
#include <mutex>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"

class VDCheckoutCommonBaseService : public VDRestClientService {
  VD_OBJECT(VDCheckoutCommonBaseService)

 public:
  using ServiceRef = platform::Ref<VDCheckoutCommonBaseService>;
  using ParseRequestBlock = std::function<platform::Result<std::any>(const platform::json::Value* decoded)>;
  using SuccessBlock = std::function<void(const ServiceRef& service, const std::any& result)>;
  using FailureBlock = std::function<void(const ServiceRef& service, const platform::Error& error)>;

  VDCheckoutCommonBaseService() = default;

  void setParseRequestBlock(ParseRequestBlock block);
  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(FailureBlock block);
  void setCanceledBlock(FailureBlock block);

  // Hands the service to the outside client's shared queue.
  void dispatch();

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  struct Blocks {
    ParseRequestBlock parse;
    SuccessBlock success;
    FailureBlock failure;
    FailureBlock canceled;
  };
  Blocks blocks() const;

  mutable std::mutex mutex_;
  Blocks blocks_;
};
