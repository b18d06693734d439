#pragma once
// The legacy user services of the older screens, on the legacy REST client:
//   UserService                      one user record ("/users/%@", "version" = 2) as a VDUser; "me" needs a
//                                    login and carries the access token, any other id does neither
//   ListFavoriteAndUserInfoService   the signed-in user's profile setup ("/users/me/profile/setup", mobile
//                                    host, with the token) through callbacks, then the delegate
//   UserInfoManager                  the app-wide keeper of the profile-setup counts; refreshes the
//                                    favourites on every login and hands each profile setup's flags to the
//                                    feature-flag proxy and its favourite ids to the bookmarks manager
// Main loop only.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "Vendaro/Networking/VDVendaroAPI.h"
#include "Vendaro/User/VDUser.h"

inline const std::string kNewAddressAddedNotification = "KNewAddressAddedNotification";
inline const std::string kUserProfileSetupPath = "/users/me/profile/setup";

class UserService;

class UserServiceDelegate {
 public:
  virtual ~UserServiceDelegate() = default;
  virtual void userServiceDidFinishRetrieveUser(UserService& service, const platform::Ref<VDUser>& user) = 0;
  virtual void userServiceDidRetrieveError(UserService& service, const platform::Error& error) = 0;
  virtual void userServiceDidNotAuthorize(UserService& service) {}
};

class UserService : public platform::Object, public VDRequestDelegate {
  VD_OBJECT(UserService)

 public:
  ~UserService() override;

  // Starts the request for `userId` ("me" for the signed-in user); the result reaches the delegate.
  void retrieveUserOfUserID(const std::string& userId);
  void invalidate();

  std::weak_ptr<UserServiceDelegate> delegate;
  const platform::Ref<VDRequest>& request() const { return request_; }

  void didNotAuthorize(bool notAuthorized) override;

 private:
  void didFinish(const platform::Ref<VDResponse>& response);
  void didFailed(const platform::Error& error);

  platform::Ref<VDRequest> request_;
};

class ListFavoriteAndUserInfoService;

class ListFavoriteServiceDelegate {
 public:
  virtual ~ListFavoriteServiceDelegate() = default;
  virtual void refreshServiceDidFailRefreshingFavorites(ListFavoriteAndUserInfoService& service,
                                                        const platform::Error& error) {}
  virtual void refreshServiceDidRefreshFavoritesSuccessfullyWithResponse(ListFavoriteAndUserInfoService& service,
                                                                         const platform::Ref<VDResponse>& response) {}
  virtual void favoriteRequestUserDidNotLogin() {}
};

class ListFavoriteAndUserInfoService : public platform::Object, public VDRequestDelegate {
  VD_OBJECT(ListFavoriteAndUserInfoService)

 public:
  using SuccessBlock = std::function<void(ListFavoriteAndUserInfoService&, const platform::Ref<VDResponse>&)>;
  using FailBlock = std::function<void(ListFavoriteAndUserInfoService&, const platform::Error&)>;
  using NoLoginBlock = std::function<void(ListFavoriteAndUserInfoService&)>;

  ~ListFavoriteAndUserInfoService() override;

  // Starts the profile-setup request, dropping a running one.
  void refreshFavoritesIdsWithLoginRequireLogin(bool requireLogin);
  void refreshFavoritesIdsWithLogin() { refreshFavoritesIdsWithLoginRequireLogin(false); }
  void refreshFavoritesIdsWithLoginRequireLoginSuccessBlockFailureBlockNoLoginBlock(bool requireLogin,
                                                                                    SuccessBlock success,
                                                                                    FailBlock failure,
                                                                                    NoLoginBlock noLogin);
  void invalidate();

  std::weak_ptr<ListFavoriteServiceDelegate> delegate;
  bool serviceRunning() const { return serviceRunning_; }
  const platform::Ref<VDRequest>& request() const { return request_; }

  void didNotAuthorize(bool notAuthorized) override;

 private:
  void didFinishGettingFavoritesIds(const platform::Ref<VDResponse>& response);
  void didFailRequest(const platform::Error& error);

  bool serviceRunning_ = false;
  SuccessBlock successBlock_;
  FailBlock failBlock_;
  NoLoginBlock noLoginBlock_;
  platform::Ref<VDRequest> request_;
};

class UserInfoManager : public platform::Object, public ListFavoriteServiceDelegate, public VDRequestDelegate {
  VD_OBJECT(UserInfoManager)

 public:
  // The unset count of addresses (after creation and after logout).
  static constexpr int64_t kUnsetCount = std::numeric_limits<int64_t>::max();

  static platform::Ref<UserInfoManager> sharedApiInstance();
  UserInfoManager();
  ~UserInfoManager() override;

  int64_t numberOfAddresses() const { return numberOfAddresses_; }
  // Stores the count on a site with more data, else -1.
  void setNumberOfAddresses(int64_t count);
  int64_t numberOfCards() const { return numberOfCards_; }
  void setNumberOfCards(int64_t count) { numberOfCards_ = count; }
  const platform::Ref<ListFavoriteAndUserInfoService>& listFavoriteService() const { return listFavoriteService_; }
  void invalidate();

  void refreshServiceDidRefreshFavoritesSuccessfullyWithResponse(ListFavoriteAndUserInfoService& service,
                                                                 const platform::Ref<VDResponse>& response) override;
  void processResponse(const platform::Ref<VDResponse>& response);
  void userLogin();
  void newAddressAdded();

 private:
  void startObserving();

  int64_t numberOfAddresses_ = kUnsetCount;
  int64_t numberOfCards_ = 0;
  platform::Ref<VDRequest> request_;
  platform::Ref<ListFavoriteAndUserInfoService> listFavoriteService_;
};
