#pragma once
// The request for the items recommended to the signed-in user:
//
//   GET VD_RECOMMENDATIONS_API()/recommendations/users/<userId>?client=…&site_id=…&item_id=…&category_id=…
//
// The user id is one path segment (encoded as such, so no id reaches another endpoint); the query holds the
// set fields of the request data (VDRecommendationsRequestData::toDictionary).
//
// Usage: make the client with the callbacks, keep it until an outcome arrives, call dispatch() once. Exactly one
// callback (when set) follows, on the main loop:
//   success   the answer is a JSON object of the right shape: the client and the VDRecommendationsModel;
//   failure   the networking layer's error (transport, HTTP status, bad configuration), or an answer that is
//             not a JSON object (domain "Parcing error", code -800, no user info), or one whose members have
//             the wrong kind (the same domain and code, with a description naming the member); a request
//             without a user id fails the same way as a bad URL (code -1000) without being sent;
//   cancel    the networking layer's cancellation (-999 after cancel(), -803 when a login was given up).
// Callbacks should hold the embedding screen weakly.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDRecommendations/Models/VDRecommendationsModel.h"
#include "VDRecommendations/Request/VDRecommendationsRequestData.h"

// The base URL of the request: scheme and host of the front-end API host, no path, no trailing "/". A
// setting (VDNetworkingEnvironment), so the sandbox and tests can point it at their server.
std::string VD_RECOMMENDATIONS_API();

class VDRecommendationsRestClient : public VDRestClientService {
  VD_OBJECT(VDRecommendationsRestClient)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDRecommendationsRestClient>& client,
                                          const platform::Ref<VDRecommendationsModel>& model)>;
  using FailureBlock = std::function<void(const platform::Ref<VDRecommendationsRestClient>& client,
                                          const VDNetworkingOperationError& error)>;
  using CancelBlock = FailureBlock;
  // Takes the body read as JSON (nothing when it is not JSON) and answers what to hand on.
  using ParseRequestBlock =
      std::function<std::optional<platform::json::Value>(const std::optional<platform::json::Value>& parsed)>;

  static inline const std::string kPathFormat = "/recommendations/users/";

  // initWithSuccessBlock:errorBlock:cancelBlock:withParameters: any callback may be empty.
  VDRecommendationsRestClient(SuccessBlock success, FailureBlock failure, CancelBlock cancel,
                              const platform::Ref<VDRecommendationsRequestData>& parameters);

  // Hands the client to the shared service manager, which runs it.
  void dispatch();

  ParseRequestBlock parseRequestBlock() const;
  void setParseRequestBlock(ParseRequestBlock block);
  SuccessBlock successBlock() const;
  void setSuccessBlock(SuccessBlock block);
  FailureBlock failureBlock() const;
  void setFailureBlock(FailureBlock block);
  CancelBlock canceledBlock() const;
  void setCanceledBlock(CancelBlock block);

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 protected:
  void performRequest() override;

 private:
  bool hasUserId_ = false;
  mutable std::mutex blocksMutex_;
  ParseRequestBlock parseRequestBlock_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  CancelBlock canceledBlock_;
};
