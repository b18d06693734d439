#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryItemsManager.h"

#include <algorithm>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Text/Text.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryUserDefaults.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryNotifications.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryService.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_ABSTRACT_CLASS(VDNavigationHistoryItemsManager, Object);

platform::Ref<VDNavigationHistoryItemsManager> VDNavigationHistoryItemsManager::sharedNavigationHistoryItemsInstance() {
  static platform::SharedInstance<VDNavigationHistoryItemsManager> shared("VDNavigationHistoryItemsManager", [] {
    auto manager = std::make_shared<VDNavigationHistoryItemsManager>();
    manager->startObserving();
    return manager;
  });
  return shared.get();
}

VDNavigationHistoryItemsManager::VDNavigationHistoryItemsManager() { loadItems(); }

VDNavigationHistoryItemsManager::~VDNavigationHistoryItemsManager() {
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDNavigationHistoryItemsManager::startObserving() {
  auto weak = weakSelf<VDNavigationHistoryItemsManager>();
  platform::NotificationCenter::defaultCenter()->addObserver(self<VDNavigationHistoryItemsManager>(),
                                                             kVDApplicationDidReceiveMemoryWarningNotification,
                                                             [weak](const platform::Notification&) {
                                                               if (auto self = weak.lock()) self->handleMemoryWarning();
                                                             });
}

void VDNavigationHistoryItemsManager::handleMemoryWarning() {
  items_.reset();
  reloadData_ = true;
}

void VDNavigationHistoryItemsManager::reloadIfNeeded() {
  if (!reloadData_ && items_) return;
  loadItems();
  reloadData_ = false;
}

void VDNavigationHistoryItemsManager::loadItems() {
  items_ = VDHistoryItemList{};
  if (auto stored = VDHistoryUserDefaults::historyUserDefaults()->items()) {
    items_ = VDNavigationHistoryHelper::dictionaryArrayToHistoryItemArray(*stored);
  }
}

void VDNavigationHistoryItemsManager::saveItems() {
  VDHistoryUserDefaults::historyUserDefaults()->setItems(
      VDNavigationHistoryHelper::historyItemArrayToDictionaryArray(items_.value_or(VDHistoryItemList{})));
}

VDHistoryItemList VDNavigationHistoryItemsManager::getItems() {
  reloadIfNeeded();
  return *items_;
}

void VDNavigationHistoryItemsManager::addItemWithItemId(const std::optional<std::string>& itemId) {
  if (!itemId || itemId->empty()) return;
  reloadIfNeeded();
  VDNavigationHistoryHelper::addHistoryItemToArray(VDHistoryItem::initWithItemId(*itemId), *items_);
  saveItems();
}

void VDNavigationHistoryItemsManager::removeItemWithItemId(const std::optional<std::string>& itemId) {
  if (!itemId || itemId->empty()) return;
  reloadIfNeeded();
  auto& list = *items_;
  auto kept = std::remove_if(list.begin(), list.end(), [&](const VDHistoryItem& item) {
    return item.itemId && platform::text::equalsIgnoringCase(*item.itemId, *itemId);
  });
  if (kept == list.end()) return;
  list.erase(kept, list.end());
  saveItems();
}

void VDNavigationHistoryItemsManager::removeAllItems() {
  reloadIfNeeded();
  if (items_->empty()) return;
  items_->clear();
  saveItems();
}

void VDNavigationHistoryItemsManager::clearData() { removeAllItems(); }

void VDNavigationHistoryItemsManager::refreshItems() {
  reloadIfNeeded();
  if (!VDRestClientManager::sharedInstance()->isUserAuthenticated()) return;
  dispatchGetItemsWithLocalHistoryToMerge(*items_);
}

void VDNavigationHistoryItemsManager::dispatchGetItemsWithLocalHistoryToMerge(const VDHistoryItemList& items) {
  auto service = VDNavigationHistoryService::getItemsWithLocalHistoryToMerge(items);
  if (!service) return;
  const uint64_t generation = ++refreshGeneration_;
  auto weak = weakSelf<VDNavigationHistoryItemsManager>();
  service->setSuccessBlock(
      [weak, generation](const platform::Ref<VDNavigationHistoryService>& service, const std::any& result) {
        auto self = weak.lock();
        const auto* items = std::any_cast<VDHistoryItemList>(&result);
        if (!self || !items) return;
        // A superseded refresh, or one made for a user who is no longer logged in, changes nothing.
        if (generation != self->refreshGeneration_) return;
        if (VDRestClientManager::sharedInstance()->authenticatedUserId() != service->userId()) return;
        self->onGetItemsSuccessWithResultItems(*items);
      });
  service->dispatch();
}

void VDNavigationHistoryItemsManager::onGetItemsSuccessWithResultItems(const VDHistoryItemList& items) {
  reloadIfNeeded();
  const auto sameIds = [](const VDHistoryItem& a, const VDHistoryItem& b) { return a.itemId == b.itemId; };
  if (std::equal(items.begin(), items.end(), items_->begin(), items_->end(), sameIds)) return;
  items_ = items;
  saveItems();
}
