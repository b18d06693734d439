#include "Vendaro/User/VDUserServices.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Url/Url.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCommons/Extensions/VDJSONExtensions.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "Vendaro/Services/VDGateKeeperProxyManager.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::Ref;

namespace {

// The body of an answer as a JSON object, or the error of a body of another shape.
platform::Result<platform::json::Object> bodyObject(const Ref<VDResponse>& response) {
  auto value = response && response->responseBody ? vd_JSONValue(*response->responseBody) : std::nullopt;
  if (value && value->is_object()) return value->get_object();
  return platform::Error(platform::kCocoaErrorDomain, platform::CocoaError::kPropertyListReadCorrupt,
                         "The answer is not a JSON object");
}

}  // namespace

// ---- UserService ----

UserService::~UserService() {
  if (request_) request_->invalidate();
}

void UserService::retrieveUserOfUserID(const std::string& userId) {
  bool isMe = userId == "me";
  std::weak_ptr<UserService> weak = self<UserService>();
  request_ = VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      "/users/" + platform::percentEncode(userId, platform::Allowed::PathSegment),
      platform::json::Object{{"version", 2}}, isMe, std::weak_ptr<VDRequestDelegate>(self<UserService>()),
      [weak](const Ref<VDResponse>& response, const Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFinish(response);
      },
      [weak](const platform::Error& error, const Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFailed(error);
      });
}

void UserService::invalidate() {
  if (request_) request_->invalidate();
}

void UserService::didFinish(const Ref<VDResponse>& response) {
  auto body = bodyObject(response);
  if (!body) return didFailed(body.error());
  auto user = VDUser::initWithDictionary(*body);
  if (auto target = delegate.lock()) target->userServiceDidFinishRetrieveUser(*this, user);
}

void UserService::didFailed(const platform::Error& error) {
  if (auto target = delegate.lock()) target->userServiceDidRetrieveError(*this, error);
}

void UserService::didNotAuthorize(bool) {
  if (auto target = delegate.lock()) target->userServiceDidNotAuthorize(*this);
}

// ---- ListFavoriteAndUserInfoService ----

ListFavoriteAndUserInfoService::~ListFavoriteAndUserInfoService() {
  if (request_) {
    request_->setDelegate({});
    request_->invalidate();
  }
}

void ListFavoriteAndUserInfoService::refreshFavoritesIdsWithLoginRequireLogin(bool requireLogin) {
  if (request_) {
    request_->invalidate();
    request_.reset();
  }
  serviceRunning_ = true;
  std::weak_ptr<ListFavoriteAndUserInfoService> weak = self<ListFavoriteAndUserInfoService>();
  request_ = VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      kUserProfileSetupPath, std::nullopt, true, requireLogin,
      std::weak_ptr<VDRequestDelegate>(self<ListFavoriteAndUserInfoService>()),
      [weak](const Ref<VDResponse>& response, const Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFinishGettingFavoritesIds(response);
      },
      [weak](const platform::Error& error, const Ref<VDRequest>&) {
        if (auto self = weak.lock()) self->didFailRequest(error);
      },
      true);
}

void ListFavoriteAndUserInfoService::refreshFavoritesIdsWithLoginRequireLoginSuccessBlockFailureBlockNoLoginBlock(
    bool requireLogin, SuccessBlock success, FailBlock failure, NoLoginBlock noLogin) {
  successBlock_ = std::move(success);
  failBlock_ = std::move(failure);
  noLoginBlock_ = std::move(noLogin);
  refreshFavoritesIdsWithLoginRequireLogin(requireLogin);
}

void ListFavoriteAndUserInfoService::invalidate() {
  serviceRunning_ = false;
  // The legacy client is told of the cancellation, so that a call waiting for a login is dropped there too.
  if (request_) request_->invalidate();
}

void ListFavoriteAndUserInfoService::didFinishGettingFavoritesIds(const Ref<VDResponse>& response) {
  auto keep = self<ListFavoriteAndUserInfoService>();
  serviceRunning_ = false;
  if (successBlock_) successBlock_(*this, response);
  if (auto target = delegate.lock()) target->refreshServiceDidRefreshFavoritesSuccessfullyWithResponse(*this, response);
}

void ListFavoriteAndUserInfoService::didFailRequest(const platform::Error& error) {
  auto keep = self<ListFavoriteAndUserInfoService>();
  serviceRunning_ = false;
  if (failBlock_) failBlock_(*this, error);
  if (auto target = delegate.lock()) target->refreshServiceDidFailRefreshingFavorites(*this, error);
}

void ListFavoriteAndUserInfoService::didNotAuthorize(bool) {
  auto keep = self<ListFavoriteAndUserInfoService>();
  serviceRunning_ = false;
  if (noLoginBlock_) noLoginBlock_(*this);
  if (auto target = delegate.lock()) target->favoriteRequestUserDidNotLogin();
}

// ---- UserInfoManager ----

Ref<UserInfoManager> UserInfoManager::sharedApiInstance() {
  static platform::SharedInstance<UserInfoManager> shared("UserInfoManager", [] {
    auto manager = std::make_shared<UserInfoManager>();
    manager->startObserving();
    return manager;
  });
  return shared.get();
}

UserInfoManager::UserInfoManager() : listFavoriteService_(std::make_shared<ListFavoriteAndUserInfoService>()) {}

UserInfoManager::~UserInfoManager() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

void UserInfoManager::startObserving() {
  listFavoriteService_->delegate = std::weak_ptr<ListFavoriteServiceDelegate>(self<UserInfoManager>());
  std::weak_ptr<UserInfoManager> weak = self<UserInfoManager>();
  auto center = platform::NotificationCenter::defaultCenter();
  center->addObserver(self<UserInfoManager>(), VDRestClientLoginEndedNotification,
                      [weak](const platform::Notification&) {
                        if (auto self = weak.lock()) self->userLogin();
                      });
  center->addObserver(self<UserInfoManager>(), kNewAddressAddedNotification, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->newAddressAdded();
  });
}

void UserInfoManager::setNumberOfAddresses(int64_t count) {
  numberOfAddresses_ = VDUtil::isCountriesWithMoreData(VDUtil::getConfiguredCountry()) ? count : -1;
}

void UserInfoManager::invalidate() {
  if (request_) request_->invalidate();
}

void UserInfoManager::refreshServiceDidRefreshFavoritesSuccessfullyWithResponse(ListFavoriteAndUserInfoService&,
                                                                                const Ref<VDResponse>& response) {
  processResponse(response);
}

void UserInfoManager::processResponse(const Ref<VDResponse>& response) {
  auto body = bodyObject(response);
  if (!body) {
    platform::log::warning("UserInfoManager", "The profile setup is not a JSON object: nothing changed");
    return;
  }
  const auto& profile = *body;
  VDGateKeeperProxyManager::sharedGateKeeperProxyManager()->setupProfileUpdated(profile);
  setNumberOfAddresses(platform::json::int64Like(profile, "addresses").value_or(0));
  numberOfCards_ = platform::json::int64Like(profile, "cards").value_or(0);
  platform::json::Array ids;
  if (const auto* bookmarks = platform::json::arrayFor(profile, "bookmarks")) {
    for (const auto& bookmark : *bookmarks) {
      // An element without "item_id" is skipped; an id that is not text makes the whole set refused below.
      if (const auto* id = platform::json::valueFor(bookmark, "item_id")) ids.push_back(*id);
    }
  }
  if (!ids.empty()) VDBookmarksManager::sharedBookmarksInstance()->setFavorites(ids);
}

void UserInfoManager::userLogin() { VDBookmarksManager::sharedBookmarksInstance()->refreshFavoritesIds(); }

void UserInfoManager::newAddressAdded() {
  auto shared = sharedApiInstance();
  // The unset marker cannot be counted up.
  if (shared->numberOfAddresses() == kUnsetCount) return;
  setNumberOfAddresses(shared->numberOfAddresses() + 1);
}
