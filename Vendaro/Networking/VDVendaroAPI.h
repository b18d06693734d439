#pragma once
// The entry point through which the older screens' services call the marketplace REST API. One call makes
// one short-lived API object, kept alive by a class-wide registry until its outcome is delivered, it is
// cancelled, or the login it waits for is cancelled.
//
// With the access-token flag the object adds the signed-in user's token as "access_token" (only when the
// request goes over https to a marketplace host: VDNetworkingEnvironment::mayCarryCredentials) and puts
// the user id in place of ":me" parameter values; with nobody signed in it waits for a login (posting
// VDRestClientNeedsLoginNotification when the call requires one) and is sent once when the login ends. A 401
// of a call that requires a login logs the user out, asks for a login once and sends the call once more; a
// second 401 reaches the fail selector.
//
// Selectors are callbacks that the calling service binds to itself; they run only while the delegate lives.
// Everything runs on the main loop.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Foundation/Json/Json.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Vendaro/Networking/VDRequest.h"

using VDFinishSelector = std::function<void(const platform::Ref<VDResponse>&, const platform::Ref<VDRequest>&)>;
using VDFailSelector = std::function<void(const platform::Error&, const platform::Ref<VDRequest>&)>;
using VDParams = std::optional<platform::json::Object>;
using VDDelegate = std::weak_ptr<VDRequestDelegate>;

class VDVendaroAPI : public platform::Object, public VDRequestDelegate, public VDRequestCancelatorDelegate {
  VD_OBJECT(VDVendaroAPI)

 public:
  // ---- Entry points ----
  static platform::Ref<VDRequest> getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      const std::string& resource, const VDParams& params, bool requireLogin, const VDDelegate& delegate,
      VDFinishSelector finish, VDFailSelector fail = {}, bool isMobile = false);
  static platform::Ref<VDRequest>
  getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
      const std::string& resource, const VDParams& params, bool useAccessToken, bool requireLogin,
      const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail, bool isMobile = false);
  // Token and login required, API host.
  static platform::Ref<VDRequest> postWithParamsBodyDelegateDidFinishselectorDidFailSelector(
      const std::string& resource, const VDParams& params, const std::optional<std::string>& body,
      const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail = {});
  static platform::Ref<VDRequest>
  postRequiresAuthRequiresLoginWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
      const std::string& resource, bool requiresAuth, bool requiresLogin, const VDParams& params,
      const std::optional<std::string>& body, const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail,
      bool isMobile = false);
  // Nothing when the PUT waits for a login (it cannot be cancelled then).
  static platform::Ref<VDRequest> putRequiresAuthWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
      const std::string& resource, bool requiresAuth, const VDParams& params, const std::optional<std::string>& body,
      const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail, bool isMobile = false);
  static platform::Ref<VDRequest>
  deleteRequiresAuthRequiresLoginWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
      const std::string& resource, bool requiresAuth, bool requiresLogin, const VDParams& params,
      const std::optional<std::string>& body, const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail,
      bool isMobile = false);
  // A DELETE of a complete root URL with the token (when the root may carry it) and no login.
  static platform::Ref<VDRequest> deleteWithRootPathWithParamsDelegateDidFinishselectorDidFailSelector(
      const std::string& root, const VDParams& params, const VDDelegate& delegate, VDFinishSelector finish,
      VDFailSelector fail);

  // ---- Registry ----
  static platform::Ref<VDVendaroAPI> instance();
  static void removeVDVendaroAPIInstance(const platform::Ref<VDVendaroAPI>& api);
  static void cancelAllRequests();
  static size_t registeredCount();
  static bool isAuthorized();
  static bool isLoggedIn() { return isAuthorized(); }

  VDVendaroAPI();
  ~VDVendaroAPI() override;

  void authorize() { authorizeWithAuthorizationPrompt(true); }
  void authorizeWithAuthorizationPrompt(bool prompt);
  platform::Ref<VDRequest> executeRequestIsMobile(bool isMobile);
  platform::Ref<VDRequest> executeAuthorizedRequestIsMobileAndRequiresLogin(bool isMobile, bool requiresLogin);
  platform::Ref<VDRequest> executeAuthorizedRequestWithRootPath(const std::string& root);
  void replaceUserIdParam();
  void cancelRequest();
  void loginEnded();
  void loginCanceled();

  // VDRequestDelegate / VDRequestCancelatorDelegate
  void didLoadResponse(const platform::Ref<VDResponse>& response) override;
  void didFailWithError(const platform::Error& error) override;
  void didReceiveData(const std::string& data) override;
  void didSendBodyData(int64_t bytesWritten, int64_t totalBytesWritten, int64_t totalBytesExpectedToWrite) override;
  void requestDidCancel(const platform::Ref<VDRequest>& request) override;

  const platform::json::Object& params() const { return params_; }
  const platform::Ref<VDRequest>& request() const { return request_; }
  bool mustAuthenticate() const { return mustAuthenticate_; }
  bool isWaitingForLogin() const { return state_ == State::WaitingForLogin; }

 private:
  enum class State { Created, WaitingForLogin, Running, Ended };

  static platform::Ref<VDRequest> entry(const std::string& method, const std::string& resource, bool useAccessToken,
                                        bool requireLogin, const VDParams& params,
                                        const std::optional<std::string>& body, const VDDelegate& delegate,
                                        VDFinishSelector finish, VDFailSelector fail, bool isMobile);
  // Sets or removes "access_token" for a request to `url`.
  void setAccessTokenFor(const std::string& url);
  void remove();
  // Ends the object: clears the request's links and stops it, stops observing.
  void end();

  bool willUseMobileServers_ = false;
  bool mustAuthenticate_ = false;
  std::string resourceURI_;
  std::string httpMethod_;
  platform::json::Object params_;
  std::optional<std::string> body_;
  VDDelegate delegate_;
  platform::Ref<VDRequest> request_;
  VDFinishSelector finishSelector_;
  VDFailSelector failSelector_;
  State state_ = State::Created;
};
