#include "VDHome/HistoryNavigation/VDHomeNavigationHistory.h"

#include <algorithm>
#include <cctype>

#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryHelper.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDHome/Utils/VDHomeUtils.h"
#include "VDNetworking/Operations/VDNetworkingConfiguration.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDHomePrice, Object);
VD_REGISTER_CLASS(VDHomeNavigationHistoryAdditionalInfoItemModel, Object);
VD_REGISTER_CLASS(VDHomeNavigationHistoryItemModel, Object);
VD_REGISTER_CLASS(VDHomeNavigationHistoryItemGroupModel, Object);
VD_REGISTER_CLASS(VDHomeNavigationHistoryModel, Object);
VD_REGISTER_CLASS(VDHomeNavigationHistoryService, VDHomeBaseClientService);

namespace {

bool isBlank(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

bool equalIgnoringCase(const std::optional<std::string>& a, const std::string& b) {
  if (!a || a->size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>((*a)[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<platform::Url> urlFor(platform::json::ObjectView d, std::string_view key) {
  auto text = vd_stringForKey(d, key);
  if (isBlank(text)) return std::nullopt;
  return platform::Url::parse(*text);
}

template <class Model>
std::vector<platform::Ref<Model>> listOf(platform::json::ObjectView d, std::string_view key) {
  std::vector<platform::Ref<Model>> list;
  if (const auto* array = vd_arrayForKey(d, key))
    for (const auto& element : *array)
      if (const auto* object = platform::json::asObject(element)) list.push_back(std::make_shared<Model>(object));
  return list;
}

platform::Ref<VDHomePrice> priceFor(platform::json::ObjectView d, std::string_view key) {
  const auto* object = vd_dictionaryForKey(d, key);
  return object ? std::make_shared<VDHomePrice>(object) : nullptr;
}

platform::Ref<VDNetworkingConfiguration> historyConfiguration(int method, std::string path) {
  auto config = std::make_shared<VDNetworkingConfiguration>();
  config->setHttpMethod(method);
  config->setBaseURLString(VDHomeServiceBaseUrl());
  config->setPath(std::move(path));
  config->setAditionalHeaders({{"cache-control", "no-cache"}, {"x-client-name", "native"}});
  return config;
}

std::string sitePath(const std::string& siteId) {
  return "/sites/" + platform::percentEncode(siteId, platform::Allowed::PathSegment);
}

// A request whose answer the device does not read.
class VDHomeNavigationHistoryRemoteDelete : public VDHomeBaseClientService, public VDHomeNavigationHistoryDeleteService {
 public:
  VDHomeNavigationHistoryRemoteDelete(std::string path, std::optional<std::string> itemId) : itemId_(std::move(itemId)) {
    setConfig(historyConfiguration(VDNetworkingHttpMethodDELETE, std::move(path)));
    setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  }
  void performDelete() override;

 private:
  std::optional<std::string> itemId_;
};

class VDHomeNavigationHistoryLocalDeleteService : public VDHomeNavigationHistoryDeleteService {
 public:
  explicit VDHomeNavigationHistoryLocalDeleteService(std::optional<std::string> itemId) : itemId_(std::move(itemId)) {}
  void performDelete() override {
    auto history = VDNavigationHistoryManager::sharedNavigationHistoryInstance();
    if (itemId_ && !itemId_->empty()) {
      history->removeItemWithItemId(itemId_);
    } else {
      history->removeItems();
    }
  }

 private:
  std::optional<std::string> itemId_;
};

void VDHomeNavigationHistoryRemoteDelete::performDelete() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDHomeNavigationHistoryRemoteDelete>());
  VDHomeNavigationHistoryLocalDeleteService(itemId_).performDelete();
}

}  // namespace

// ---- Models ----

VDHomePrice::VDHomePrice(platform::json::ObjectView d)
    : symbol(vd_stringForKey(d, "symbol")), amount(vd_numberForKey(d, "amount")), label(vd_stringForKey(d, "label")) {}

VDHomeNavigationHistoryAdditionalInfoItemModel::VDHomeNavigationHistoryAdditionalInfoItemModel(
    platform::json::ObjectView d)
    : label(vd_stringForKey(d, "label")) {
  if (equalIgnoringCase(vd_stringForKey(d, "icon"), "truck")) iconName = "vdhome_truck";
}

VDHomeNavigationHistoryItemModel::VDHomeNavigationHistoryItemModel(platform::json::ObjectView d)
    : identifier(vd_stringForKey(d, "id")),
      title(vd_stringForKey(d, "title")),
      permalink(urlFor(d, "permalink")),
      thumbnailURL(urlFor(d, "thumbnail")),
      variationDescription(vd_stringForKey(d, "variation_label")),
      discountDescripction(vd_stringForKey(d, "discount_label")),
      additionalInfo(listOf<VDHomeNavigationHistoryAdditionalInfoItemModel>(d, "additional_info")),
      price(priceFor(d, "price")),
      originalPrice(priceFor(d, "original_price")),
      bookmarked(vd_boolForKeyDefaultValue(d, "bookmarked", false)) {}

VDHomeNavigationHistoryItemGroupModel::VDHomeNavigationHistoryItemGroupModel(platform::json::ObjectView d)
    : title(vd_stringForKey(d, "label")), items(listOf<VDHomeNavigationHistoryItemModel>(d, "items")) {}

platform::Ref<VDHomeNavigationHistoryItemModel> VDHomeNavigationHistoryItemGroupModel::itemAtIndex(int64_t index) const {
  if (index < 0 || index >= itemsCount()) return nullptr;
  return items[static_cast<size_t>(index)];
}

platform::Ref<VDHomeNavigationHistoryItemModel> VDHomeNavigationHistoryItemGroupModel::itemWithItemId(
    const std::string& id) const {
  for (const auto& item : items)
    if (equalIgnoringCase(item->identifier, id)) return item;
  return nullptr;
}

std::optional<int64_t> VDHomeNavigationHistoryItemGroupModel::indexOfItem(
    const platform::Ref<VDHomeNavigationHistoryItemModel>& item) const {
  auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

platform::Ref<VDHomeNavigationHistoryItemModel> VDHomeNavigationHistoryItemGroupModel::removeItemAtIndex(int64_t index) {
  auto item = itemAtIndex(index);
  if (item) items.erase(items.begin() + index);
  return item;
}

VDHomeNavigationHistoryModel::VDHomeNavigationHistoryModel(platform::json::ObjectView d)
    : screenTitle(vd_stringForKey(d, "title")) {
  const auto* empty = vd_dictionaryForKey(d, "empty_disclaimer");
  emptyTitle = vd_stringForKey(empty, "title");
  emptySubtitle = vd_stringForKey(empty, "subtitle");
  const auto* deleteButton = vd_dictionaryForKey(d, "delete_button");
  deleteButtonTitle = vd_stringForKey(deleteButton, "label");
  deleteAlert = deleteAlertFromDictionary(vd_dictionaryForKey(deleteButton, "alert"));
  for (auto& group : listOf<VDHomeNavigationHistoryItemGroupModel>(d, "components"))
    if (group->itemsCount() > 0) groups.push_back(std::move(group));
}

std::optional<VDHomeNavigationHistoryDeleteAlertModel> VDHomeNavigationHistoryModel::deleteAlertFromDictionary(
    platform::json::ObjectView alert) {
  auto title = vd_stringForKey(alert, "title");
  auto accept = vd_stringForKey(alert, "confirm_message");
  auto cancel = vd_stringForKey(alert, "cancel_message");
  if (isBlank(title) || isBlank(accept) || isBlank(cancel)) return std::nullopt;
  return VDHomeNavigationHistoryDeleteAlertModel{*title, vd_stringForKey(alert, "subtitle").value_or(""), *accept,
                                                 *cancel};
}

platform::Ref<VDHomeNavigationHistoryItemGroupModel> VDHomeNavigationHistoryModel::groupAtIndex(int64_t index) const {
  if (index < 0 || index >= groupsCount()) return nullptr;
  return groups[static_cast<size_t>(index)];
}

platform::Ref<VDHomeNavigationHistoryItemModel> VDHomeNavigationHistoryModel::itemAtIndexPath(
    const platform::IndexPath& path) const {
  auto group = groupAtIndex(path.section);
  return group ? group->itemAtIndex(path.row) : nullptr;
}

platform::Ref<VDHomeNavigationHistoryItemModel> VDHomeNavigationHistoryModel::itemWithItemId(const std::string& id) const {
  for (const auto& group : groups)
    if (auto item = group->itemWithItemId(id)) return item;
  return nullptr;
}

platform::Ref<VDHomeNavigationHistoryItemGroupModel> VDHomeNavigationHistoryModel::groupWithItem(
    const VDHomeNavigationHistoryItemModel& item) const {
  if (!item.identifier || item.identifier->empty()) return nullptr;
  for (const auto& group : groups)
    if (group->itemWithItemId(*item.identifier)) return group;
  return nullptr;
}

std::optional<platform::IndexPath> VDHomeNavigationHistoryModel::indexPathForItem(
    const platform::Ref<VDHomeNavigationHistoryItemModel>& item) const {
  if (!item) return std::nullopt;
  auto group = groupWithItem(*item);
  if (!group) return std::nullopt;
  auto row = group->indexOfItem(item);
  auto section = std::find(groups.begin(), groups.end(), group);
  if (!row || section == groups.end()) return std::nullopt;
  return platform::IndexPath{static_cast<int>(section - groups.begin()), static_cast<int>(*row)};
}

void VDHomeNavigationHistoryModel::removeGroupAtIndex(int64_t index) {
  if (index >= 0 && index < groupsCount()) groups.erase(groups.begin() + index);
}

// ---- Request ----

std::string VDHomeNavigationHistoryService::historyItemsQueryParam() {
  return VDNavigationHistoryHelper::convertHistoryItemArrayToParam(
      VDNavigationHistoryManager::sharedNavigationHistoryInstance()->getItems());
}

platform::Ref<VDHomeNavigationHistoryService> VDHomeNavigationHistoryService::instance() {
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (!VDHomeUtils::isValidSiteId(siteId)) return nullptr;
  auto config = historyConfiguration(VDNetworkingHttpMethodGET, sitePath(*siteId) + "/homes/navigation");
  boost::json::object query;
  if (auto history = historyItemsQueryParam(); !history.empty()) query["history_item"] = history;
  config->setQueryParams(std::move(query));
  auto service = std::make_shared<VDHomeNavigationHistoryService>();
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeOptional);
  return service;
}

void VDHomeNavigationHistoryService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response,
    VDRestClientServiceCompletionBlock completion) {  // NOLINT(performance-unnecessary-value-param)
  platform::Ref<VDHomeNavigationHistoryModel> page;
  if (auto data = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*data); json && json->is_object())
      page = std::make_shared<VDHomeNavigationHistoryModel>(json->as_object());
  }
  completion(page ? page : std::make_shared<VDHomeNavigationHistoryModel>());
}

// ---- Deletion ----

std::shared_ptr<VDHomeNavigationHistoryDeleteService> VDHomeNavigationHistoryDeleteFactory::createDeleteItemServiceWithItemId(
    const std::string& itemId) {
  if (!VDRestClientManager::sharedInstance()->isUserAuthenticated())
    return std::make_shared<VDHomeNavigationHistoryLocalDeleteService>(itemId);
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (!VDHomeUtils::isValidSiteId(siteId)) return nullptr;
  // The id is one path segment: it can never reach another endpoint.
  return std::make_shared<VDHomeNavigationHistoryRemoteDelete>(
      sitePath(*siteId) + "/homes/api/navigation/" + platform::percentEncode(itemId, platform::Allowed::PathSegment),
      itemId);
}

std::shared_ptr<VDHomeNavigationHistoryDeleteService> VDHomeNavigationHistoryDeleteFactory::createDeleteAllItemsService() {
  if (!VDRestClientManager::sharedInstance()->isUserAuthenticated())
    return std::make_shared<VDHomeNavigationHistoryLocalDeleteService>(std::nullopt);
  auto siteId = VDCoreUserDefaults::coreUserDefaults()->siteId();
  if (!VDHomeUtils::isValidSiteId(siteId)) return nullptr;
  return std::make_shared<VDHomeNavigationHistoryRemoteDelete>(sitePath(*siteId) + "/homes/api/navigation",
                                                               std::nullopt);
}
