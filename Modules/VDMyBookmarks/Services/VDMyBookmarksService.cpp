#include "VDMyBookmarks/Services/VDMyBookmarksService.h"

#include <algorithm>

#include "Foundation/Errors/Log.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

VD_REGISTER_CLASS(VDMyBookmarksService, VDRestClientService);
VD_REGISTER_CLASS(VDMyBookmarksInformation, Object);
VD_REGISTER_CLASS(VDMyBookmarksStrategy, Object);

// ---- Service ----

platform::Ref<VDMyBookmarksService> VDMyBookmarksService::initWithOffsetAndLimit(std::optional<int64_t> offset,
                                                                                std::optional<int64_t> limit) {
  auto service = std::make_shared<VDMyBookmarksService>();
  service->currentOffset_ = offset;
  service->currentLimit_ = limit;
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(VDNetworkingEnvironment::baseURLString(VDApiHost::Mobile));
  config->setPath(kPath);
  config->setQueryParams(service->buildQueryParams());
  service->setConfig(config);
  service->setAuthenticationMode(VDRestClientAuthenticationModeUser);
  return service;
}

boost::json::object VDMyBookmarksService::buildQueryParams() const {
  boost::json::object query;
  if (currentOffset_) query["offset"] = *currentOffset_;
  if (currentLimit_) query["limit"] = *currentLimit_;
  return query;
}

void VDMyBookmarksService::setSuccessBlock(SuccessBlock block) { successBlock_.set(std::move(block)); }
void VDMyBookmarksService::setFailureBlock(ErrorBlock block) { failureBlock_.set(std::move(block)); }
void VDMyBookmarksService::setCancelledBlock(ErrorBlock block) { cancelledBlock_.set(std::move(block)); }

void VDMyBookmarksService::dispatch() {
  VDRestClientServiceManager::sharedInstance()->enqueueService(self<VDMyBookmarksService>());
}

void VDMyBookmarksService::onServiceSuccessParseFinished(const std::any& result) {
  // Only a JSON object is an answer; anything else fails without an error.
  const auto* json = std::any_cast<platform::json::Value>(&result);
  const auto* answer = json ? platform::json::asObject(*json) : nullptr;
  if (!answer) return fail(std::nullopt);
  if (!successBlock_.call(self<VDMyBookmarksService>(), *answer))
    platform::assertionFailure("Success block should exist onServiceSuccessParseFinished");
}

void VDMyBookmarksService::onServiceFinishWithError(const VDNetworkingOperationError& error) { fail(error); }

void VDMyBookmarksService::fail(const std::optional<platform::Error>& error) {
  if (!failureBlock_.call(self<VDMyBookmarksService>(), error))
    platform::assertionFailure("Failure block should exist onServiceFinishWithError");
}

void VDMyBookmarksService::onServiceCanceled(const VDNetworkingOperationError& error) {
  if (!cancelledBlock_.call(self<VDMyBookmarksService>(), error))
    platform::assertionFailure("Cancel block should exist onServiceCanceled");
}

// ---- Information ----

void VDMyBookmarksInformation::setDictionaryInformation(const platform::json::Object& answer) {
  totalOfFavorites = vd_integerForKey(vd_dictionaryForKey(answer, "paging"), "total").value_or(0);
  if (const auto* results = vd_arrayForKey(answer, "results")) {
    itemDictionariesArray = *results;
  } else {
    itemDictionariesArray.reset();
  }
}

// ---- Strategy ----

bool VDMyBookmarksStrategy::isAnItemFavorite(const VDMyBookmarksItem& item) const {
  if (!item.itemId) return false;
  return std::any_of(favItems_.begin(), favItems_.end(), [&](const auto& held) { return held->itemId == item.itemId; });
}

void VDMyBookmarksStrategy::addItemToFavoritesItems(const platform::Ref<VDMyBookmarksItem>& item) {
  if (item && !isAnItemFavorite(*item)) favItems_.push_back(item);
}

void VDMyBookmarksStrategy::removeItemForIndex(std::optional<int64_t> index) { removeItem(itemForIndex(index)); }

void VDMyBookmarksStrategy::removeFavoritesFromItemsIdArray(const std::vector<std::string>& ids) {
  favItems_.erase(std::remove_if(favItems_.begin(), favItems_.end(),
                                 [&](const auto& item) {
                                   return item->itemId &&
                                          std::find(ids.begin(), ids.end(), *item->itemId) != ids.end();
                                 }),
                  favItems_.end());
}

void VDMyBookmarksStrategy::removeItem(const platform::Ref<VDMyBookmarksItem>& item) {
  if (!item) return;
  favItems_.erase(std::remove(favItems_.begin(), favItems_.end(), item), favItems_.end());
}

platform::Ref<VDMyBookmarksItem> VDMyBookmarksStrategy::itemForId(const std::string& id) const {
  for (const auto& item : favItems_)
    if (item->itemId == id) return item;
  return nullptr;
}

platform::Ref<VDMyBookmarksItem> VDMyBookmarksStrategy::itemForIndex(std::optional<int64_t> index) const {
  if (!index || *index < 0 || static_cast<size_t>(*index) >= favItems_.size()) return nullptr;
  return favItems_[static_cast<size_t>(*index)];
}
