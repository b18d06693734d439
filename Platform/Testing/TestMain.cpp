// The main of every test executable: installs the per-test environment around each test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Foundation/Threads/DispatchQueue.h"
#include "Testing/Fixture.h"

namespace {
class EnvironmentListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform::testing::setUpTestEnvironment(); }
  void OnTestEnd(const ::testing::TestInfo&) override { platform::testing::tearDownTestEnvironment(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentListener);
  int result = RUN_ALL_TESTS();
  // End without tearing the libraries' static objects down under background threads that may still be
  // winding up (the fixture has already waited for every queue after each test).
  if (!platform::DispatchQueue::waitUntilAllIdle(10)) {
    std::fprintf(stderr, "test main: background work still running after 10 s; ending anyway\n");
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(result);
}
