#pragma once
// The user's news inbox on the front-end API: a page of news items, and marking one item read and watched.
// The notification manager marks the item of an opened push; the page request is offered to the app.
//
//   auto service = VDNotificationService::fetchNotificationsWithOffset(0, 20);
//   service->setSuccessBlock([](auto& service, const std::any& result) {
//     auto page = std::any_cast<VDNotificationFetchResult>(result); ... });
//   service->dispatch();
//
// Blocks run on the main loop (the networking layer's hooks); blocks not set are not called.

#include <any>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"

// The base of the front-end API; empty (the initial value) means the front-end host of VDNetworkingEnvironment.
extern std::string VDNotificationsBaseURL;
// The base the news requests use now.
std::string VDNotificationsResolvedBaseURL();

struct VDNotificationPaging {
  std::optional<int64_t> offset;
  std::optional<int64_t> limit;
  std::optional<int64_t> total;
  static VDNotificationPaging initWithDictionary(platform::json::ObjectView dictionary);
};

// One news item.
struct VDNotificationNew {
  std::optional<std::string> thumbnail;
  std::optional<std::string> icon;
  std::optional<std::string> newsId;
  std::optional<std::string> title;
  std::optional<std::string> text;
  std::optional<std::string> url;
  bool read = false;
  std::optional<std::string> dateMessage;
  static VDNotificationNew initWithDictionary(platform::json::ObjectView dictionary);
};

// A page of the inbox; a field is absent when the answer lacks its key (or holds another kind of value).
struct VDNotificationFetchResult {
  std::optional<VDNotificationPaging> paging;
  std::optional<std::vector<VDNotificationNew>> results;
  static VDNotificationFetchResult initWithDictionary(platform::json::ObjectView dictionary);
};

class VDNotificationBaseService : public VDRestClientService {
  VD_OBJECT(VDNotificationBaseService)

 public:
  // The decoded answer (nothing when the body is empty or not JSON) → the service's result.
  using ParseRequestBlock = std::function<std::any(const std::optional<platform::json::Value>& decoded)>;
  using SuccessBlock = std::function<void(const platform::Ref<VDNotificationBaseService>&, const std::any& result)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDNotificationBaseService>&, const VDNetworkingOperationError&)>;
  using CanceledBlock = std::function<void(const platform::Ref<VDNotificationBaseService>&,
                                           const std::optional<VDNetworkingOperationError>&)>;

  VDNotificationBaseService() = default;

  ParseRequestBlock parseRequestBlock() const;
  void setParseRequestBlock(ParseRequestBlock block);
  SuccessBlock successBlock() const;
  void setSuccessBlock(SuccessBlock block);
  FailureBlock failureBlock() const;
  void setFailureBlock(FailureBlock block);
  CanceledBlock canceledBlock() const;
  void setCanceledBlock(CanceledBlock block);

  // Enqueues the service on the shared VDRestClientServiceManager.
  void dispatch();

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  mutable std::mutex blocksMutex_;
  ParseRequestBlock parseRequestBlock_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  CanceledBlock canceledBlock_;
};

class VDNotificationService : public VDNotificationBaseService {
  VD_OBJECT(VDNotificationService)

 public:
  // GET "/users/me/news" with "offset" and "limit" when given and not negative; the result is a
  // VDNotificationFetchResult. Made for the signed-in user (asks for a login without one).
  static platform::Ref<VDNotificationService> fetchNotificationsWithOffset(std::optional<int64_t> offset,
                                                                           std::optional<int64_t> limit);
  // PUT "/users/me/news/<id>" (the id encoded as one path segment) with {"device_id", "read", "watched"}
  // ("true"/"false" texts). Nothing for an absent or empty id.
  static platform::Ref<VDNotificationService> putNotification(const std::optional<std::string>& newsId, bool read,
                                                              bool watched);
};
