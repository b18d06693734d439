#include "UI/Animation/ScreenTransitions.h"

#include <deque>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {
namespace {

struct Queue {
  std::deque<std::function<void()>> ends;
  bool drainPosted = false;
  // Bumped by the reset so a drain posted before it does nothing.
  unsigned generation = 0;
};

Queue& queue() {
  static Queue q;
  return q;
}

[[maybe_unused]] const bool kRegistered = [] {
  registerReset("ScreenTransitions", [] {
    auto& q = queue();
    q.ends.clear();
    q.drainPosted = false;
    ++q.generation;
  });
  return true;
}();

}  // namespace

void finishPendingTransitions() {
  auto& q = queue();
  while (!q.ends.empty()) {
    auto end = std::move(q.ends.front());
    q.ends.pop_front();
    if (end) end();
  }
}

void scheduleTransitionEnd(std::function<void()> end) {
  auto& q = queue();
  q.ends.push_back(std::move(end));
  if (q.drainPosted) return;
  q.drainPosted = true;
  unsigned generation = q.generation;
  MainLoop::main().post([generation] {
    auto& q = queue();
    if (q.generation != generation) return;
    q.drainPosted = false;
    finishPendingTransitions();
  });
}

bool hasPendingTransitions() { return !queue().ends.empty(); }

}  // namespace platform
