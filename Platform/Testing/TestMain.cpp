// The main of every test executable: installs the per-test environment around each test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  return RUN_ALL_TESTS();
}
