#pragma once
// The base of the app's newer services on the outside REST client service: a subclass configures the
// request when it is made; the caller sets the blocks and dispatches it; the answer is read as JSON (any
// top-level value; nothing for a body that is not JSON), turned into a model by the optional parse block,
// and handed to the success block. Failures and cancellations reach their blocks. A block that is not set
// is skipped. The blocks may be set and read from any thread.

#include <any>
#include <functional>
#include <mutex>
#include <optional>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"

class VDBaseService : public VDRestClientService {
  VD_OBJECT(VDBaseService)

 public:
  using ParseRequestBlock = std::function<std::any(const std::optional<platform::json::Value>& json)>;
  using SuccessBlock = std::function<void(VDBaseService& service, const std::any& result)>;
  using FailureBlock = std::function<void(VDBaseService& service, const platform::Error& error)>;
  using CanceledBlock = std::function<void(VDBaseService& service, const platform::Error& error)>;

  void setParseRequestBlock(ParseRequestBlock block);
  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(FailureBlock block);
  void setCanceledBlock(CanceledBlock block);
  ParseRequestBlock parseRequestBlock() const;
  SuccessBlock successBlock() const;
  FailureBlock failureBlock() const;
  CanceledBlock canceledBlock() const;

  // Enqueues the service on the shared service manager, which runs it.
  void dispatch();

  // The result is the parse block's answer for the JSON value, or the value itself (a json::Value; an
  // empty std::any when the body is not JSON).
  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  mutable std::mutex mutex_;
  ParseRequestBlock parseRequestBlock_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  CanceledBlock canceledBlock_;
};
