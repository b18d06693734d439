#pragma once
// The base of every item-page request, on the outside REST client service. A subclass (or a factory)
// describes the request (setConfig, setAuthenticationMode); the caller sets the callbacks and dispatch()es.
//
//   auto service = VDVIPService::vipServiceWithItemIdQueryParamsHeader(id, {}, {});
//   service->setSuccessBlock([weak](auto& service, const std::any& page) { ... });
//   service->setFailureBlock([weak](auto& service, const platform::Error& error) { ... });
//   service->dispatch();
//
// Exactly one callback runs per dispatch, on the main loop: success with the parse result (the decoded JSON,
// or what parseRequestBlock made of it), failure (the request failed, or the parse step refused the answer:
// a parse result holding a platform::Error is a failure), or cancel (invalidate()). A body that is not JSON
// reaches the parse step as nullptr. A missing callback drops its outcome. Callbacks are copied under a lock:
// they may be set from any thread.

#include <any>
#include <functional>
#include <mutex>

#include "Foundation/Errors/Result.h"
#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"

class VDVIPBaseService : public VDRestClientService {
  VD_OBJECT(VDVIPBaseService)

 public:
  using ServiceRef = platform::Ref<VDVIPBaseService>;
  using ParseRequestBlock = std::function<platform::Result<std::any>(const platform::json::Value* decoded)>;
  using SuccessBlock = std::function<void(const ServiceRef& service, const std::any& result)>;
  using FailureBlock = std::function<void(const ServiceRef& service, const platform::Error& error)>;

  VDVIPBaseService() = default;

  void setParseRequestBlock(ParseRequestBlock block);
  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(FailureBlock block);
  void setCanceledBlock(FailureBlock block);

  // A URL on one of the marketplace's own API hosts, moved to where the app's API base points (the sandbox, a
  // test server); any other URL as it is.
  static std::string routedApiURL(const std::string& url);

  // Hands the service to the shared queue of the outside client.
  virtual void dispatch();
  // Stops the request; a pending outcome becomes the cancellation.
  void invalidate() { cancel(); }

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

// Reports a tap on a product ad by requesting its click address; nobody waits for the answer.
class VDVIPProductAdService : public VDVIPBaseService {
  VD_OBJECT(VDVIPProductAdService)

 public:
  VDVIPProductAdService() = default;
  // A GET of `clickURL`, or nothing when the address is empty or not http(s). The click carries neither the
  // user's token nor the app's generic headers to a host the app does not know (authentication mode none).
  static platform::Ref<VDVIPProductAdService> productAdServiceWithClickURL(const std::string& clickURL);

 protected:
  // Sent straight over the platform client, past the networking layer's interceptors (generic headers).
  void performRequest() override;
};
