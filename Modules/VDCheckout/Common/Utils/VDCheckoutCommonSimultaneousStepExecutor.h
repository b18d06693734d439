#pragma once
// Starts several asynchronous steps at once and runs one completion when every step has reported.
//
//   auto executor = std::make_shared<VDCheckoutCommonSimultaneousStepExecutor>(
//       std::vector<Step>{[](Done done) { validateCard(done); }, [](Done done) { validateCash(done); }},
//       [] { placeOrder(); });
//   executor->startStepsExecution();
//
// Each step gets its own completion, which counts once: a step that reports twice counts once, so a
// completion never runs before every step has finished. The completion runs once, on the thread of the last
// report, inside the executor's re-entrant lock (it may call the executor again). With no steps it runs
// during startStepsExecution. Used once: it is not reset. Steps may report from any thread; a step's
// completion keeps the executor alive until it has run.

#include <functional>
#include <mutex>
#include <vector>

#include "Foundation/Objects/Object.h"

class VDCheckoutCommonSimultaneousStepExecutor : public platform::Object {
  VD_OBJECT(VDCheckoutCommonSimultaneousStepExecutor)

 public:
  using Done = std::function<void()>;
  using Step = std::function<void(Done done)>;

  VDCheckoutCommonSimultaneousStepExecutor() = default;
  VDCheckoutCommonSimultaneousStepExecutor(std::vector<Step> steps, std::function<void()> completionBlock);

  // Calls every step in order on the calling thread; each only starts its work and returns.
  void startStepsExecution();
  size_t notFinishedStepsCount() const;

 private:
  void notifyStepExecutionCompleted(size_t step);

  std::vector<Step> steps_;
  std::function<void()> completionBlock_;
  mutable std::recursive_mutex mutex_;
  std::vector<bool> reported_;
  size_t notFinishedStepsCount_ = 0;
};
