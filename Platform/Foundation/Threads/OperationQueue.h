#pragma once
// An operation queue: runs operations on background threads, at most `width` at once, in the order added.
// Cancelling marks an operation; one that has not started never runs, and a running one can check
// isCancelled() to stop early.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Objects/Object.h"

namespace platform {

class Operation : public Object {
 public:
  explicit Operation(std::function<void(const Operation&)> body) : body_(std::move(body)) {}
  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }
  bool isFinished() const { return finished_; }
  bool isExecuting() const { return executing_; }

 private:
  friend class OperationQueue;
  std::function<void(const Operation&)> body_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> executing_{false};
  std::atomic<bool> finished_{false};
};

class OperationQueue : public Object {
 public:
  explicit OperationQueue(std::string name = "operations", unsigned width = 1);
  ~OperationQueue() override;

  Ref<Operation> addOperation(std::function<void(const Operation&)> body);
  Ref<Operation> addOperation(std::function<void()> body);
  void cancelAllOperations();
  // Blocks until every operation added so far has finished or was skipped. Never call on the main loop
  // in the program; tests may.
  void waitUntilAllOperationsAreFinished();
  size_t operationCount() const;
  unsigned width() const { return width_; }
  const std::string& name() const { return name_; }

 private:
  struct State;
  std::string name_;
  unsigned width_;
  std::shared_ptr<State> state_;
};

}  // namespace platform
