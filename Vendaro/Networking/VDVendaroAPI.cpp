#include "Vendaro/Networking/VDVendaroAPI.h"

#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Testing/Reset.h"
#include "UI/Application/Application.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Session/VDRestClientManager.h"

using platform::Ref;

namespace {

const std::string kAccessTokenParam = "access_token";
const std::string kUserIdPlaceholder = ":me";

using Registry = std::map<const VDVendaroAPI*, Ref<VDVendaroAPI>>;

Registry& registry() {
  static Registry* instances = [] {
    auto* made = new Registry();
    platform::registerReset("VDVendaroAPI", [made] {
      Registry old;
      old.swap(*made);
    });
    return made;
  }();
  return *instances;
}

}  // namespace

VDVendaroAPI::VDVendaroAPI() = default;

VDVendaroAPI::~VDVendaroAPI() { platform::NotificationCenter::defaultCenter()->removeObserver(this); }

Ref<VDVendaroAPI> VDVendaroAPI::instance() {
  auto api = std::make_shared<VDVendaroAPI>();
  std::weak_ptr<VDVendaroAPI> weak = api;
  auto center = platform::NotificationCenter::defaultCenter();
  center->addObserver(api, VDRestClientLoginEndedNotification, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->loginEnded();
  });
  center->addObserver(api, VDRestClientLoginCanceledNotification, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->loginCanceled();
  });
  registry()[api.get()] = api;
  return api;
}

void VDVendaroAPI::removeVDVendaroAPIInstance(const Ref<VDVendaroAPI>& api) {
  if (!api) return;
  auto it = registry().find(api.get());
  if (it == registry().end()) return;
  Ref<VDVendaroAPI> held = std::move(it->second);
  registry().erase(it);
  held->end();
}

size_t VDVendaroAPI::registeredCount() { return registry().size(); }

void VDVendaroAPI::cancelAllRequests() {
  std::vector<Ref<VDVendaroAPI>> snapshot;
  for (const auto& [key, api] : registry()) snapshot.push_back(api);
  for (const auto& api : snapshot) api->cancelRequest();
  platform::Application::shared()->setNetworkActivityIndicatorVisible(false);
}

bool VDVendaroAPI::isAuthorized() { return VDRestClientManager::sharedInstance()->isUserAuthenticated(); }

void VDVendaroAPI::end() {
  state_ = State::Ended;
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
  if (request_) {
    request_->setCancelatorDelegate({});
    request_->setDelegate({});
    request_->invalidate();
  }
  delegate_.reset();
}

void VDVendaroAPI::remove() { removeVDVendaroAPIInstance(self<VDVendaroAPI>()); }

Ref<VDRequest> VDVendaroAPI::entry(const std::string& method, const std::string& resource, bool useAccessToken,
                                   bool requireLogin, const VDParams& params, const std::optional<std::string>& body,
                                   const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail,
                                   bool isMobile) {
  auto api = instance();
  api->resourceURI_ = resource;
  api->httpMethod_ = method;
  if (method != "GET") api->body_ = body;
  api->delegate_ = delegate;
  api->finishSelector_ = std::move(finish);
  api->failSelector_ = std::move(fail);
  if (params) {
    for (const auto& member : *params) api->params_[member.key()] = member.value();
  }
  if (!useAccessToken) return api->executeRequestIsMobile(isMobile);
  bool isPut = method == "PUT";
  if (isAuthorized())
    return api->executeAuthorizedRequestIsMobileAndRequiresLogin(isMobile, isPut ? false : requireLogin);
  api->willUseMobileServers_ = isMobile;
  api->state_ = State::WaitingForLogin;
  if (isPut) {
    api->authorize();
    return nullptr;
  }
  // The placeholder is in place before the login is asked for: a login that ends at once replaces it.
  auto placeholder = std::make_shared<VDRequest>();
  placeholder->setCancelatorDelegate(std::weak_ptr<VDRequestCancelatorDelegate>(api));
  api->request_ = placeholder;
  api->authorizeWithAuthorizationPrompt(requireLogin);
  return placeholder;
}

Ref<VDRequest> VDVendaroAPI::getWithParamsRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
    const std::string& resource, const VDParams& params, bool requireLogin, const VDDelegate& delegate,
    VDFinishSelector finish, VDFailSelector fail, bool isMobile) {
  return entry("GET", resource, requireLogin, requireLogin, params, std::nullopt, delegate, std::move(finish),
               std::move(fail), isMobile);
}

Ref<VDRequest> VDVendaroAPI::getWithParamsUseAccessTokenRequireLoginDelegateDidFinishselectorDidFailSelectorIsMobile(
    const std::string& resource, const VDParams& params, bool useAccessToken, bool requireLogin,
    const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail, bool isMobile) {
  return entry("GET", resource, useAccessToken, requireLogin, params, std::nullopt, delegate, std::move(finish),
               std::move(fail), isMobile);
}

Ref<VDRequest> VDVendaroAPI::postWithParamsBodyDelegateDidFinishselectorDidFailSelector(
    const std::string& resource, const VDParams& params, const std::optional<std::string>& body,
    const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail) {
  return entry("POST", resource, true, true, params, body, delegate, std::move(finish), std::move(fail), false);
}

Ref<VDRequest>
VDVendaroAPI::postRequiresAuthRequiresLoginWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
    const std::string& resource, bool requiresAuth, bool requiresLogin, const VDParams& params,
    const std::optional<std::string>& body, const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail,
    bool isMobile) {
  return entry("POST", resource, requiresAuth, requiresLogin, params, body, delegate, std::move(finish),
               std::move(fail), isMobile);
}

Ref<VDRequest> VDVendaroAPI::putRequiresAuthWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
    const std::string& resource, bool requiresAuth, const VDParams& params, const std::optional<std::string>& body,
    const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail, bool isMobile) {
  return entry("PUT", resource, requiresAuth, false, params, body, delegate, std::move(finish), std::move(fail),
               isMobile);
}

Ref<VDRequest>
VDVendaroAPI::deleteRequiresAuthRequiresLoginWithParamsBodyDelegateDidFinishselectorDidFailSelectorIsMobile(
    const std::string& resource, bool requiresAuth, bool requiresLogin, const VDParams& params,
    const std::optional<std::string>& body, const VDDelegate& delegate, VDFinishSelector finish, VDFailSelector fail,
    bool isMobile) {
  return entry("DELETE", resource, requiresAuth, requiresLogin, params, body, delegate, std::move(finish),
               std::move(fail), isMobile);
}

Ref<VDRequest> VDVendaroAPI::deleteWithRootPathWithParamsDelegateDidFinishselectorDidFailSelector(
    const std::string& root, const VDParams& params, const VDDelegate& delegate, VDFinishSelector finish,
    VDFailSelector fail) {
  auto api = instance();
  api->httpMethod_ = "DELETE";
  api->delegate_ = delegate;
  api->finishSelector_ = std::move(finish);
  api->failSelector_ = std::move(fail);
  if (params) {
    for (const auto& member : *params) api->params_[member.key()] = member.value();
  }
  return api->executeAuthorizedRequestWithRootPath(root);
}

void VDVendaroAPI::authorizeWithAuthorizationPrompt(bool prompt) {
  mustAuthenticate_ = prompt;
  if (prompt) platform::NotificationCenter::defaultCenter()->postNotificationName(VDRestClientNeedsLoginNotification);
}

Ref<VDRequest> VDVendaroAPI::executeRequestIsMobile(bool isMobile) {
  auto request = std::make_shared<VDRequest>();
  request_ = request;
  request->setCancelatorDelegate(std::weak_ptr<VDRequestCancelatorDelegate>(self<VDVendaroAPI>()));
  willUseMobileServers_ = isMobile;
  state_ = State::Running;
  request->requestHttpMethodWithParamsBodyDelegateIsMobile(
      resourceURI_, httpMethod_, params_, body_, std::weak_ptr<VDRequestDelegate>(self<VDVendaroAPI>()), isMobile);
  return request;
}

void VDVendaroAPI::setAccessTokenFor(const std::string& url) {
  auto session = VDRestClientManager::sharedInstance()->session();
  if (session && !session->accessToken().empty() && VDNetworkingEnvironment::mayCarryCredentials(url)) {
    params_[kAccessTokenParam] = session->accessToken();
    return;
  }
  if (session && !session->accessToken().empty()) {
    platform::log::warning("VDVendaroAPI", "The access token is not sent to a host outside the marketplace");
  }
  params_.erase(kAccessTokenParam);
}

Ref<VDRequest> VDVendaroAPI::executeAuthorizedRequestIsMobileAndRequiresLogin(bool isMobile, bool requiresLogin) {
  std::string base = VDNetworkingEnvironment::baseURLString(isMobile ? VDApiHost::Mobile : VDApiHost::Api);
  setAccessTokenFor(base + resourceURI_);
  mustAuthenticate_ = requiresLogin;
  replaceUserIdParam();
  Ref<VDRequest> previous = request_;
  if (auto delegate = delegate_.lock()) delegate->didFinishLoginWillFireRequest(previous);
  return executeRequestIsMobile(isMobile);
}

Ref<VDRequest> VDVendaroAPI::executeAuthorizedRequestWithRootPath(const std::string& root) {
  setAccessTokenFor(root);
  replaceUserIdParam();
  if (auto delegate = delegate_.lock()) delegate->didFinishLoginWillFireRequest(request_);
  auto request = std::make_shared<VDRequest>();
  request->setUri(root);
  request->setCancelatorDelegate(std::weak_ptr<VDRequestCancelatorDelegate>(self<VDVendaroAPI>()));
  request_ = request;
  state_ = State::Running;
  request->requestHttpMethodWithParamsBodyDelegateIsMobile(
      "", httpMethod_, params_, std::nullopt, std::weak_ptr<VDRequestDelegate>(self<VDVendaroAPI>()), false);
  return request;
}

void VDVendaroAPI::replaceUserIdParam() {
  auto session = VDRestClientManager::sharedInstance()->session();
  if (!session) return;
  platform::json::Value* last = nullptr;
  for (auto& member : params_) {
    if (member.value().is_string() && member.value().get_string() == kUserIdPlaceholder) last = &member.value();
  }
  if (!last) return;
  if (session->userId()) {
    *last = *session->userId();
  } else {
    *last = nullptr;
  }
}

void VDVendaroAPI::cancelRequest() {
  if (request_) request_->cancel();
}

void VDVendaroAPI::loginEnded() {
  // Only a call that waits for a login is sent: a running call is never sent twice.
  if (state_ != State::WaitingForLogin) return;
  auto request = executeAuthorizedRequestIsMobileAndRequiresLogin(willUseMobileServers_, false);
  if (auto delegate = delegate_.lock()) delegate->didFinishLoginWillFireRequest(request);
}

void VDVendaroAPI::loginCanceled() {
  if (state_ == State::Ended) return;
  auto keep = self<VDVendaroAPI>();
  if (auto delegate = delegate_.lock()) delegate->didNotAuthorize(true);
  remove();
}

void VDVendaroAPI::didLoadResponse(const Ref<VDResponse>& response) {
  auto keep = self<VDVendaroAPI>();
  if (finishSelector_) {
    if (delegate_.lock()) finishSelector_(response, request_);
  } else if (auto delegate = delegate_.lock()) {
    delegate->didLoadResponse(response);
  }
  remove();
}

void VDVendaroAPI::didFailWithError(const platform::Error& error) {
  auto keep = self<VDVendaroAPI>();
  if (error.code == 401 && mustAuthenticate_) {
    VDRestClientManager::sharedInstance()->logoutUser();
    state_ = State::WaitingForLogin;
    authorize();
    return;
  }
  if (failSelector_) {
    if (delegate_.lock()) failSelector_(error, request_);
  } else if (auto delegate = delegate_.lock()) {
    delegate->didFailWithError(error);
  }
  remove();
}

void VDVendaroAPI::didReceiveData(const std::string& data) {
  if (auto delegate = delegate_.lock()) delegate->didReceiveData(data);
}

void VDVendaroAPI::didSendBodyData(int64_t bytesWritten, int64_t totalBytesWritten, int64_t totalBytesExpectedToWrite) {
  if (auto delegate = delegate_.lock())
    delegate->didSendBodyData(bytesWritten, totalBytesWritten, totalBytesExpectedToWrite);
}

void VDVendaroAPI::requestDidCancel(const Ref<VDRequest>& request) {
  auto keep = self<VDVendaroAPI>();
  remove();
}
