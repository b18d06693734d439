#pragma once
// The main loop: screens, routing and callbacks run here. Any thread may post to it; it runs what was
// posted, in order, and the timers that are due on the platform clock.
//
// The program calls run() until quit(). Tests drive it by hand: runUntilIdle() runs what is ready,
// advanceBy() moves the virtual clock and fires timers in time order, and runUntil() waits (in real
// time, bounded) for an answer that another thread will post, such as an HTTP result. runUntilQuiet()
// waits for the app to settle: what the program does after each command, and what a test does before it
// asserts that nothing (more) happened.

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/Time/Clock.h"

namespace platform {

using TimerId = uint64_t;

class MainLoop {
 public:
  static MainLoop& main();
  // True on the thread that runs the main loop (the process's first thread).
  static bool isMainThread();

  // Runs `task` on the main loop after what is already posted. Safe from any thread.
  void post(std::function<void()> task);
  // Runs `task` once, `delay` seconds from now on the platform clock.
  TimerId postAfter(TimeInterval delay, std::function<void()> task);
  // A timer that fires every `interval` seconds (once when `repeats` is false).
  TimerId scheduleTimer(TimeInterval interval, bool repeats, std::function<void()> task);
  // Stops a timer; unknown or already fired ids are ignored.
  void cancelTimer(TimerId id);
  bool isTimerScheduled(TimerId id) const;

  // Runs posted tasks and due timers until none is ready. Returns how many ran.
  size_t runUntilIdle();
  // Virtual clock only: moves time forward by `seconds`, firing each due timer at its own time, in order,
  // running posted work in between. On the real clock it just runs what is ready.
  void advanceBy(TimeInterval seconds);
  // Runs the loop until `done` is true or `timeout` real seconds pass; returns `done()`.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done, TimeInterval timeout = 10);
  // Runs the loop until it is quiet: no HTTP request in flight, no background queue task waiting or
  // running, and nothing on the loop ready to run (timers not yet due on the platform clock don't count).
  // False when that did not happen within `timeout` real seconds.
  [[nodiscard]] bool runUntilQuiet(TimeInterval timeout = 10);
  // Runs until quit(), sleeping while nothing is ready.
  void run();
  void quit();

  size_t pendingTaskCount() const;
  size_t scheduledTimerCount() const;
  // Drops every posted task and timer (the test fixture's reset).
  void reset();

 private:
  MainLoop();
  bool hasReadyWork() const;
  struct State;
  State* state_;
};

// Posts work to the main loop (from any thread).
void dispatchAsyncMain(std::function<void()> task);

// Where a call came from, filled in by the compiler when left to its default (as std::source_location,
// which not every compiler we build with has yet).
struct CallSite {
  const char* function;
  const char* file;
  int line;
  static constexpr CallSite here(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
                                 int line = __builtin_LINE()) {
    return {function, file, line};
  }
  std::string description() const;  // "function (file:line)"
};

// For code whose contract names the main loop as its thread: a failed assertion (assertionFailure, naming
// the caller) when called from another thread. A check, never a fix: the call goes on.
void assertOnMainLoop(CallSite caller = CallSite::here());

}  // namespace platform
