#pragma once
// The REST client of the navigation history, on behalf of the logged-in user and for the current site:
//
//   factory                                   action          method  path
//   getSearchesWithLocalHistoryToMerge...     "get_searches"  GET     /users/<user>/navigation/searches/last
//   getSearches                               "get_searches"  GET     /users/<user>/navigation/searches/last
//   removeSearchWithHistorySearch             none            DELETE  /users/<user>/navigation/searches/<query>
//   getItemsWithLocalHistoryToMerge           "get_items"     GET     /users/<user>/navigation/items/last
//   removeAll                                 none            DELETE  /users/<user>/navigation
//
// Every request goes to the front-end API host with the user's token (authentication mode 2) and the query
// "os=ios", "site_id=<site>", "platform_id=VD"; the GETs add their merge parameters ("local_history_searches",
// "history_searches", "deleted_history_searches", "local_history_items"), each only for a non-empty list. The
// user id and the query are each one path segment: every character that could end or climb the segment is
// percent-encoded, so no id or query changes which endpoint is called.
//
// Results (std::any) handed to the success callback: VDHistorySearchList for "get_searches",
// VDHistoryItemList for "get_items", the answer's JSON (platform::json::Value) or an empty std::any for the
// deletes. A GET answer that is not a JSON array goes to the failure callback (kVDNavigationHistoryServiceErrorDomain),
// so it never replaces the device's lists.
//
// With no logged-in user or no site there is no service: the factories answer null. Callbacks run on the main
// loop, where the networking layer calls the hooks.

#include <any>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"
#include "VDNetworking/Service/VDRestClientService.h"

inline const std::string kVDNavigationHistoryServiceOS = "ios";
inline const std::string kVDNavigationHistoryServicePlatform = "VD";
inline const std::string kVDNavigationHistoryServiceActionGetSearches = "get_searches";
inline const std::string kVDNavigationHistoryServiceActionGetItems = "get_items";
inline const std::string kVDNavigationHistoryServiceErrorDomain = "VDNavigationHistoryServiceErrorDomain";
// A successful answer of the wrong shape.
inline constexpr int64_t kVDNavigationHistoryServiceErrorUnexpectedAnswer = 1;

// The base URL of the history requests: the front-end API host (a setting of the networking layer).
std::string VDNavigationHistoryServiceBaseUrl();

class VDNavigationHistoryService : public VDRestClientService {
  VD_OBJECT(VDNavigationHistoryService)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDNavigationHistoryService>&, const std::any&)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDNavigationHistoryService>&, const VDNetworkingOperationError&)>;
  using CanceledBlock = FailureBlock;

  // init: a service for the logged-in user and the current site, or null when either is missing.
  static platform::Ref<VDNavigationHistoryService> create();

  static platform::Ref<VDNavigationHistoryService> getSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(
      const VDHistorySearchList& localHistoryToMerge, const VDHistorySearchList& localHistory,
      const VDHistorySearchList& deletedHistory);
  static platform::Ref<VDNavigationHistoryService> getSearches();
  static platform::Ref<VDNavigationHistoryService> removeSearchWithHistorySearch(const VDHistorySearch& search);
  static platform::Ref<VDNavigationHistoryService> getItemsWithLocalHistoryToMerge(const VDHistoryItemList& items);
  static platform::Ref<VDNavigationHistoryService> removeAll();

  // Hands the service to the shared request queue.
  void dispatch();

  const std::string& userId() const { return userId_; }
  const std::string& siteId() const { return siteId_; }
  const std::optional<std::string>& action() const { return action_; }
  const std::optional<VDHistorySearch>& historySearch() const { return historySearch_; }

  SuccessBlock successBlock() const;
  void setSuccessBlock(SuccessBlock block);
  FailureBlock failureBlock() const;
  void setFailureBlock(FailureBlock block);
  CanceledBlock canceledBlock() const;
  void setCanceledBlock(CanceledBlock block);

  // ---- Hooks ----
  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

  VDNavigationHistoryService(std::string userId, std::string siteId);

 private:
  void configure(int method, const std::string& path, const boost::json::object& extraParams);

  std::string userId_;
  std::string siteId_;
  std::optional<std::string> action_;
  std::optional<VDHistorySearch> historySearch_;
  mutable std::mutex blocksMutex_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  CanceledBlock canceledBlock_;
};
