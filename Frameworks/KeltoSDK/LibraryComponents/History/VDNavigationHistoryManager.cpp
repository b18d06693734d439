#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryItemsManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistorySearchesManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryService.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

VD_REGISTER_ABSTRACT_CLASS(VDNavigationHistoryManager, Object);

namespace {

platform::Ref<VDNavigationHistorySearchesManager> searches() {
  return VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance();
}

platform::Ref<VDNavigationHistoryItemsManager> items() {
  return VDNavigationHistoryItemsManager::sharedNavigationHistoryItemsInstance();
}

}  // namespace

platform::Ref<VDNavigationHistoryManager> VDNavigationHistoryManager::sharedNavigationHistoryInstance() {
  static platform::SharedInstance<VDNavigationHistoryManager> shared("VDNavigationHistoryManager", [] {
    auto manager = std::make_shared<VDNavigationHistoryManager>();
    searches();
    manager->startObserving();
    return manager;
  });
  return shared.get();
}

VDNavigationHistoryManager::~VDNavigationHistoryManager() {
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDNavigationHistoryManager::startObserving() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto weak = weakSelf<VDNavigationHistoryManager>();
  center->addObserver(self<VDNavigationHistoryManager>(), VDRestClientLoginEndedNotification,
                      [weak](const platform::Notification&) {
                        if (auto self = weak.lock()) self->forceRefresh();
                      });
  center->addObserver(self<VDNavigationHistoryManager>(), VDRestClientDidUserLogoutNotification,
                      [weak](const platform::Notification&) {
                        if (auto self = weak.lock()) self->clearData();
                      });
}

VDHistorySearchList VDNavigationHistoryManager::getSearches() { return searches()->getSearches(); }
void VDNavigationHistoryManager::addSearchWithQuery(const std::optional<std::string>& query) {
  searches()->addSearchWithQuery(query);
}
void VDNavigationHistoryManager::removeSearchWithQuery(const std::optional<std::string>& query) {
  searches()->removeSearchWithQuery(query);
}
void VDNavigationHistoryManager::refreshSearches() { searches()->refreshSearches(); }
void VDNavigationHistoryManager::forceRefreshSearches() { searches()->forceRefreshSearches(); }
VDHistoryItemList VDNavigationHistoryManager::getItems() { return items()->getItems(); }
void VDNavigationHistoryManager::addItemWithItemId(const std::optional<std::string>& itemId) {
  items()->addItemWithItemId(itemId);
}
void VDNavigationHistoryManager::removeItemWithItemId(const std::optional<std::string>& itemId) {
  items()->removeItemWithItemId(itemId);
}
void VDNavigationHistoryManager::removeItems() { items()->removeAllItems(); }
void VDNavigationHistoryManager::refreshItems() { items()->refreshItems(); }

void VDNavigationHistoryManager::refresh() {
  searches()->refreshSearches();
  items()->refreshItems();
}

void VDNavigationHistoryManager::forceRefresh() {
  searches()->forceRefreshSearches();
  items()->refreshItems();
}

void VDNavigationHistoryManager::clearData() {
  searches()->clearData();
  items()->clearData();
}

void VDNavigationHistoryManager::removeAll() {
  if (VDRestClientManager::sharedInstance()->isUserAuthenticated()) {
    dispatchRemoveAll();
    return;
  }
  clearData();
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDNavigationHistoryRemoveAllSuccess);
}

void VDNavigationHistoryManager::dispatchRemoveAll() {
  auto service = VDNavigationHistoryService::removeAll();
  if (!service) return;
  auto weak = weakSelf<VDNavigationHistoryManager>();
  service->setSuccessBlock([weak](const auto&, const std::any&) {
    if (auto self = weak.lock()) self->onRemoveAllSuccess();
  });
  auto failed = [weak](const auto&, const VDNetworkingOperationError&) {
    if (auto self = weak.lock()) self->onRemoveAllFailure();
  };
  service->setFailureBlock(failed);
  service->setCanceledBlock(failed);
  service->dispatch();
}

void VDNavigationHistoryManager::onRemoveAllSuccess() {
  searches()->removeAllSearches();
  items()->removeAllItems();
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDNavigationHistoryRemoveAllSuccess);
}

void VDNavigationHistoryManager::onRemoveAllFailure() {
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDNavigationHistoryFailToRemoveAll);
  VDSnackbar::showWithTitleTypeDuration(
      VDNavigationHistoryHelper::localizedString(kVDHistoryRemoveAllSearchesFailureKey), VDSnackbarType::defaultType(),
      kVDHistorySnackbarDuration);
}
