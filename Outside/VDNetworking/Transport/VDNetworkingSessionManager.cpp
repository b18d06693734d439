#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

#include <atomic>
#include <exception>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Url/Url.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDNetworking/Transport/VDNetworkingRetryAfterHandler.h"

VD_REGISTER_CLASS(VDNetworkingSessionManager, Object);

namespace {

std::atomic<size_t> gHeldCount{0};

const bool gResetRegistered = [] {
  platform::registerReset("VDNetworkingSessionManager.held", [] { gHeldCount = 0; });
  return true;
}();

platform::Error cancelError() {
  return platform::Error(platform::kURLErrorDomain, platform::URLError::kCancelled, "cancelled");
}

// A redirect answered to a request that follows none: a bad answer, never a success.
platform::Error redirectRefused(const platform::HttpResponse& response) {
  platform::Error error(platform::kURLErrorDomain, platform::URLError::kBadServerResponse,
                        "The server redirected a request that carries credentials; it was not followed.");
  error.userInfo[platform::kErrorFailingURLStringKey] = response.url;
  return error;
}

// Adds the user's token as `mode` asks; an error when the request must not go out.
std::optional<platform::Error> authorize(platform::HttpRequest& request, int mode) {
  const bool required = mode == VDRestClientAuthenticationModeUser || mode == VDRestClientAuthenticationModeSignedIn;
  if (!required && mode != VDRestClientAuthenticationModeOptional) return std::nullopt;
  auto manager = VDRestClientManager::sharedInstance();
  auto session = manager->isUserAuthenticated() ? manager->session() : nullptr;
  if (!session) {
    if (!required) return std::nullopt;
    return vdnetworking::makeError(VDNetworkingOperationErrorCodeAuthenticationRequired,
                                   "The request needs a signed-in user.");
  }
  if (!VDNetworkingEnvironment::mayCarryCredentials(request.url)) {
    if (!required) return std::nullopt;
    return vdnetworking::makeError(VDNetworkingOperationErrorCodeAuthenticationRequired,
                                   "The user's token is sent only over https to a known API host.");
  }
  request.setHeader("Authorization", "Bearer " + session->accessToken());
  return std::nullopt;
}

}  // namespace

// ---- VDNetworkingTask ----------------------------------------------------------------------------------------

VDNetworkingTask::VDNetworkingTask(Key, platform::HttpCompletion completion) : completion_(std::move(completion)) {}

bool VDNetworkingTask::isCancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool VDNetworkingTask::isHeld() const {
  std::lock_guard lock(mutex_);
  return timer_ != 0;
}

bool VDNetworkingTask::isFinished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void VDNetworkingTask::cancel() {
  platform::Ref<platform::HttpTask> inFlight;
  bool wasHeld = false;
  {
    std::lock_guard lock(mutex_);
    if (finished_ || cancelled_) return;
    cancelled_ = true;
    if (timer_) {
      platform::MainLoop::main().cancelTimer(timer_);
      timer_ = 0;
      wasHeld = true;
    }
    inFlight = httpTask_;
  }
  if (wasHeld) --gHeldCount;
  if (inFlight) {
    inFlight->cancel();  // its completion reports the cancellation
  } else {
    platform::dispatchAsyncMain([self = self<VDNetworkingTask>()] { self->deliver(cancelError()); });
  }
}

void VDNetworkingTask::send(platform::HttpRequest request) {
  std::lock_guard lock(mutex_);
  if (cancelled_ || finished_) return;  // cancel() reports it
  const std::string url = request.url;
  const bool refuseRedirects = !request.followRedirects;
  auto self = this->self<VDNetworkingTask>();
  httpTask_ = platform::HttpClient::shared()->send(
      std::move(request), [self, url, refuseRedirects](platform::Result<platform::HttpResponse> result) {
        if (result) VDNetworkingRetryAfterHandler::sharedInstance()->handleResponse(*result, url);
        if (refuseRedirects && result && result->statusCode / 100 == 3) result = redirectRefused(*result);
        self->deliver(std::move(result));
      });
}

void VDNetworkingTask::hold(platform::TimeInterval delay, platform::HttpRequest request) {
  std::lock_guard lock(mutex_);
  if (cancelled_ || finished_) return;
  ++gHeldCount;
  timer_ = platform::MainLoop::main().postAfter(delay, [self = self<VDNetworkingTask>(), request]() mutable {
    {
      std::lock_guard lock(self->mutex_);
      if (self->timer_ == 0) return;  // cancelled meanwhile
      self->timer_ = 0;
    }
    --gHeldCount;
    // Another answer may have asked for a longer wait meanwhile.
    auto remaining = VDNetworkingRetryAfterHandler::sharedInstance()->remainingDelayForURL(request.url);
    if (remaining > 0) {
      self->hold(remaining, std::move(request));
    } else {
      self->send(std::move(request));
    }
  });
}

void VDNetworkingTask::fail(platform::Error error) {
  platform::dispatchAsyncMain(
      [self = self<VDNetworkingTask>(), error = std::move(error)]() mutable { self->deliver(std::move(error)); });
}

void VDNetworkingTask::deliver(platform::Result<platform::HttpResponse> result) {
  platform::HttpCompletion completion;
  {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    finished_ = true;
    completion.swap(completion_);
    httpTask_.reset();
  }
  if (completion) completion(std::move(result));
}

// ---- VDNetworkingSessionManager -------------------------------------------------------------------------------

platform::Ref<VDNetworkingSessionManager> VDNetworkingSessionManager::sharedInstance() {
  static platform::SharedInstance<VDNetworkingSessionManager> instance("VDNetworkingSessionManager");
  return instance.get();
}

void VDNetworkingSessionManager::addInterceptor(VDNetworkingInterceptor interceptor) {
  if (!interceptor) return;
  std::lock_guard lock(mutex_);
  interceptors_.push_back(std::move(interceptor));
}

void VDNetworkingSessionManager::removeAllInterceptors() {
  std::lock_guard lock(mutex_);
  interceptors_.clear();
}

size_t VDNetworkingSessionManager::interceptorCount() const {
  std::lock_guard lock(mutex_);
  return interceptors_.size();
}

size_t VDNetworkingSessionManager::heldRequestCount() const { return gHeldCount; }

platform::Ref<VDNetworkingTask> VDNetworkingSessionManager::sendRequest(platform::HttpRequest request,
                                                                        VDNetworkingRequestOptions options,
                                                                        platform::HttpCompletion completion) {
  auto task = std::make_shared<VDNetworkingTask>(VDNetworkingTask::Key{}, std::move(completion));

  if (options.applyInterceptors) {
    std::vector<VDNetworkingInterceptor> interceptors;
    {
      std::lock_guard lock(mutex_);
      interceptors = interceptors_;
    }
    try {
      for (const auto& interceptor : interceptors) interceptor(request);
    } catch (const std::exception& e) {
      task->fail(platform::Error(platform::kURLErrorDomain, platform::URLError::kUnknown,
                                 std::string("A request interceptor failed: ") + e.what()));
      return task;
    } catch (...) {
      task->fail(
          platform::Error(platform::kURLErrorDomain, platform::URLError::kUnknown, "A request interceptor failed."));
      return task;
    }
  }

  auto url = platform::Url::parse(request.url);
  if (!url || (url->scheme() != "http" && url->scheme() != "https") || !url->host()) {
    task->fail(platform::Error(platform::kURLErrorDomain, platform::URLError::kBadURL, "The URL is not valid."));
    return task;
  }

  if (options.carriesCredentials && !VDNetworkingEnvironment::mayCarryCredentials(request.url)) {
    task->fail(vdnetworking::makeError(VDNetworkingOperationErrorCodeAuthenticationRequired,
                                       "Credentials are sent only over https to a known API host."));
    return task;
  }
  // Secrets in the body are for the URL that was checked, never for where a redirect points.
  if (options.carriesCredentials) request.followRedirects = false;
  if (auto error = authorize(request, options.authenticationMode)) {
    task->fail(std::move(*error));
    return task;
  }

  auto delay = VDNetworkingRetryAfterHandler::sharedInstance()->remainingDelayForURL(request.url);
  if (delay > 0) {
    task->hold(delay, std::move(request));
  } else {
    task->send(std::move(request));
  }
  return task;
}
