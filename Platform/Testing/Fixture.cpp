#include "Testing/Fixture.h"

#include <unistd.h>

#include <atomic>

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

void tearDownTestEnvironment() {
  // Deferred writes of the test land in its own data directory before anything is reset or removed.
  DispatchQueue::waitUntilAllIdle(10);
  MainLoop::main().reset();
  resetAll();
  MainLoop::main().reset();
  DispatchQueue::waitUntilAllIdle(10);
  std::error_code ec;
  std::filesystem::remove_all(gCurrent, ec);
}

std::filesystem::path testDataDirectory() { return gCurrent; }

}  // namespace platform::testing
