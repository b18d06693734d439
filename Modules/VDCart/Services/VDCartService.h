#pragma once
// One request to the cart API on the front-end API host under "/carts". The cart's own screens are not part
// of this library yet; what the rest of the app needs is here:
//
//   addItemWithIdAndVariationIdAndQuantityInSaveList   POST /carts/items  {"item_id", "variation_id"?,
//                                                      "quantity" (1 when none), "status"?}   mode 1
//   getCartInfo                                        GET  /carts/info                        mode 2
//
// Every request carries the query "user_id" (the signed-in user) and "site_id" (the stored site), each left
// out when absent, and the headers "X-CLIENT-NAME: native", "X-CLIENT-VERSION: 0.3", "X-public: true".
//
//   auto service = VDCartService::getCartInfo();
//   service->setSuccessBlock([](const auto& service, const platform::json::Object& answer) { ... });
//   service->dispatch();
//
// The success block gets the answer when it is a JSON object; any other answer ends in the failure block
// with no error. Exactly one block runs once the request has ended, on the main loop.

#include <functional>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNetworking/Service/VDServiceCallback.h"

inline const std::string kVDCartApiVersion = "0.3";

class VDCartService : public VDRestClientService {
  VD_OBJECT(VDCartService)

 public:
  using SuccessBlock =
      std::function<void(const platform::Ref<VDCartService>& service, const platform::json::Object& answer)>;
  using ErrorBlock =
      std::function<void(const platform::Ref<VDCartService>& service, const std::optional<platform::Error>& error)>;

  // "https://<front-end API host>/carts" (the override base when one is set).
  static std::string baseVDCartURL();

  static platform::Ref<VDCartService> getCartInfo();
  // Nothing (no request) when the item id is empty.
  static platform::Ref<VDCartService> addItemWithIdAndVariationIdAndQuantityInSaveList(
      const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
      bool inSaveList);

  VDCartService() = default;

  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(ErrorBlock block);
  void setCanceledBlock(ErrorBlock block);
  // Hands the service to the shared service manager, which runs it.
  void dispatch();

  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  static platform::Ref<VDCartService> make(int method, std::string path, int authenticationMode);
  void reportFailure(const std::optional<platform::Error>& error);

  VDServiceCallback<void(const platform::Ref<VDCartService>&, const platform::json::Object&)> successBlock_;
  VDServiceCallback<void(const platform::Ref<VDCartService>&, const std::optional<platform::Error>&)> failureBlock_;
  VDServiceCallback<void(const platform::Ref<VDCartService>&, const std::optional<platform::Error>&)> canceledBlock_;
};
