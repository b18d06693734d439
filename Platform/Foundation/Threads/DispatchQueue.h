#pragma once
// Background queues on real threads. A serial queue runs one task at a time in order; a concurrent
// queue runs up to its width at once, and a barrier task runs alone after everything before it.
// Workers start when work arrives and end when the queue is idle.

#include <functional>
#include <mutex>
#include <string>

#include "Foundation/Objects/Object.h"
#include "Foundation/Threads/MainLoop.h"
#include "Foundation/Time/Clock.h"

namespace platform {

class DispatchQueue : public Object {
 public:
  enum class Kind { Serial, Concurrent };

  static Ref<DispatchQueue> create(std::string label, Kind kind = Kind::Serial, unsigned width = 0);
  // The shared concurrent queue for background work.
  static Ref<DispatchQueue> global();

  ~DispatchQueue() override;

  void async(std::function<void()> task);
  // Runs `task` and waits for it. Called on a serial queue from that queue's own task (a deadlock on the
  // platform) it is a failed assertion, and the task runs at once, in place.
  void sync(std::function<void()> task);
  void barrierAsync(std::function<void()> task);
  void barrierSync(std::function<void()> task);
  // Runs `task` on this queue `delay` seconds from now on the platform clock (the main loop keeps time).
  void after(TimeInterval delay, std::function<void()> task);

  const std::string& label() const { return label_; }
  Kind kind() const { return kind_; }
  // Waits (in real time, at most `timeout` seconds) until no queue has a task waiting or running; true when
  // all are idle. The program calls it before it ends, so that deferred writes finish first.
  [[nodiscard]] static bool waitUntilAllIdle(TimeInterval timeout);
  // True while the calling thread is running a task of this queue.
  bool isCurrent() const;

  DispatchQueue(std::string label, Kind kind, unsigned width);

 private:
  struct Shared;
  void enqueue(std::function<void()> task, bool barrier);
  void runInPlace(std::function<void()> task, const char* operation);
  std::string label_;
  Kind kind_;
  std::shared_ptr<Shared> shared_;
};

// For code whose contract names a queue as its thread: a failed assertion (assertionFailure, naming the
// caller and the queue) when the calling thread is not running a task of `queue`.
void assertOnQueue(const DispatchQueue& queue, CallSite caller = CallSite::here());

// Once-only initialisation.
using OnceFlag = std::once_flag;
template <class F>
void dispatchOnce(OnceFlag& flag, F&& f) {
  std::call_once(flag, std::forward<F>(f));
}

}  // namespace platform
