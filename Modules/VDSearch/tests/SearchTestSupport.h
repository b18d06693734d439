#pragma once
// Helpers shared by the search module's tests.

#include "Foundation/Threads/MainLoop.h"
#include "VDNetworking/Service/VDRestClientServiceManager.h"

namespace searchtest {

// Runs the main loop until every enqueued service has reported (bounded), then until it is idle.
[[nodiscard]] inline bool settle() {
  bool done = platform::MainLoop::main().runUntil(
      [] { return VDRestClientServiceManager::sharedInstance()->serviceCount() == 0; }, 5);
  platform::MainLoop::main().runUntilIdle();
  return done;
}

}  // namespace searchtest
