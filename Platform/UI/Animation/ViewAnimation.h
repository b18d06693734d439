#pragma once
// The pending animation of a view (see View::animate): its timer on the main loop and its completion.

#include <functional>
#include <memory>

#include "Foundation/Threads/MainLoop.h"

namespace platform {

struct ViewAnimationState {
  TimerId timer = 0;
  std::function<void(bool finished)> completion;
  bool done = false;
};

}  // namespace platform
