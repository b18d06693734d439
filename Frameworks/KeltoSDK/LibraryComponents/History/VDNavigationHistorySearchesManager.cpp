#include "KeltoSDK/LibraryComponents/History/VDNavigationHistorySearchesManager.h"

#include <algorithm>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "KeltoSDK/LibraryComponents/History/VDHistoryUserDefaults.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryNotifications.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryService.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDUI/Snackbar/VDSnackbarType.h"

VD_REGISTER_ABSTRACT_CLASS(VDNavigationHistorySearchesManager, Object);

platform::Ref<VDNavigationHistorySearchesManager>
VDNavigationHistorySearchesManager::sharedNavigationHistorySearchesInstance() {
  static platform::SharedInstance<VDNavigationHistorySearchesManager> shared("VDNavigationHistorySearchesManager", [] {
    auto manager = std::make_shared<VDNavigationHistorySearchesManager>();
    manager->startObserving();
    return manager;
  });
  return shared.get();
}

VDNavigationHistorySearchesManager::VDNavigationHistorySearchesManager() {
  loadLoggedInSearches();
  loadNotLoggedInSearches();
}

VDNavigationHistorySearchesManager::~VDNavigationHistorySearchesManager() {
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VDNavigationHistorySearchesManager::startObserving() {
  auto weak = weakSelf<VDNavigationHistorySearchesManager>();
  platform::NotificationCenter::defaultCenter()->addObserver(self<VDNavigationHistorySearchesManager>(),
                                                             kVDApplicationDidReceiveMemoryWarningNotification,
                                                             [weak](const platform::Notification&) {
                                                               if (auto self = weak.lock()) self->handleMemoryWarning();
                                                             });
}

bool VDNavigationHistorySearchesManager::isLoggedIn() {
  return VDRestClientManager::sharedInstance()->isUserAuthenticated();
}

void VDNavigationHistorySearchesManager::handleMemoryWarning() {
  loggedInSearches_.reset();
  notLoggedInSearches_.reset();
  reloadData_ = true;
}

void VDNavigationHistorySearchesManager::reloadIfNeeded() {
  if (!reloadData_ && loggedInSearches_ && notLoggedInSearches_) return;
  loadLoggedInSearches();
  loadNotLoggedInSearches();
  reloadData_ = false;
}

void VDNavigationHistorySearchesManager::loadLoggedInSearches() {
  loggedInSearches_ = VDHistorySearchList{};
  if (auto stored = VDHistoryUserDefaults::historyUserDefaults()->queriesCrossDevice()) {
    loggedInSearches_ = VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArray(*stored);
  }
}

void VDNavigationHistorySearchesManager::loadNotLoggedInSearches() {
  notLoggedInSearches_ = VDHistorySearchList{};
  if (auto stored = VDHistoryUserDefaults::historyUserDefaults()->queries()) {
    notLoggedInSearches_ = VDNavigationHistoryHelper::dictionaryArrayToHistorySearchArray(*stored);
  }
}

void VDNavigationHistorySearchesManager::saveLoggedInSearches() {
  VDHistoryUserDefaults::historyUserDefaults()->setQueriesCrossDevice(
      VDNavigationHistoryHelper::historySearchArrayToDictionaryArray(
          loggedInSearches_.value_or(VDHistorySearchList{})));
}

void VDNavigationHistorySearchesManager::saveNotLoggedInSearches() {
  VDHistoryUserDefaults::historyUserDefaults()->setQueries(
      VDNavigationHistoryHelper::historySearchArrayToDictionaryArray(
          notLoggedInSearches_.value_or(VDHistorySearchList{})));
}

VDHistorySearchList VDNavigationHistorySearchesManager::getSearches() {
  reloadIfNeeded();
  return VDNavigationHistoryHelper::filterLogicalDeletedHistoryQueriesFromArray(isLoggedIn() ? *loggedInSearches_
                                                                                             : *notLoggedInSearches_);
}

void VDNavigationHistorySearchesManager::addSearchWithQuery(const std::optional<std::string>& query) {
  if (!query) return;
  reloadIfNeeded();
  auto search = VDHistorySearch::initWithQuery(*query);
  if (isLoggedIn()) {
    VDNavigationHistoryHelper::addHistorySearchToArray(search, *loggedInSearches_);
    saveLoggedInSearches();
  } else {
    VDNavigationHistoryHelper::addHistorySearchToArrayWithMaxElementsQty(search, *notLoggedInSearches_,
                                                                         kVDMaxSavedSearches);
    saveNotLoggedInSearches();
  }
}

void VDNavigationHistorySearchesManager::removeSearchWithQuery(const std::optional<std::string>& query) {
  if (!query) return;
  reloadIfNeeded();
  auto search = VDHistorySearch::initWithQuery(*query);
  if (isLoggedIn()) {
    if (!VDNavigationHistoryHelper::removeHistorySearchFromArrayWithLogicalDelete(search, *loggedInSearches_, true)) {
      return;
    }
    saveLoggedInSearches();
    dispatchRemoveSearchWithHistorySearch(search);
  } else {
    if (!VDNavigationHistoryHelper::removeHistorySearchFromArray(search, *notLoggedInSearches_)) return;
    saveNotLoggedInSearches();
  }
}

void VDNavigationHistorySearchesManager::dispatchRemoveSearchWithHistorySearch(const VDHistorySearch& search) {
  auto service = VDNavigationHistoryService::removeSearchWithHistorySearch(search);
  if (!service) return;
  auto weak = weakSelf<VDNavigationHistorySearchesManager>();
  auto failed = [weak](const platform::Ref<VDNavigationHistoryService>& service, const VDNetworkingOperationError&) {
    if (auto self = weak.lock()) self->onRemoveSearchFailureWithHistorySearch(service->historySearch());
  };
  service->setFailureBlock(failed);
  service->setCanceledBlock(failed);
  service->dispatch();
}

void VDNavigationHistorySearchesManager::onRemoveSearchFailureWithHistorySearch(
    const std::optional<VDHistorySearch>& search) {
  reloadIfNeeded();
  if (search) VDNavigationHistoryHelper::undoRemoveHistorySearchFromArray(*search, *loggedInSearches_);
  platform::NotificationCenter::defaultCenter()->postNotificationName(kVDNavigationHistoryFailToRemoveSearch);
  saveLoggedInSearches();
  VDSnackbar::showWithTitleTypeDuration(VDNavigationHistoryHelper::localizedString(kVDHistoryRemoveSearchFailureKey),
                                        VDSnackbarType::defaultType(), kVDHistorySnackbarDuration);
}

void VDNavigationHistorySearchesManager::removeAllSearches() {
  reloadIfNeeded();
  if (!isLoggedIn()) {
    clearData();
    return;
  }
  auto& list = *loggedInSearches_;
  if (std::none_of(list.begin(), list.end(), [](const VDHistorySearch& s) { return !s.deleted(); })) return;
  for (auto& search : list) search.setDeleted(true);
  saveLoggedInSearches();
}

void VDNavigationHistorySearchesManager::clearData() {
  reloadIfNeeded();
  if (!notLoggedInSearches_->empty()) {
    notLoggedInSearches_->clear();
    saveNotLoggedInSearches();
  }
  if (!loggedInSearches_->empty()) {
    loggedInSearches_->clear();
    saveLoggedInSearches();
  }
}

int64_t VDNavigationHistorySearchesManager::minutesSinceLastRefresh() const {
  if (!lastRefreshDate_) return 0;
  return static_cast<int64_t>(platform::timeIntervalBetween(*lastRefreshDate_, platform::Clock::now()) / 60.0);
}

bool VDNavigationHistorySearchesManager::shouldRefresh() {
  if (!isLoggedIn()) return false;
  if (!lastRefreshDate_) return true;
  return minutesSinceLastRefresh() >= kVDMinTimeBeforeRefreshInMinutes;
}

VDHistorySearchList VDNavigationHistorySearchesManager::getLastSearches() {
  reloadIfNeeded();
  auto last = VDNavigationHistoryHelper::filterLogicalDeletedHistoryQueriesFromArray(*loggedInSearches_);
  if (last.size() > static_cast<size_t>(kVDLastSearchesQty)) last.resize(static_cast<size_t>(kVDLastSearchesQty));
  return last;
}

VDHistorySearchList VDNavigationHistorySearchesManager::getDeletedSearches() {
  reloadIfNeeded();
  return VDNavigationHistoryHelper::getLogicalDeletedHistoryQueriesFromArray(*loggedInSearches_);
}

void VDNavigationHistorySearchesManager::refreshSearches() {
  reloadIfNeeded();
  if (!shouldRefresh()) return;
  dispatchGetSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(*notLoggedInSearches_, getLastSearches(),
                                                                          getDeletedSearches());
}

void VDNavigationHistorySearchesManager::forceRefreshSearches() {
  lastRefreshDate_.reset();
  refreshSearches();
}

void VDNavigationHistorySearchesManager::dispatchGetSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(
    const VDHistorySearchList& toMerge, const VDHistorySearchList& last, const VDHistorySearchList& deleted) {
  auto service = VDNavigationHistoryService::getSearchesWithLocalHistoryToMergeLocalHistoryAndDeletedHistory(
      toMerge, last, deleted);
  if (!service) return;
  const uint64_t generation = ++refreshGeneration_;
  auto weak = weakSelf<VDNavigationHistorySearchesManager>();
  service->setSuccessBlock(
      [weak, generation](const platform::Ref<VDNavigationHistoryService>& service, const std::any& result) {
        auto self = weak.lock();
        const auto* searches = std::any_cast<VDHistorySearchList>(&result);
        if (!self || !searches) return;
        // A superseded refresh, or one made for a user who is no longer logged in, changes nothing.
        if (generation != self->refreshGeneration_) return;
        if (VDRestClientManager::sharedInstance()->authenticatedUserId() != service->userId()) return;
        self->onGetSearchesSuccessWithResultSearches(*searches);
      });
  service->dispatch();
}

void VDNavigationHistorySearchesManager::onGetSearchesSuccessWithResultSearches(const VDHistorySearchList& searches) {
  reloadIfNeeded();
  if (!notLoggedInSearches_->empty()) {
    notLoggedInSearches_->clear();
    saveNotLoggedInSearches();
  }
  const auto sameQuery = [](const VDHistorySearch& a, const VDHistorySearch& b) { return a.query() == b.query(); };
  if (!std::equal(searches.begin(), searches.end(), loggedInSearches_->begin(), loggedInSearches_->end(), sameQuery)) {
    loggedInSearches_ = searches;
    saveLoggedInSearches();
  }
  lastRefreshDate_ = platform::Clock::now();
}
