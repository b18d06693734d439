#include "UI/Animation/Transaction.h"

#include <algorithm>
#include <vector>

#include "Foundation/Errors/Log.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform {

namespace {

struct OpenTransaction {
  std::function<void()> completion;
  TimeInterval longest = 0;
};

// Only the main loop opens transactions.
std::vector<OpenTransaction>& openTransactions() {
  static std::vector<OpenTransaction> open;
  return open;
}

}  // namespace

void Transaction::begin() { openTransactions().push_back({}); }

void Transaction::setCompletionBlock(std::function<void()> completion) {
  if (openTransactions().empty()) return;
  openTransactions().back().completion = std::move(completion);
}

void Transaction::commit() {
  auto& open = openTransactions();
  if (open.empty()) {
    assertionFailure("Transaction::commit without a matching begin");
    return;
  }
  OpenTransaction done = std::move(open.back());
  open.pop_back();
  if (!open.empty()) open.back().longest = std::max(open.back().longest, done.longest);
  if (!done.completion) return;
  auto completion = std::move(done.completion);
  TimeInterval after = done.longest;
  // Posted behind what the changes posted, then (for animations) delayed until the longest one ends.
  MainLoop::main().post([completion, after] {
    if (after <= 0) {
      completion();
    } else {
      MainLoop::main().postAfter(after, completion);
    }
  });
}

void Transaction::noteAnimation(TimeInterval duration) {
  auto& open = openTransactions();
  if (!open.empty()) open.back().longest = std::max(open.back().longest, duration);
}

}  // namespace platform
