#pragma once
// The click report of an advertised result: one GET to the result's "destination_url", fired when the user
// opens the result. Nothing waits for it and its outcome is dropped unless a callback is set.
//
//   auto click = std::make_shared<VDSearchAdvertoService>();
//   click->setUrl(*item->destinationUrl);
//   click->dispatch();
//
// The address belongs to the advertiser's tracking host, not to the marketplace API: the request carries
// neither the user's token nor the app's generic headers (the networking interceptors are not applied). Only
// an http or https address is called. The service keeps itself alive until the answer; the callbacks run on
// the main loop with the decoded JSON answer (a top-level fragment allowed; nothing for another body), the
// error, or the cancel error (-999).

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"

class VDSearchAdvertoService : public platform::Object {
  VD_OBJECT(VDSearchAdvertoService)

 public:
  using SuccessBlock =
      std::function<void(const platform::Ref<VDSearchAdvertoService>&, const std::optional<platform::json::Value>&)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDSearchAdvertoService>&, const VDNetworkingOperationError&)>;

  VDSearchAdvertoService() = default;

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  void setSuccessBlock(SuccessBlock block) { successBlock_ = std::move(block); }
  void setFailureBlock(FailureBlock block) { failureBlock_ = std::move(block); }
  void setCanceledBlock(FailureBlock block) { canceledBlock_ = std::move(block); }

  // Sends the GET. A second call, or an address that is not http(s), sends nothing.
  void dispatch();

 private:
  void finish(platform::Result<platform::HttpResponse> result);

  std::string url_;
  bool dispatched_ = false;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  FailureBlock canceledBlock_;
};
