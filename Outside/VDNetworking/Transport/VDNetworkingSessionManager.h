#pragma once
// The one way requests of the networking layer leave the app.
//
// sendRequest(), on the thread that calls it (the thread that prepares the request: the caller of start() or
// enqueueService(), usually the main loop, or an operation queue's thread):
//   1. runs every interceptor, in the order they were added, on the mutable request (they may set headers
//      and change the URL; an interceptor that throws fails the request);
//   2. checks that the URL is an http or https URL;
//   3. adds "Authorization: Bearer <token>" as the authentication mode asks (VDRestClientAuthenticationMode.h),
//      after the interceptors, so the check sees the URL that is really called (the same check guards a
//      request that carries secrets of its own, see carriesCredentials);
//   4. holds the request while the URL's origin asked to be left alone (VDNetworkingRetryAfterHandler) and
//      sends it once that time has passed on the platform clock;
//   5. sends it over platform::HttpClient and lets the Retry-After handler read the answer.
// The completion runs exactly once, on the main loop: the answer (any HTTP status), a transport error, or
// NSURLErrorDomain -999 after cancel().
//
// Picture downloads pass `applyInterceptors = false`: the interceptors add the user's and the device's
// details for the API, which picture hosts have no business seeing.

#include <functional>
#include <mutex>
#include <vector>

#include "Foundation/Http/HttpClient.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"

using VDNetworkingInterceptor = std::function<void(platform::HttpRequest& request)>;

struct VDNetworkingRequestOptions {
  int authenticationMode = VDRestClientAuthenticationModeNone;
  bool applyInterceptors = true;
  // The request itself carries secrets (the app secret, a password): it fails with -1013, unsent, unless
  // VDNetworkingEnvironment::mayCarryCredentials allows its final URL. It follows no redirect: a 3xx answer
  // fails with NSURLErrorDomain -1011.
  bool carriesCredentials = false;
};

// One request handed to sendRequest.
class VDNetworkingTask : public platform::Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  VDNetworkingTask(Key, platform::HttpCompletion completion);

  // Stops the request (held or in flight); the completion then gets NSURLErrorDomain -999 on the main loop,
  // unless it already ran. Safe from any thread, and more than once.
  void cancel();
  bool isCancelled() const;
  // True while the request waits out a Retry-After.
  bool isHeld() const;
  bool isFinished() const;

 private:
  friend class VDNetworkingSessionManager;
  void send(platform::HttpRequest request);
  void hold(platform::TimeInterval delay, platform::HttpRequest request);
  void fail(platform::Error error);
  void deliver(platform::Result<platform::HttpResponse> result);  // main loop only

  mutable std::mutex mutex_;
  platform::HttpCompletion completion_;
  platform::Ref<platform::HttpTask> httpTask_;
  platform::TimerId timer_ = 0;
  bool cancelled_ = false;
  bool finished_ = false;
};

class VDNetworkingSessionManager : public platform::Object {
  VD_OBJECT(VDNetworkingSessionManager)

 public:
  static platform::Ref<VDNetworkingSessionManager> sharedInstance();

  // Every later request passes through `interceptor` (see above). Safe from any thread.
  void addInterceptor(VDNetworkingInterceptor interceptor);
  void removeAllInterceptors();
  size_t interceptorCount() const;

  platform::Ref<VDNetworkingTask> sendRequest(platform::HttpRequest request, VDNetworkingRequestOptions options,
                                              platform::HttpCompletion completion);

  // Requests held by a Retry-After right now.
  size_t heldRequestCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<VDNetworkingInterceptor> interceptors_;
};
