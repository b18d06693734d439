#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDBookmarks/Bookmarks/VDBookmarksItemId.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDBookmarksManager, Object);

namespace {
const std::string kLogCategory = "VDBookmarks";
}

platform::Ref<VDBookmarksManager> VDBookmarksManager::sharedBookmarksInstance() {
  static platform::SharedInstance<VDBookmarksManager> bookmarksInstance("VDBookmarksManager", [] {
    auto manager = std::make_shared<VDBookmarksManager>();
    manager->startObserving();
    return manager;
  });
  return bookmarksInstance.get();
}

VDBookmarksManager::~VDBookmarksManager() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void VDBookmarksManager::startObserving() {
  auto weak = weakSelf<VDBookmarksManager>();
  platform::NotificationCenter::defaultCenter()->addObserver(
      self<VDBookmarksManager>(), VDRestClientDidUserLogoutNotification, [weak](const platform::Notification&) {
        auto clear = [weak] {
          if (auto manager = weak.lock()) manager->clearData();
        };
        // The logout may be posted from any thread; the set belongs to the main loop.
        if (platform::MainLoop::isMainThread()) {
          clear();
        } else {
          platform::dispatchAsyncMain(clear);
        }
      });
}

// ---- Reading ----

bool VDBookmarksManager::isAFavorite(const std::optional<std::string>& itemId) const {
  return itemId && favoritesIds_.count(*itemId) > 0;
}

bool VDBookmarksManager::setFavorites(const platform::json::Value& ids) {
  const auto* array = platform::json::asArray(ids);
  if (!array) return false;
  std::set<std::string> replacement;
  for (const auto& element : *array) {
    auto id = platform::json::asString(element);
    if (!id) return false;
    replacement.insert(std::move(*id));
  }
  favoritesIds_ = std::move(replacement);
  return true;
}

void VDBookmarksManager::clearData() {
  favoritesIds_.clear();
  writeOperationInProgress_ = false;
  enqueueDispatchRefreshOperation_ = false;
  ++generation_;
}

// ---- Refresh ----

void VDBookmarksManager::refreshFavoritesIds() {
  if (writeOperationInProgress_) {
    enqueueDispatchRefreshOperation_ = true;
    return;
  }
  dispatchRefreshFavoritesIds();
}

void VDBookmarksManager::dispatchRefreshFavoritesIds() {
  auto service = VDBookmarksService::getBookmarksIds();
  auto weak = weakSelf<VDBookmarksManager>();
  uint64_t generation = generation_;
  uint64_t request = ++listRequestsSent_;
  uint64_t writesAtSend = writesStarted_;
  service->setSuccessBlock([weak, generation, request, writesAtSend](const auto&, const std::any& result) {
    if (auto manager = weak.lock()) manager->listAnswered(generation, request, writesAtSend, result);
  });
  service->dispatch();
}

void VDBookmarksManager::listAnswered(uint64_t generation, uint64_t request, uint64_t writesAtSend,
                                      const std::any& result) {
  if (generation != generation_ || request != listRequestsSent_) return;  // before a logout, or superseded
  const auto* json = std::any_cast<platform::json::Value>(&result);
  const auto* array = json ? platform::json::asArray(*json) : nullptr;
  std::set<std::string> ids;
  bool wellFormed = array != nullptr;
  if (array) {
    for (const auto& element : *array) {
      auto id = platform::json::asString(element);
      if (!id) {
        wellFormed = false;
        break;
      }
      ids.insert(std::move(*id));
    }
  }
  if (!wellFormed) {
    platform::log::warning(kLogCategory, "The favourites list answer is not an array of item ids; kept the ids.");
    return;
  }
  if (writesAtSend != writesStarted_) {
    // A write started after the list was asked for: the answer may not hold it. Ask again once writes allow.
    refreshFavoritesIds();
    return;
  }
  favoritesIds_ = std::move(ids);
}

// ---- Writes ----

void VDBookmarksManager::addFavoriteWithItemId(const std::string& itemId) { startWrite(Write::Add, itemId); }

void VDBookmarksManager::removeFavoriteWithId(const std::string& itemId) { startWrite(Write::Remove, itemId); }

void VDBookmarksManager::startWrite(Write kind, const std::string& itemId) {
  if (itemId.empty()) {
    platform::log::warning(kLogCategory, "A favourite without an item id was ignored.");
    return;
  }
  writeOperationInProgress_ = true;
  ++writesStarted_;
  platform::Ref<VDBookmarksService> service;
  if (kind == Write::Add) {
    favoritesIds_.insert(itemId);
    registrationPostNotification(itemId);
    service = VDBookmarksService::addBookmarkWithId(itemId);
    post(kFavoriteAddedSuccessfullyNotification, itemId);
  } else {
    favoritesIds_.erase(itemId);
    service = VDBookmarksService::removeBookmarkWithId(itemId);
    post(kFavoriteRemovedSuccessfullyNotification, itemId);
  }

  auto weak = weakSelf<VDBookmarksManager>();
  uint64_t generation = generation_;
  service->setSuccessBlock([weak, generation](const auto&, const std::any&) {
    if (auto manager = weak.lock()) manager->writeSucceeded(generation);
  });
  service->setFailureBlock([weak, kind, generation](const auto& service, const platform::Error& error) {
    if (auto manager = weak.lock()) manager->writeFailed(kind, generation, service, error);
  });
  service->setCanceledBlock([weak, kind, generation](const auto& service, const platform::Error&) {
    if (auto manager = weak.lock()) manager->writeCancelled(kind, generation, service);
  });
  service->dispatch();
}

void VDBookmarksManager::writeSucceeded(uint64_t generation) {
  if (generation != generation_) return;
  writeOperationInProgress_ = false;
  if (enqueueDispatchRefreshOperation_) {
    dispatchRefreshFavoritesIds();
    enqueueDispatchRefreshOperation_ = false;
  }
}

void VDBookmarksManager::writeFailed(Write kind, uint64_t generation, const platform::Ref<VDBookmarksService>& service,
                                     const platform::Error& error) {
  if (generation != generation_) return;
  writeOperationInProgress_ = false;
  auto code = getErrorMessageWithError(error);
  if (code == (kind == Write::Add ? kBookmarkAlreadyExists : kBookmarkDoesNotExist)) return;
  undo(kind, service);
  post(kind == Write::Add ? kFavoriteFailToAddNotification : kFavoriteFailToRemoveNotification, service->itemId());
}

void VDBookmarksManager::writeCancelled(Write kind, uint64_t generation,
                                        const platform::Ref<VDBookmarksService>& service) {
  if (generation != generation_) return;
  writeOperationInProgress_ = false;
  undo(kind, service);
  post(kind == Write::Add ? kFavoriteCancelAddNotification : kFavoriteCancelRemoveNotification, service->itemId());
}

void VDBookmarksManager::undo(Write kind, const platform::Ref<VDBookmarksService>& service) {
  const auto& itemId = service->itemId();
  if (!itemId) return;
  if (kind == Write::Add) {
    favoritesIds_.erase(*itemId);
  } else {
    favoritesIds_.insert(*itemId);
  }
}

std::optional<std::string> VDBookmarksManager::getErrorMessageWithError(const platform::Error& error) {
  auto body = error.userInfoString(VDNetworkingOperationErrorResponse);
  if (!body) return std::nullopt;
  auto json = platform::json::parse(*body);
  if (!json) return std::nullopt;
  return platform::json::stringFor(*json, "error");
}

// ---- Notifications ----

void VDBookmarksManager::registrationPostNotification(const std::string& itemId) {
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      kRegistrationFlowConfigurationNotification, nullptr,
      {{kRegistrationFlowKey, kRegistrationFlowFavorite},
       {kRegistrationOriginKey, kRegistrationOriginAddFavorite},
       {kRegistrationItemIdKey, itemId}});
}

void VDBookmarksManager::post(const std::string& name, const std::optional<std::string>& itemId) {
  platform::Ref<platform::Object> object;
  if (itemId) object = VDBookmarksItemId::make(*itemId);
  platform::NotificationCenter::defaultCenter()->postNotificationName(name, object);
}
