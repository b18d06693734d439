#include "Foundation/Threads/MainLoop.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "Foundation/Errors/Log.h"
#include "Foundation/Http/HttpClient.h"
#include "Foundation/Threads/DispatchQueue.h"

namespace platform {
namespace {
const std::thread::id gMainThread = std::this_thread::get_id();
}

struct MainLoop::State {
  struct Timer {
    Date fire;
    TimeInterval interval;
    bool repeats;
    std::function<void()> task;
  };
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> tasks;
  std::map<TimerId, Timer> timers;
  TimerId nextId = 1;
  bool quitting = false;

  // Earliest timer at or before `limit`, or 0.
  TimerId earliestDue(Date limit) const {
    TimerId best = 0;
    Date bestFire{};
    for (auto& [id, t] : timers) {
      if (t.fire <= limit && (best == 0 || t.fire < bestFire)) {
        best = id;
        bestFire = t.fire;
      }
    }
    return best;
  }
};

MainLoop::MainLoop() : state_(new State) {}

MainLoop& MainLoop::main() {
  static MainLoop* loop = new MainLoop;  // never destroyed: background threads may post during exit
  return *loop;
}

bool MainLoop::isMainThread() { return std::this_thread::get_id() == gMainThread; }

void MainLoop::post(std::function<void()> task) {
  {
    std::lock_guard lock(state_->mutex);
    state_->tasks.push_back(std::move(task));
  }
  state_->wake.notify_all();
}

TimerId MainLoop::postAfter(TimeInterval delay, std::function<void()> task) {
  return scheduleTimer(delay, false, std::move(task));
}

TimerId MainLoop::scheduleTimer(TimeInterval interval, bool repeats, std::function<void()> task) {
  if (interval < 0) interval = 0;
  // A repeating timer never fires more often than once a millisecond.
  if (repeats && interval < 0.001) interval = 0.001;
  TimerId id;
  {
    std::lock_guard lock(state_->mutex);
    id = state_->nextId++;
    state_->timers[id] = State::Timer{dateByAdding(Clock::now(), interval), interval, repeats, std::move(task)};
  }
  state_->wake.notify_all();
  return id;
}

void MainLoop::cancelTimer(TimerId id) {
  std::lock_guard lock(state_->mutex);
  state_->timers.erase(id);
}

bool MainLoop::isTimerScheduled(TimerId id) const {
  std::lock_guard lock(state_->mutex);
  return state_->timers.count(id) > 0;
}

size_t MainLoop::runUntilIdle() {
  size_t ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->tasks.empty()) {
        task = std::move(state_->tasks.front());
        state_->tasks.pop_front();
      } else if (TimerId id = state_->earliestDue(Clock::now())) {
        auto& t = state_->timers[id];
        task = t.task;
        if (t.repeats) {
          t.fire = dateByAdding(t.fire, t.interval);
          // A repeating timer that fell far behind skips the ticks it missed rather than firing them all.
          if (t.fire < Clock::now()) t.fire = dateByAdding(Clock::now(), t.interval);
        } else {
          state_->timers.erase(id);
        }
      } else {
        return ran;
      }
    }
    if (task) task();
    ++ran;
  }
}

void MainLoop::advanceBy(TimeInterval seconds) {
  runUntilIdle();
  if (!Clock::isVirtual()) return;
  Date target = dateByAdding(Clock::now(), seconds);
  for (;;) {
    Date fire;
    {
      std::lock_guard lock(state_->mutex);
      TimerId id = state_->earliestDue(target);
      if (!id) break;
      fire = state_->timers[id].fire;
    }
    if (fire > Clock::now()) Clock::setVirtualNow(fire);
    runUntilIdle();
  }
  Clock::setVirtualNow(target);
  runUntilIdle();
}

bool MainLoop::runUntil(const std::function<bool()>& done, TimeInterval timeout) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(timeout));
  for (;;) {
    runUntilIdle();
    if (done()) return true;
    std::unique_lock lock(state_->mutex);
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Wake on a post, or poll shortly for real-clock timers.
    state_->wake.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5)),
                            [&] { return !state_->tasks.empty(); });
  }
}

bool MainLoop::hasReadyWork() const {
  std::lock_guard lock(state_->mutex);
  return !state_->tasks.empty() || state_->earliestDue(Clock::now()) != 0;
}

bool MainLoop::runUntilQuiet(TimeInterval timeout) {
  // In this order: a queue task counts its requests before it counts as finished, so queues idle first and
  // then no request means no task was still about to send one; the queues are asked again in case an answer
  // was handed to one in between; an answer leaves the count only when it is delivered on this loop, and a
  // queue task posts its result before it counts as finished, so whatever they left behind is seen last.
  return runUntil(
      [this] {
        return DispatchQueue::waitUntilAllIdle(0) && HttpClient::requestsInFlight() == 0 &&
               DispatchQueue::waitUntilAllIdle(0) && !hasReadyWork();
      },
      timeout);
}

void MainLoop::run() {
  {
    std::lock_guard lock(state_->mutex);
    state_->quitting = false;
  }
  for (;;) {
    runUntilIdle();
    std::unique_lock lock(state_->mutex);
    if (state_->quitting) return;
    if (!state_->tasks.empty()) continue;
    auto wakeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    if (!Clock::isVirtual()) {
      for (auto& [id, t] : state_->timers) {
        auto inSteady = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(t.fire - Clock::now());
        wakeAt = std::min(wakeAt, inSteady);
      }
    }
    state_->wake.wait_until(lock, wakeAt, [&] { return !state_->tasks.empty() || state_->quitting; });
    if (state_->quitting) return;
  }
}

void MainLoop::quit() {
  {
    std::lock_guard lock(state_->mutex);
    state_->quitting = true;
  }
  state_->wake.notify_all();
}

size_t MainLoop::pendingTaskCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->tasks.size();
}

size_t MainLoop::scheduledTimerCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->timers.size();
}

void MainLoop::reset() {
  std::deque<std::function<void()>> tasks;
  std::map<TimerId, State::Timer> timers;
  {
    std::lock_guard lock(state_->mutex);
    tasks.swap(state_->tasks);
    timers.swap(state_->timers);
    state_->quitting = false;
  }
  // Destroyed outside the lock: a captured object's destructor may post again.
}

void dispatchAsyncMain(std::function<void()> task) { MainLoop::main().post(std::move(task)); }

std::string CallSite::description() const {
  std::string path = file ? file : "";
  return std::string(function ? function : "?") + " (" + path.substr(path.find_last_of('/') + 1) + ":" +
         std::to_string(line) + ")";
}

void assertOnMainLoop(CallSite caller) {
  if (MainLoop::isMainThread()) return;
  assertionFailure(caller.description() + " must run on the main loop");
}

}  // namespace platform
