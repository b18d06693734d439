#pragma once
// The ends of screen transitions (push, pop, tab switch, presentation, dismissal, window root).
// A transition does its state change at once and queues its end (the did-appear/did-disappear calls and
// completion) here; the queue runs on the main loop in order. Starting another transition first runs
// every queued end, so two quick transitions never interleave their calls.

#include <functional>

namespace platform {

// Queues the end of a transition; it runs on the main loop after the ends queued before it.
void scheduleTransitionEnd(std::function<void()> end);
// Runs every queued end now, oldest first (an end that starts a transition finishes the rest first).
void finishPendingTransitions();
bool hasPendingTransitions();

}  // namespace platform
