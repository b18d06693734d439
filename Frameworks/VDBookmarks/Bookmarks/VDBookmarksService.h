#pragma once
// One request of the user's favourites on the mobile API: read the list, add one id, remove one id.
//
//   auto service = VDBookmarksService::addBookmarkWithId("VDA123");
//   service->setSuccessBlock([](const auto& service, const std::any& body) { ... });
//   service->setFailureBlock([](const auto& service, const platform::Error& error) { ... });
//   service->dispatch();
//
//   getBookmarksIds        GET    /users/me/bookmarks           mode 2 (signed-in user, never asks for a login)
//   addBookmarkWithId      POST   /users/me/bookmarks           {"item_id": id}, mode 1 (asks for a login)
//   removeBookmarkWithId   DELETE /users/me/bookmarks/<id>      the id encoded as one path segment, mode 1
//
// The host is the mobile API host of VDNetworkingEnvironment. The success block gets the body read as JSON
// (any top-level value; an empty std::any when the body is empty or not JSON). Every block runs on the main
// loop, and exactly one of them once the request has ended.

#include <any>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"

class VDBookmarksService : public VDRestClientService {
  VD_OBJECT(VDBookmarksService)

 public:
  using ResultBlock = std::function<void(const platform::Ref<VDBookmarksService>& service, const std::any& result)>;
  using ErrorBlock =
      std::function<void(const platform::Ref<VDBookmarksService>& service, const platform::Error& error)>;

  static inline const std::string kBookmarksPath = "/users/me/bookmarks";

  static platform::Ref<VDBookmarksService> getBookmarksIds();
  static platform::Ref<VDBookmarksService> addBookmarkWithId(const std::string& itemId);
  static platform::Ref<VDBookmarksService> removeBookmarkWithId(const std::string& itemId);

  VDBookmarksService() = default;

  // The item id of an add or remove request; nothing for the list request.
  const std::optional<std::string>& itemId() const { return itemId_; }

  ResultBlock successBlock() const;
  void setSuccessBlock(ResultBlock block);
  ErrorBlock failureBlock() const;
  void setFailureBlock(ErrorBlock block);
  ErrorBlock canceledBlock() const;
  void setCanceledBlock(ErrorBlock block);

  // Hands the service to the shared service manager, which runs it.
  void dispatch();

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  static platform::Ref<VDBookmarksService> make(int method, std::string path, int authenticationMode,
                                                std::optional<std::string> itemId);

  std::optional<std::string> itemId_;
  mutable std::mutex blocksMutex_;
  ResultBlock successBlock_;
  ErrorBlock failureBlock_;
  ErrorBlock canceledBlock_;
};
