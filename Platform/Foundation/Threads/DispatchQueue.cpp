#include "Foundation/Threads/DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {

namespace {
thread_local const void* tCurrentQueue = nullptr;

// Tasks enqueued on any queue and not yet finished, for waitUntilAllIdle.
struct Outstanding {
  std::mutex mutex;
  std::condition_variable idle;
  size_t count = 0;
};
Outstanding& outstanding() {
  static Outstanding* o = new Outstanding;  // never destroyed: workers may finish during exit
  return *o;
}
void taskEnqueued() {
  std::lock_guard lock(outstanding().mutex);
  ++outstanding().count;
}
void taskFinished() {
  auto& o = outstanding();
  std::lock_guard lock(o.mutex);
  if (--o.count == 0) o.idle.notify_all();
}
}  // namespace

struct DispatchQueue::Shared {
  struct Item {
    std::function<void()> task;
    bool barrier;
  };
  std::mutex mutex;
  std::deque<Item> items;
  unsigned width = 1;
  unsigned running = 0;  // tasks running now
  unsigned workers = 0;  // live worker threads
  bool barrierRunning = false;

  // The front item may start now.
  bool canStartFront() const {
    if (items.empty() || barrierRunning) return false;
    if (items.front().barrier) return running == 0;
    return running < width;
  }

  static void work(std::shared_ptr<Shared> self) {
    std::unique_lock lock(self->mutex);
    while (self->canStartFront()) {
      Item item = std::move(self->items.front());
      self->items.pop_front();
      ++self->running;
      if (item.barrier) self->barrierRunning = true;
      lock.unlock();
      tCurrentQueue = self.get();
      item.task();
      tCurrentQueue = nullptr;
      item.task = nullptr;  // captured state is released outside the lock
      taskFinished();
      lock.lock();
      --self->running;
      if (item.barrier) self->barrierRunning = false;
      self->spawnWhileStartable(lock, self);
    }
    --self->workers;
  }

  // Starts workers for the items that may run now. A worker between tasks (workers - running) picks one up.
  void spawnWhileStartable(std::unique_lock<std::mutex>&, const std::shared_ptr<Shared>& self) {
    if (items.empty() || barrierRunning) return;
    size_t wanted = items.front().barrier ? (running == 0 ? 1 : 0) : std::min<size_t>(items.size(), width - running);
    while (workers - running < wanted && workers < width) {
      ++workers;
      std::thread(&Shared::work, self).detach();
    }
  }
};

DispatchQueue::DispatchQueue(std::string label, Kind kind, unsigned width)
    : label_(std::move(label)), kind_(kind), shared_(std::make_shared<Shared>()) {
  if (kind == Kind::Serial) {
    shared_->width = 1;
  } else {
    unsigned hw = std::max(2u, std::thread::hardware_concurrency());
    shared_->width = width ? width : hw;
  }
}

DispatchQueue::~DispatchQueue() = default;  // running workers keep the shared state alive until done

Ref<DispatchQueue> DispatchQueue::create(std::string label, Kind kind, unsigned width) {
  return std::make_shared<DispatchQueue>(std::move(label), kind, width);
}

Ref<DispatchQueue> DispatchQueue::global() {
  static Ref<DispatchQueue> q = create("global", Kind::Concurrent);
  return q;
}

void DispatchQueue::enqueue(std::function<void()> task, bool barrier) {
  // On a serial queue every task already runs alone.
  if (kind_ == Kind::Serial) barrier = false;
  taskEnqueued();
  std::unique_lock lock(shared_->mutex);
  shared_->items.push_back({std::move(task), barrier});
  shared_->spawnWhileStartable(lock, shared_);
}

void DispatchQueue::async(std::function<void()> task) { enqueue(std::move(task), false); }
void DispatchQueue::barrierAsync(std::function<void()> task) { enqueue(std::move(task), true); }

namespace {
void runAndWait(DispatchQueue& q, std::function<void()> task, bool barrier) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  auto wrapped = [&] {
    task();
    std::lock_guard lock(m);
    done = true;
    cv.notify_all();
  };
  if (barrier)
    q.barrierAsync(wrapped);
  else
    q.async(wrapped);
  std::unique_lock lock(m);
  cv.wait(lock, [&] { return done; });
}
}  // namespace

void DispatchQueue::sync(std::function<void()> task) {
  if (kind_ == Kind::Serial && isCurrent()) return runInPlace(std::move(task), "sync");
  runAndWait(*this, std::move(task), false);
}

void DispatchQueue::barrierSync(std::function<void()> task) {
  if (isCurrent()) return runInPlace(std::move(task), "barrierSync");
  runAndWait(*this, std::move(task), true);
}

// The task would wait for the task that is waiting for it.
void DispatchQueue::runInPlace(std::function<void()> task, const char* operation) {
  assertionFailure(std::string(operation) + " on the queue \"" + label_ +
                   "\" from its own task would never return; ran it in place");
  task();
}

void assertOnQueue(const DispatchQueue& queue, CallSite caller) {
  if (queue.isCurrent()) return;
  assertionFailure(caller.description() + " must run on the queue \"" + queue.label() + "\"");
}

void DispatchQueue::after(TimeInterval delay, std::function<void()> task) {
  Weak<DispatchQueue> weak = std::static_pointer_cast<DispatchQueue>(shared_from_this());
  MainLoop::main().postAfter(delay, [weak, task = std::move(task)]() mutable {
    if (auto q = weak.lock()) q->async(std::move(task));
  });
}

bool DispatchQueue::waitUntilAllIdle(TimeInterval timeout) {
  auto& o = outstanding();
  std::unique_lock lock(o.mutex);
  return o.idle.wait_for(lock, std::chrono::duration<double>(timeout), [&] { return o.count == 0; });
}

bool DispatchQueue::isCurrent() const { return tCurrentQueue == shared_.get(); }

}  // namespace platform
