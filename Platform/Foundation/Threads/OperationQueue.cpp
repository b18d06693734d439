#include "Foundation/Threads/OperationQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "Foundation/Threads/DispatchQueue.h"

namespace platform {

struct OperationQueue::State {
  mutable std::mutex mutex;
  std::condition_variable idle;
  std::deque<Ref<Operation>> waiting;
  size_t running = 0;
  Ref<DispatchQueue> queue;
};

OperationQueue::OperationQueue(std::string name, unsigned width)
    : name_(std::move(name)), width_(width ? width : 1), state_(std::make_shared<State>()) {
  state_->queue = DispatchQueue::create(name_, DispatchQueue::Kind::Concurrent, width_);
}

OperationQueue::~OperationQueue() = default;

Ref<Operation> OperationQueue::addOperation(std::function<void(const Operation&)> body) {
  auto op = std::make_shared<Operation>(std::move(body));
  auto state = state_;
  {
    std::lock_guard lock(state->mutex);
    state->waiting.push_back(op);
  }
  state->queue->async([state] {
    Ref<Operation> next;
    {
      std::lock_guard lock(state->mutex);
      if (state->waiting.empty()) return;
      next = state->waiting.front();
      state->waiting.pop_front();
      ++state->running;
    }
    if (!next->isCancelled()) {
      next->executing_ = true;
      next->body_(*next);
      next->executing_ = false;
    }
    next->finished_ = true;
    next->body_ = nullptr;
    std::lock_guard lock(state->mutex);
    --state->running;
    if (state->running == 0 && state->waiting.empty()) state->idle.notify_all();
  });
  return op;
}

Ref<Operation> OperationQueue::addOperation(std::function<void()> body) {
  return addOperation([body = std::move(body)](const Operation&) { body(); });
}

void OperationQueue::cancelAllOperations() {
  std::lock_guard lock(state_->mutex);
  for (auto& op : state_->waiting) op->cancel();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [&] { return state_->running == 0 && state_->waiting.empty(); });
}

size_t OperationQueue::operationCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->waiting.size() + state_->running;
}

}  // namespace platform
