#pragma once
// One request described by a configuration, run once.
//
//   auto operation = std::make_shared<VDNetworkingOperation>(config);   // always held by a Ref
//   operation->setSuccessBlock([](auto& op, auto& response) { use(response->responseData()); });
//   operation->setFailureBlock([](auto& op, const VDNetworkingOperationError& error) { show(error); });
//   VDNetworkingOperationManager::sharedInstance()->addOperation(operation);   // or operation->start()
//
// start() prepares the request on the calling thread (the interceptors run there, see
// VDNetworkingSessionManager) and sends it. Exactly one outcome follows, on the main loop: success (an answer
// with a status below 400), failure (a status of 400 or more, a transport failure, a bad configuration: see
// VDNetworkingOperationError.h) or cancellation. Without a cancel block, a cancellation goes to the failure
// block. The operation keeps itself alive until its outcome has been reported.
//
// The authentication mode (VDRestClientAuthenticationMode.h) decides whether the user's token is sent. A
// plain operation never waits for a login: mode 2 without a signed-in user fails with -1013. Services
// (VDRestClientService) wait instead.

#include <any>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "Foundation/Time/Clock.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Operations/VDNetworkingConfiguration.h"
#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDNetworking/Session/VDRestClientAuthenticationMode.h"
#include "VDNetworking/Session/VDRestClientManager.h"

class VDNetworkingTask;

class VDNetworkingOperation : public platform::Object {
  VD_OBJECT(VDNetworkingOperation)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDNetworkingOperation>& operation,
                                          const platform::Ref<VDNetworkingOperationResponse>& response)>;
  using FailureBlock = std::function<void(const platform::Ref<VDNetworkingOperation>& operation,
                                          const VDNetworkingOperationError& error)>;

  VDNetworkingOperation() = default;
  // initWithNetworkingConfig:
  explicit VDNetworkingOperation(platform::Ref<VDNetworkingConfiguration> config);
  ~VDNetworkingOperation() override;

  platform::Ref<VDNetworkingConfiguration> networkingConfig() const;
  void setNetworkingConfig(platform::Ref<VDNetworkingConfiguration> config);
  int authenticationMode() const;
  void setAuthenticationMode(int mode);

  void setSuccessBlock(SuccessBlock block);
  void setFailureBlock(FailureBlock block);
  void setCanceledBlock(FailureBlock block);

  // Starts the request; a second call does nothing (after the outcome it also logs a failed assertion: an
  // operation runs once). Safe from any thread.
  virtual void start();
  // Stops the request wherever it is (waiting for a login, held by a Retry-After, in flight, being parsed); the
  // cancellation (code -999) is then its outcome, unless another outcome was already reported. Before start()
  // it only marks the operation, and start() then reports the cancellation. Safe from any thread.
  void cancel();

  bool isCancelled() const;
  // From start() until the outcome has been reported.
  bool isExecuting() const;
  // The outcome has been reported.
  bool isFinished() const;
  // Blocks until finished or `timeout` real seconds pass; true when finished. For operation-queue threads:
  // on the main loop it cannot wait (the outcome needs the main loop) and just answers isFinished().
  [[nodiscard]] bool waitUntilFinished(platform::TimeInterval timeout = 120) const;
  // Runs `observer` on the main loop once the outcome has been reported (right away, posted, when it already
  // was). Used by the managers to let go of the operation.
  void addFinishObserver(std::function<void()> observer);

 protected:
  enum class Phase { Ready, WaitingForLogin, InFlight, Parsing, Finished };

  // What start() does once the operation is marked as started: sends the request. Services override it to
  // wait for a login first.
  virtual void performRequest();
  // Builds the request from the configuration and sends it through VDNetworkingSessionManager.
  void sendRequest();
  // Waits for the next login (main loop only), then sends, cancels (-803) or fails (-1013).
  void waitForLoginThenSend();

  // The outcome hooks, on the main loop. The defaults call the blocks and finish().
  virtual void operationDidSucceed(const platform::Ref<VDNetworkingOperationResponse>& response);
  virtual void operationDidFail(const VDNetworkingOperationError& error);
  virtual void operationWasCancelled(const VDNetworkingOperationError& error);

  // True once: the caller is the one that reports the outcome. Later calls (a late answer after a
  // cancellation, a second completion) get false and must report nothing.
  bool claimOutcome();
  // Marks the operation finished, wakes waitUntilFinished and runs the finish observers.
  void finish();
  // Runs `task` now when on the main loop, else posts it there.
  static void onMainLoop(std::function<void()> task);

  Phase phase() const;

 private:
  void handleHttpResult(platform::Result<platform::HttpResponse> result);
  void loginWaitEnded(VDRestClientManager::LoginOutcome outcome);
  void reportFailure(VDNetworkingOperationError error);
  void reportCancellation(VDNetworkingOperationError error);

  mutable std::mutex mutex_;
  mutable std::condition_variable finishedCondition_;
  platform::Ref<VDNetworkingConfiguration> config_;
  int authenticationMode_ = VDRestClientAuthenticationModeNone;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  FailureBlock canceledBlock_;
  Phase phase_ = Phase::Ready;
  bool cancelled_ = false;
  bool outcomeClaimed_ = false;
  platform::Ref<VDNetworkingTask> task_;
  VDRestClientManager::LoginWaitId loginWaitId_ = 0;
  std::vector<std::function<void()>> finishObservers_;
};
