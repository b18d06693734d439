#include "VDAuthentication/Manager/VDAuthenticationManager.h"

#include <memory>

#include "Foundation/Json/Json.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

VD_REGISTER_CLASS(VDAuthenticationManager, Object);

namespace {

// A non-empty text member (numbers are taken as their text), or nothing.
std::optional<std::string> textMember(const boost::json::value& json, const char* key) {
  auto text = platform::json::stringLike(json, key);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

bool isAcceptableTransactionURL(const std::string& text) {
  auto url = platform::Url::parse(text);
  if (!url || !url->host()) return false;
  return url->scheme() == "https" || VDNetworkingEnvironment::mayCarryCredentials(text);
}

// The session of a token answer, recording the origin that issued it.
platform::Ref<const VDSession> sessionFromAnswer(const boost::json::value& json, std::optional<std::string> origin) {
  auto token = platform::json::stringFor(json, "access_token");
  auto userId = textMember(json, "user_id");
  if (!token || token->empty() || !userId) return nullptr;
  VDSession::Values values;
  values.accessToken = *token;
  values.userId = userId;
  values.nickname = textMember(json, "nickname");
  values.siteId = textMember(json, "site_id");
  values.deviceProfileId = textMember(json, "device_profile_id");
  values.origin = std::move(origin);
  if (auto seconds = platform::json::numberLike(json, "expires_in"); seconds && *seconds > 0) {
    values.expirationDate = platform::dateByAdding(platform::Clock::now(), *seconds);
  }
  return std::make_shared<VDSession>(std::move(values));
}

}  // namespace

platform::Ref<VDAuthenticationManager> VDAuthenticationManager::sharedInstance() {
  static platform::SharedInstance<VDAuthenticationManager> instance("VDAuthenticationManager");
  return instance.get();
}

platform::Ref<const VDSession> VDAuthenticationManager::getSession() const {
  return VDRestClientManager::sharedInstance()->session();
}

void VDAuthenticationManager::
    createSessionWithNicknamePasswordNotificationTokenSuccessFailureAuthenticationByTransaction(
        const std::string& nickname, const std::string& password, const std::string& notificationToken,
        VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
        VDAuthenticationTransactionBlock authenticationByTransaction) {
  boost::json::object fields{{"username", nickname}, {"password", password}};
  if (!notificationToken.empty()) fields["notification_token"] = notificationToken;
  requestToken("password", std::move(fields),
               {std::move(success), std::move(failure), std::move(authenticationByTransaction)});
}

void VDAuthenticationManager::createSessionWithOneTimePasswordSuccessFailureAuthenticationByTransaction(
    const std::string& oneTimePassword, VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
    VDAuthenticationTransactionBlock authenticationByTransaction) {
  requestToken("one_time_password", {{"one_time_password", oneTimePassword}},
               {std::move(success), std::move(failure), std::move(authenticationByTransaction)});
}

void VDAuthenticationManager::createSessionWithTransactionIdSuccessFailureAuthenticationByTransaction(
    const std::string& transactionId, VDAuthenticationSuccessBlock success, VDAuthenticationFailureBlock failure,
    VDAuthenticationTransactionBlock authenticationByTransaction) {
  requestToken("transaction", {{"transaction_id", transactionId}},
               {std::move(success), std::move(failure), std::move(authenticationByTransaction)});
}

void VDAuthenticationManager::requestToken(const std::string& grantType, boost::json::object fields,
                                           Callbacks callbacks) {
  auto restClient = VDRestClientManager::sharedInstance();
  boost::json::object body{
      {"grant_type", grantType}, {"client_id", restClient->appId()}, {"client_secret", restClient->appSecret()}};
  for (auto& field : fields) body[field.key()] = std::move(field.value());

  platform::HttpRequest request(VDNetworkingEnvironment::baseURLString(VDApiHost::Api) + kTokenPath, "POST");
  request.setHeader("Content-Type", "application/json");
  request.setHeader("Accept", "application/json");
  request.body = platform::json::stringify(body);
  request.timeout = kTimeout;

  auto shared = std::make_shared<Callbacks>(std::move(callbacks));
  auto fail = [shared](int type) {
    if (shared->failure) shared->failure(type);
  };
  VDNetworkingRequestOptions options;
  options.carriesCredentials = true;
  VDNetworkingSessionManager::sharedInstance()->sendRequest(
      std::move(request), options, [shared, fail](platform::Result<platform::HttpResponse> answer) {
        if (!answer) {
          // Our own refusal to send credentials, or to follow a redirect with them, is not a connection problem.
          bool refused = answer.error().is(VDNetworkingOperationErrorDomain,
                                           VDNetworkingOperationErrorCodeAuthenticationRequired) ||
                         answer.error().is(platform::kURLErrorDomain, platform::URLError::kBadServerResponse);
          fail(refused ? VDAuthenticationErrorTypeUnknown : VDAuthenticationErrorTypeConnectionError);
          return;
        }
        auto json = platform::json::parse(answer->body);
        const boost::json::value document = json ? std::move(*json) : boost::json::value();
        const int status = answer->statusCode;

        if (status >= 200 && status < 300) {
          auto session = sessionFromAnswer(document, VDNetworkingEnvironment::originOf(answer->url));
          if (!session) return fail(VDAuthenticationErrorTypeUnknown);
          VDRestClientManager::sharedInstance()->setSession(session);
          if (shared->success) shared->success(session);
          return;
        }
        if (status == 429) return fail(VDAuthenticationErrorTypeAttemptsExceeded);
        if (status < 400 || status >= 500) return fail(VDAuthenticationErrorTypeUnknown);

        auto error = platform::json::stringFor(document, "error").value_or("");
        if (error == "invalid_password") return fail(VDAuthenticationErrorTypeInvalidPassword);
        if (error == "user_not_found") return fail(VDAuthenticationErrorTypeUserNotFound);
        if (error == "attempts_exceeded") return fail(VDAuthenticationErrorTypeAttemptsExceeded);
        if (error == "transaction_required") {
          auto url = textMember(document, "transaction_url");
          auto id = textMember(document, "transaction_id");
          if (!url || !id || !isAcceptableTransactionURL(*url)) return fail(VDAuthenticationErrorTypeUnknown);
          if (shared->transaction) shared->transaction(*url, *id);
          return;
        }
        fail(VDAuthenticationErrorTypeUnknown);
      });
}
