#include "Testing/Fixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "Foundation/Errors/Log.h"
#include "Foundation/Files/Files.h"
#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/DispatchQueue.h"
#include "Foundation/Threads/MainLoop.h"

namespace platform::testing {
namespace {
std::filesystem::path gCurrent;
}

void setUpTestEnvironment() {
  static std::atomic<int> counter{0};
  auto root = std::filesystem::temp_directory_path() / ("vendaro-tests-" + std::to_string(::getpid()));
  gCurrent = root / std::to_string(counter++);
  std::error_code ec;
  std::filesystem::remove_all(gCurrent, ec);
  std::filesystem::create_directories(gCurrent, ec);
  files::setDataDirectory(gCurrent);
  Clock::useVirtual(kStartDate);
  MainLoop::main().reset();
  resetAll();
  log::clear();
  clearFailedAssertions();
}

// Waits for background work; work still running after the wait would reach the next test's data.
static void waitForBackgroundWork(const char* when) {
  if (DispatchQueue::waitUntilAllIdle(10)) return;
  std::fprintf(stderr, "test environment: background work still running %s after 10 s\n", when);
  log::error("Testing", std::string("background work still running ") + when);
}

void tearDownTestEnvironment() {
  // Deferred writes of the test land in its own data directory before anything is reset or removed.
  waitForBackgroundWork("at the end of the test");
  MainLoop::main().reset();
  resetAll();
  MainLoop::main().reset();
  waitForBackgroundWork("after the reset");
  std::error_code ec;
  std::filesystem::remove_all(gCurrent, ec);
}

std::filesystem::path testDataDirectory() { return gCurrent; }

}  // namespace platform::testing
