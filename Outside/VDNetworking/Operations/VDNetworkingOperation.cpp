#include "VDNetworking/Operations/VDNetworkingOperation.h"

#include <chrono>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Transport/VDNetworkingSessionManager.h"

VD_REGISTER_CLASS(VDNetworkingOperation, Object);

VDNetworkingOperation::VDNetworkingOperation(platform::Ref<VDNetworkingConfiguration> config)
    : config_(std::move(config)) {}

VDNetworkingOperation::~VDNetworkingOperation() = default;

platform::Ref<VDNetworkingConfiguration> VDNetworkingOperation::networkingConfig() const {
  std::lock_guard lock(mutex_);
  return config_;
}

void VDNetworkingOperation::setNetworkingConfig(platform::Ref<VDNetworkingConfiguration> config) {
  std::lock_guard lock(mutex_);
  config_ = std::move(config);
}

int VDNetworkingOperation::authenticationMode() const {
  std::lock_guard lock(mutex_);
  return authenticationMode_;
}

void VDNetworkingOperation::setAuthenticationMode(int mode) {
  std::lock_guard lock(mutex_);
  authenticationMode_ = mode;
}

void VDNetworkingOperation::setSuccessBlock(SuccessBlock block) {
  std::lock_guard lock(mutex_);
  successBlock_ = std::move(block);
}

void VDNetworkingOperation::setFailureBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  failureBlock_ = std::move(block);
}

void VDNetworkingOperation::setCanceledBlock(FailureBlock block) {
  std::lock_guard lock(mutex_);
  canceledBlock_ = std::move(block);
}

bool VDNetworkingOperation::isCancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

bool VDNetworkingOperation::isExecuting() const {
  std::lock_guard lock(mutex_);
  return phase_ != Phase::Ready && phase_ != Phase::Finished;
}

bool VDNetworkingOperation::isFinished() const {
  std::lock_guard lock(mutex_);
  return phase_ == Phase::Finished;
}

VDNetworkingOperation::Phase VDNetworkingOperation::phase() const {
  std::lock_guard lock(mutex_);
  return phase_;
}

bool VDNetworkingOperation::waitUntilFinished(platform::TimeInterval timeout) const {
  if (platform::MainLoop::isMainThread()) return isFinished();
  std::unique_lock lock(mutex_);
  return finishedCondition_.wait_for(lock, std::chrono::duration<double>(timeout),
                                     [this] { return phase_ == Phase::Finished; });
}

void VDNetworkingOperation::addFinishObserver(std::function<void()> observer) {
  {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::Finished) {
      finishObservers_.push_back(std::move(observer));
      return;
    }
  }
  platform::dispatchAsyncMain(std::move(observer));
}

void VDNetworkingOperation::onMainLoop(std::function<void()> task) {
  if (platform::MainLoop::isMainThread()) {
    task();
  } else {
    platform::dispatchAsyncMain(std::move(task));
  }
}

void VDNetworkingOperation::start() {
  bool cancelledBeforeStart = false;
  {
    std::lock_guard lock(mutex_);
    if (phase_ != Phase::Ready) {
      if (phase_ == Phase::Finished) {
        platform::assertionFailure(className() + " was started again after it finished; make a new one.");
      }
      return;
    }
    phase_ = Phase::InFlight;
    cancelledBeforeStart = cancelled_;
  }
  if (cancelledBeforeStart) {
    reportCancellation(vdnetworking::cancelledError());
    return;
  }
  performRequest();
}

void VDNetworkingOperation::performRequest() { sendRequest(); }

void VDNetworkingOperation::sendRequest() {
  auto config = networkingConfig();
  if (!config) {
    reportFailure(vdnetworking::makeError(platform::URLError::kBadURL, "The request has no configuration."));
    return;
  }
  auto request = config->makeRequest();
  if (!request) {
    reportFailure(request.error());
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;  // cancel() has reported it
    phase_ = Phase::InFlight;
  }
  auto self = this->self<VDNetworkingOperation>();
  auto task = VDNetworkingSessionManager::sharedInstance()->sendRequest(
      std::move(*request), {authenticationMode(), true},
      [self](platform::Result<platform::HttpResponse> result) { self->handleHttpResult(std::move(result)); });
  bool cancelNow = false;
  {
    std::lock_guard lock(mutex_);
    task_ = task;
    cancelNow = cancelled_;
  }
  if (cancelNow) task->cancel();
}

void VDNetworkingOperation::waitForLoginThenSend() {
  auto manager = VDRestClientManager::sharedInstance();
  if (manager->isUserAuthenticated()) {
    sendRequest();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    phase_ = Phase::WaitingForLogin;
  }
  auto self = this->self<VDNetworkingOperation>();
  auto id = manager->waitForLogin([self](VDRestClientManager::LoginOutcome outcome) {
    platform::dispatchAsyncMain([self, outcome] { self->loginWaitEnded(outcome); });
  });
  bool cancelled = false;
  {
    std::lock_guard lock(mutex_);
    loginWaitId_ = id;
    cancelled = cancelled_;
  }
  if (cancelled) manager->cancelLoginWait(id);
}

void VDNetworkingOperation::loginWaitEnded(VDRestClientManager::LoginOutcome outcome) {
  {
    std::lock_guard lock(mutex_);
    if (cancelled_ || phase_ != Phase::WaitingForLogin) return;
    loginWaitId_ = 0;
  }
  switch (outcome) {
    case VDRestClientManager::LoginOutcome::LoggedIn:
      sendRequest();
      break;
    case VDRestClientManager::LoginOutcome::Canceled:
      reportCancellation(vdnetworking::loginCanceledError());
      break;
    case VDRestClientManager::LoginOutcome::NotLoggedIn:
      reportFailure(vdnetworking::makeError(VDNetworkingOperationErrorCodeAuthenticationRequired,
                                            "The login ended without a signed-in user."));
      break;
  }
}

void VDNetworkingOperation::cancel() {
  platform::Ref<VDNetworkingTask> task;
  VDRestClientManager::LoginWaitId wait = 0;
  bool reportNow = false;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_ || phase_ == Phase::Finished) return;
    cancelled_ = true;
    switch (phase_) {
      case Phase::Ready:
      case Phase::Finished:
        return;
      case Phase::WaitingForLogin:
        wait = loginWaitId_;
        loginWaitId_ = 0;
        reportNow = true;
        break;
      case Phase::InFlight:
        task = task_;
        reportNow = !task;
        break;
      case Phase::Parsing:
        reportNow = true;
        break;
    }
  }
  if (wait) VDRestClientManager::sharedInstance()->cancelLoginWait(wait);
  if (task) task->cancel();  // its completion reports the cancellation
  if (reportNow) reportCancellation(vdnetworking::cancelledError());
}

void VDNetworkingOperation::handleHttpResult(platform::Result<platform::HttpResponse> result) {
  platform::assertOnMainLoop();
  bool cancelled = false;
  {
    std::lock_guard lock(mutex_);
    task_.reset();
    cancelled = cancelled_;
  }
  if (cancelled || (!result && result.error().is(platform::kURLErrorDomain, platform::URLError::kCancelled))) {
    reportCancellation(vdnetworking::cancelledError());
    return;
  }
  if (!result) {
    reportFailure(vdnetworking::transportError(result.error()));
    return;
  }
  if (result->statusCode >= 400) {
    reportFailure(vdnetworking::httpStatusError(*result));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    phase_ = Phase::Parsing;
  }
  operationDidSucceed(std::make_shared<VDNetworkingOperationResponse>(std::move(*result)));
}

bool VDNetworkingOperation::claimOutcome() {
  std::lock_guard lock(mutex_);
  if (outcomeClaimed_) return false;
  outcomeClaimed_ = true;
  return true;
}

void VDNetworkingOperation::reportFailure(VDNetworkingOperationError error) {
  if (!claimOutcome()) return;
  onMainLoop([self = self<VDNetworkingOperation>(), error = std::move(error)] {
    self->operationDidFail(error);
    self->finish();
  });
}

void VDNetworkingOperation::reportCancellation(VDNetworkingOperationError error) {
  if (!claimOutcome()) return;
  onMainLoop([self = self<VDNetworkingOperation>(), error = std::move(error)] {
    self->operationWasCancelled(error);
    self->finish();
  });
}

void VDNetworkingOperation::operationDidSucceed(const platform::Ref<VDNetworkingOperationResponse>& response) {
  platform::assertOnMainLoop();
  if (!claimOutcome()) return;
  SuccessBlock block;
  {
    std::lock_guard lock(mutex_);
    block = successBlock_;
  }
  if (block) block(self<VDNetworkingOperation>(), response);
  finish();
}

void VDNetworkingOperation::operationDidFail(const VDNetworkingOperationError& error) {
  platform::assertOnMainLoop();
  FailureBlock block;
  {
    std::lock_guard lock(mutex_);
    block = failureBlock_;
  }
  if (block) block(self<VDNetworkingOperation>(), error);
}

void VDNetworkingOperation::operationWasCancelled(const VDNetworkingOperationError& error) {
  platform::assertOnMainLoop();
  FailureBlock block;
  {
    std::lock_guard lock(mutex_);
    block = canceledBlock_ ? canceledBlock_ : failureBlock_;
  }
  if (block) block(self<VDNetworkingOperation>(), error);
}

void VDNetworkingOperation::finish() {
  std::vector<std::function<void()>> observers;
  SuccessBlock success;
  FailureBlock failure, canceled;
  {
    std::lock_guard lock(mutex_);
    if (phase_ == Phase::Finished) return;
    phase_ = Phase::Finished;
    observers.swap(finishObservers_);
    // Blocks often capture their operation: let go of them so nothing keeps the pair alive.
    success.swap(successBlock_);
    failure.swap(failureBlock_);
    canceled.swap(canceledBlock_);
  }
  finishedCondition_.notify_all();
  for (auto& observer : observers) observer();
}
