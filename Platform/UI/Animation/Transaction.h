#pragma once
// A transaction groups the animations started between begin() and commit(), so that one completion runs
// when all of them have ended (the platform's layer transaction):
//
//   platform::Transaction::begin();
//   platform::Transaction::setCompletionBlock([] { ... });
//   navigation->pushViewController(screen, true);
//   platform::Transaction::commit();
//
// The completion runs once, on the main loop, after the longest view animation started inside the
// transaction (on the virtual clock) and after the work that the changes inside it posted (a push's
// did-calls); with no animation, on the next turn. Transactions nest; the completion of an inner one is
// its own. Main loop only.

#include <functional>

#include "Foundation/Time/Clock.h"

namespace platform {

class Transaction {
 public:
  static void begin();
  // The completion of the innermost open transaction (outside one: ignored).
  static void setCompletionBlock(std::function<void()> completion);
  static void commit();
  // Called by the animations: the innermost open transaction takes an animation of `duration` into account.
  static void noteAnimation(TimeInterval duration);
};

}  // namespace platform
