#pragma once
// One page of the signed-in user's favourites with their details, and what the list keeps of the answers.
//
//   VDMyBookmarksService   GET <mobile API>/bookmarks_wrapper/detailed_bookmarks, query "offset" and "limit"
//                          only when given, authentication mode 1 (signed out: the login is asked for first).
//                          Success gets the answer object; an answer that is not a JSON object is a failure
//                          with no error. Exactly one callback per request on the main loop; none after
//                          invalidate().
//   VDMyBookmarksInformation  "paging"."total" (0 when missing) and the "results" list of the last answer.
//   VDMyBookmarksStrategy     the items in row order, without two of the same item id (items without an id
//                             are always kept).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDMyBookmarks/Models/VDMyBookmarksItem.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDNetworking/Service/VDServiceCallback.h"

class VDMyBookmarksService : public VDRestClientService {
  VD_OBJECT(VDMyBookmarksService)

 public:
  using SuccessBlock =
      std::function<void(const platform::Ref<VDMyBookmarksService>& service, const platform::json::Object& answer)>;
  using ErrorBlock = std::function<void(const platform::Ref<VDMyBookmarksService>& service,
                                        const std::optional<platform::Error>& error)>;

  static inline const std::string kPath = "/bookmarks_wrapper/detailed_bookmarks";

  static platform::Ref<VDMyBookmarksService> initWithOffsetAndLimit(std::optional<int64_t> offset,
                                                                   std::optional<int64_t> limit);
  VDMyBookmarksService() = default;

  const std::optional<int64_t>& currentOffset() const { return currentOffset_; }
  const std::optional<int64_t>& currentLimit() const { return currentLimit_; }
  boost::json::object buildQueryParams() const;

  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(ErrorBlock block);
  void setCancelledBlock(ErrorBlock block);
  void dispatch();

  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  void fail(const std::optional<platform::Error>& error);

  std::optional<int64_t> currentOffset_;
  std::optional<int64_t> currentLimit_;
  VDServiceCallback<void(const platform::Ref<VDMyBookmarksService>&, const platform::json::Object&)> successBlock_;
  VDServiceCallback<void(const platform::Ref<VDMyBookmarksService>&, const std::optional<platform::Error>&)>
      failureBlock_;
  VDServiceCallback<void(const platform::Ref<VDMyBookmarksService>&, const std::optional<platform::Error>&)>
      cancelledBlock_;
};

class VDMyBookmarksInformation : public platform::Object {
  VD_OBJECT(VDMyBookmarksInformation)

 public:
  VDMyBookmarksInformation() = default;
  void setDictionaryInformation(const platform::json::Object& answer);

  int64_t totalOfFavorites = 0;
  std::optional<platform::json::Array> itemDictionariesArray;
};

class VDMyBookmarksStrategy : public platform::Object {
  VD_OBJECT(VDMyBookmarksStrategy)

 public:
  static platform::Ref<VDMyBookmarksStrategy> favoriteStrategy() { return std::make_shared<VDMyBookmarksStrategy>(); }
  VDMyBookmarksStrategy() = default;

  bool isAnItemFavorite(const VDMyBookmarksItem& item) const;
  void addItemToFavoritesItems(const platform::Ref<VDMyBookmarksItem>& item);
  void removeItemForIndex(std::optional<int64_t> index);
  void removeFavoritesFromItemsIdArray(const std::vector<std::string>& ids);
  void removeItem(const platform::Ref<VDMyBookmarksItem>& item);
  void clearFavoritesItems() { favItems_.clear(); }
  size_t numberOfFavoritesItems() const { return favItems_.size(); }
  platform::Ref<VDMyBookmarksItem> itemForId(const std::string& id) const;
  platform::Ref<VDMyBookmarksItem> itemForIndex(std::optional<int64_t> index) const;
  const std::vector<platform::Ref<VDMyBookmarksItem>>& favItems() const { return favItems_; }

 private:
  std::vector<platform::Ref<VDMyBookmarksItem>> favItems_;
};
