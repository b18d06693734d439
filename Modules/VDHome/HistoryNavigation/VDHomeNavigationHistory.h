#pragma once
// The server-built history of visited items: its request, its page model and its deletion.
//
//   VDHomeNavigationHistoryService   GET <front-end>/sites/<site>/homes/navigation, query "history_item" (the
//                                    three latest local visits, when any), headers "cache-control: no-cache"
//                                    and "x-client-name: native", optional authentication: the signed-in
//                                    user's token travels in the Authorization header, never in the query.
//                                    Success gets a platform::Ref<VDHomeNavigationHistoryModel> (an empty page
//                                    for a body that is not a JSON object).
//   Deletion (VDHomeNavigationHistoryDeleteFactory): signed in, a DELETE of
//                                    /sites/<site>/homes/api/navigation[/<item id as one path segment>] is
//                                    queued (its answer changes nothing) and the local visits go at once;
//                                    signed out, only the local visits go.
//
// Page JSON: {"title", "empty_disclaimer": {"title", "subtitle"}, "delete_button": {"label", "alert":
// {"title", "subtitle", "confirm_message", "cancel_message"}}, "components": [{"label", "items": [{"id",
// "title", "permalink", "thumbnail", "variation_label", "discount_label", "price": {"symbol", "amount",
// "label"}, "original_price", "bookmarked", "additional_info": [{"label", "icon"}]}]}]}. Groups without items
// are left out. Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Url/Url.h"
#include "UI/Lists/IndexPath.h"
#include "VDHome/Services/VDHomeBaseClientService.h"

class VDHomePrice : public platform::Object {
  VD_OBJECT(VDHomePrice)

 public:
  VDHomePrice() = default;
  explicit VDHomePrice(platform::json::ObjectView dictionary);
  std::optional<std::string> symbol;
  std::optional<double> amount;
  std::optional<std::string> label;
};

class VDHomeNavigationHistoryAdditionalInfoItemModel : public platform::Object {
  VD_OBJECT(VDHomeNavigationHistoryAdditionalInfoItemModel)

 public:
  VDHomeNavigationHistoryAdditionalInfoItemModel() = default;
  explicit VDHomeNavigationHistoryAdditionalInfoItemModel(platform::json::ObjectView dictionary);
  std::optional<std::string> label;
  std::optional<std::string> iconName;
};

class VDHomeNavigationHistoryItemModel : public platform::Object {
  VD_OBJECT(VDHomeNavigationHistoryItemModel)

 public:
  VDHomeNavigationHistoryItemModel() = default;
  explicit VDHomeNavigationHistoryItemModel(platform::json::ObjectView dictionary);
  std::optional<std::string> identifier;
  std::optional<std::string> title;
  std::optional<platform::Url> permalink;
  std::optional<platform::Url> thumbnailURL;
  std::optional<std::string> variationDescription;
  std::optional<std::string> discountDescripction;
  std::vector<platform::Ref<VDHomeNavigationHistoryAdditionalInfoItemModel>> additionalInfo;
  platform::Ref<VDHomePrice> price;
  platform::Ref<VDHomePrice> originalPrice;
  bool bookmarked = false;
};

class VDHomeNavigationHistoryItemGroupModel : public platform::Object {
  VD_OBJECT(VDHomeNavigationHistoryItemGroupModel)

 public:
  VDHomeNavigationHistoryItemGroupModel() = default;
  explicit VDHomeNavigationHistoryItemGroupModel(platform::json::ObjectView dictionary);
  std::optional<std::string> title;
  std::vector<platform::Ref<VDHomeNavigationHistoryItemModel>> items;

  int64_t itemsCount() const { return static_cast<int64_t>(items.size()); }
  platform::Ref<VDHomeNavigationHistoryItemModel> itemAtIndex(int64_t index) const;
  platform::Ref<VDHomeNavigationHistoryItemModel> itemWithItemId(const std::string& id) const;
  // Identity; nothing when absent.
  std::optional<int64_t> indexOfItem(const platform::Ref<VDHomeNavigationHistoryItemModel>& item) const;
  platform::Ref<VDHomeNavigationHistoryItemModel> removeItemAtIndex(int64_t index);
};

struct VDHomeNavigationHistoryDeleteAlertModel {
  std::string title;
  std::string subtitle;
  std::string accept;
  std::string cancel;
};

class VDHomeNavigationHistoryModel : public platform::Object {
  VD_OBJECT(VDHomeNavigationHistoryModel)

 public:
  VDHomeNavigationHistoryModel() = default;
  explicit VDHomeNavigationHistoryModel(platform::json::ObjectView dictionary);
  // Nothing unless "title", "confirm_message" and "cancel_message" all hold more than white space.
  static std::optional<VDHomeNavigationHistoryDeleteAlertModel> deleteAlertFromDictionary(platform::json::ObjectView alert);

  std::optional<std::string> screenTitle;
  std::optional<std::string> emptyTitle;
  std::optional<std::string> emptySubtitle;
  std::optional<std::string> deleteButtonTitle;
  std::vector<platform::Ref<VDHomeNavigationHistoryItemGroupModel>> groups;
  std::optional<VDHomeNavigationHistoryDeleteAlertModel> deleteAlert;

  int64_t groupsCount() const { return static_cast<int64_t>(groups.size()); }
  platform::Ref<VDHomeNavigationHistoryItemGroupModel> groupAtIndex(int64_t index) const;
  platform::Ref<VDHomeNavigationHistoryItemModel> itemAtIndexPath(const platform::IndexPath& path) const;
  platform::Ref<VDHomeNavigationHistoryItemModel> itemWithItemId(const std::string& id) const;
  platform::Ref<VDHomeNavigationHistoryItemGroupModel> groupWithItem(const VDHomeNavigationHistoryItemModel& item) const;
  std::optional<platform::IndexPath> indexPathForItem(const platform::Ref<VDHomeNavigationHistoryItemModel>& item) const;
  void deleteAllHistory() { groups.clear(); }
  void removeGroupAtIndex(int64_t index);
};

class VDHomeNavigationHistoryService : public VDHomeBaseClientService {
  VD_OBJECT(VDHomeNavigationHistoryService)

 public:
  // For the stored site; nothing for a site outside the 21.
  static platform::Ref<VDHomeNavigationHistoryService> instance();
  static std::string historyItemsQueryParam();
  VDHomeNavigationHistoryService() = default;
  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
};

class VDHomeNavigationHistoryDeleteService {
 public:
  virtual ~VDHomeNavigationHistoryDeleteService() = default;
  virtual void performDelete() = 0;
};

class VDHomeNavigationHistoryDeleteFactory {
 public:
  // Signed in: the remote deletion (with the local one); signed out: the local one. Nothing for a stored
  // site outside the 21 while signed in.
  static std::shared_ptr<VDHomeNavigationHistoryDeleteService> createDeleteItemServiceWithItemId(const std::string& itemId);
  static std::shared_ptr<VDHomeNavigationHistoryDeleteService> createDeleteAllItemsService();
};
