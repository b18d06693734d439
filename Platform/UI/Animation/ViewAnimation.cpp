#include "UI/Animation/ViewAnimation.h"

#include <atomic>

#include "Foundation/Testing/Reset.h"
#include "UI/Animation/Transaction.h"
#include "UI/Views/View.h"

namespace platform {

namespace {

std::atomic<bool>& animationsEnabled() {
  static std::atomic<bool> enabled = [] {
    registerReset("View.animationsEnabled", [] { animationsEnabled() = true; });
    return true;
  }();
  return enabled;
}

}  // namespace

void View::setAnimationsEnabled(bool enabled) { animationsEnabled() = enabled; }
bool View::areAnimationsEnabled() { return animationsEnabled(); }

void View::animate(TimeInterval duration, const std::function<void()>& animations,
                   std::function<void(bool finished)> completion) {
  cancelAnimations();
  if (!areAnimationsEnabled()) duration = 0;
  Transaction::noteAnimation(duration);
  if (animations) animations();
  auto state = std::make_shared<ViewAnimationState>();
  state->completion = std::move(completion);
  animation_ = state;
  auto finish = [state] {
    if (state->done) return;
    state->done = true;
    auto completion = std::move(state->completion);
    if (completion) completion(true);
  };
  // Zero or negative duration: complete on the next turn of the main loop, never inside this call.
  if (duration <= 0) {
    MainLoop::main().post(finish);
  } else {
    state->timer = MainLoop::main().postAfter(duration, finish);
  }
}

void View::cancelAnimations() {
  auto state = std::move(animation_);
  animation_.reset();
  if (!state || state->done) return;
  state->done = true;
  if (state->timer) MainLoop::main().cancelTimer(state->timer);
  if (auto completion = std::move(state->completion)) {
    MainLoop::main().post([completion] { completion(false); });
  }
}

bool View::hasPendingAnimation() const { return animation_ && !animation_->done; }

}  // namespace platform
