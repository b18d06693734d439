#pragma once
// The base of the home module's REST services: three callbacks and the dispatch on the shared service
// queue. Subclasses configure the request and, where the answer needs more than a JSON read, parse it.
//
//   service->setSuccessBlock([](const auto& service, const std::any& result) { ... });
//   service->setFailureBlock([](const auto& service, const platform::Error& error) { ... });
//   service->dispatch();
//
// Exactly one callback runs once the request has ended (an unset one is skipped), on the main loop; none
// after invalidate(). The default result is the body read as JSON (a platform::json::Value, any top-level
// value), or an empty std::any.
//
// The base URL of the home services is the front-end API host (VDHomeServiceBaseUrl()).

#include <any>
#include <functional>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNetworking/Service/VDServiceCallback.h"

std::string VDHomeServiceBaseUrl();
inline const std::string kVDHomeServiceOS = "ios";

class VDHomeBaseClientService : public VDRestClientService {
  VD_OBJECT(VDHomeBaseClientService)

 public:
  using ResultBlock =
      std::function<void(const platform::Ref<VDHomeBaseClientService>& service, const std::any& result)>;
  using ErrorBlock =
      std::function<void(const platform::Ref<VDHomeBaseClientService>& service, const platform::Error& error)>;

  VDHomeBaseClientService() = default;

  void setSuccessBlock(ResultBlock block);
  void setFailureBlock(ErrorBlock block);
  void setCanceledBlock(ErrorBlock block);
  void dispatch();

  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  VDServiceCallback<void(const platform::Ref<VDHomeBaseClientService>&, const std::any&)> successBlock_;
  VDServiceCallback<void(const platform::Ref<VDHomeBaseClientService>&, const platform::Error&)> failureBlock_;
  VDServiceCallback<void(const platform::Ref<VDHomeBaseClientService>&, const platform::Error&)> canceledBlock_;
};
